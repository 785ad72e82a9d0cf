#pragma once
// What the interaction draws over a chart: the crosshair lines with the start
// mark and its label, and the rectangle of a drag zoom. It lives on the
// chart's "overlay" layer, buffered while something is shown, so that a
// change replots only that layer.
#include <QRect>
#include <optional>
#include <qcustomplot.h>

#include "app/charts/Crosshair.h"

class TChartOverlay : public QCPLayerable {
    Q_OBJECT
public:
    explicit TChartOverlay(QCustomPlot* Plot);

    struct TCrosshairMarks {
        QPoint Start = UnsetPoint;   // no start mark, no label
        QPoint Current = UnsetPoint; // no lines
        bool StartMark = false; // the small yellow square with the red frame
        QString Label;          // above the start point
    };
    void ShowCrosshair(const TCrosshairMarks& Marks);
    void ShowZoomRect(const QRect& Rect);
    // Removes everything; the layer is replotted by Update.
    void Clear();
    const TCrosshairMarks& Crosshair() const { return marks_; }
    const std::optional<QRect>& ZoomRect() const { return zoomRect_; }
    // Replots the overlay layer alone (the whole chart when the overlay
    // starts or stops showing something).
    void Update();

protected:
    void applyDefaultAntialiasingHint(QCPPainter* Painter) const override;
    void draw(QCPPainter* Painter) override;

private:
    TCrosshairMarks marks_;
    std::optional<QRect> zoomRect_;
};
