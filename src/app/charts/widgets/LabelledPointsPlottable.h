#pragma once
// Draws a TChartSeries of kind LabelledPoints or Points: a pointer per point
// and, for labelled points, the label in a box above it joined by an arrow.
#include <qcustomplot.h>

#include "app/charts/ChartSeries.h"

class TLabelledPointsPlottable : public QCPAbstractPlottable {
    Q_OBJECT
public:
    TLabelledPointsPlottable(QCPAxis* KeyAxis, QCPAxis* ValueAxis, const TChartSet* Set, TChartId Chart,
                             int Index);

    const TChartSeries& Model() const { return set_->Series(chart_, index_); }

    double selectTest(const QPointF& Pos, bool OnlySelectable, QVariant* Details = nullptr) const override;
    QCPRange getKeyRange(bool& FoundRange, QCP::SignDomain InSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& FoundRange, QCP::SignDomain InSignDomain = QCP::sdBoth,
                           const QCPRange& InKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* Painter) override;
    void drawLegendIcon(QCPPainter* Painter, const QRectF& Rect) const override;

private:
    const TChartSet* set_;
    TChartId chart_;
    int index_;
};
