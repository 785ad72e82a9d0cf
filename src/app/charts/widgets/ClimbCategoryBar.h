#pragma once
// The category bar of the profile chart: a row above the plot area with the
// icon and label of every rated climb in view, and below it the detail band
// of a climb that spans more than half the chart. It draws on its own
// buffered layer, so a new climb list repaints the bar, not the curves.
//
// Usage: create it for the profile chart, SetShown(true) while "Bergkateg."
// is on, and after every redraw of the chart hand it the list of the rating
// run (RateClimbsInView for the shown km range) with SetClimbs. A click on
// a climb's label comes back as ClimbZoomRequested; everything else passes
// on to the chart. Its event filter must be the chart's newest, so that it
// sees the clicks before the chart interaction does.
#include <optional>
#include <qcustomplot.h>
#include <vector>

#include "app/charts/ChartSeries.h"
#include "app/charts/Climbs.h"

class TClimbCategoryBar : public QCPLayoutElement {
    Q_OBJECT
public:
    // Rows: the icons and labels (imgMain), and the detail band (imgSlope),
    // which takes room only while a climb shows one.
    static constexpr int MainBandHeight = 62;
    static constexpr int SlopeBandHeight = 38;

    explicit TClimbCategoryBar(QCustomPlot* Plot);

    // Puts the bar above the plot area or takes it out of the chart.
    void SetShown(bool Shown);
    bool IsShown() const { return shown_; }

    // The climbs to draw and the profile series they lie on (zooming to a
    // clicked climb reads its altitudes there). Repaints the bar.
    void SetClimbs(std::vector<TClimb> Climbs, const TChartSeries& Profile);
    // The list as last drawn, with each label's pixel range.
    const std::vector<TClimb>& Climbs() const { return climbs_; }
    // The last drawn climb got a detail band (the bar's hint explains it).
    bool DetailBandDrawn() const { return detailBandDrawn_; }

    // Rectangles of the two rows in the chart's pixels: the icons and labels
    // over the chart's width, the detail band over the plot area's columns;
    // and both rows over the chart's width (clicks and hints).
    QRect MainBand() const;
    QRect SlopeBand() const;
    QRect BarRect() const;
    // Index of the climb whose label lies under pixel column X; -1.
    int ClimbAt(int X) const { return ClimbAtPixel(climbs_, X); }

signals:
    // A climb's label was clicked: the ranges to zoom to, or (Found false)
    // the message to show.
    void ClimbZoomRequested(const TClimbZoom& Zoom);

protected:
    void draw(QCPPainter* Painter) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void LayoutLabels();
    int EndPixel(const TClimb& Climb) const;
    bool LabelShown(int EndPixel) const;
    void DrawClimb(QCPPainter* Painter, const TClimb& Climb);
    void DrawDetailBand(QCPPainter* Painter, const TClimb& Climb);
    bool NeedsDetailBand() const;
    void UpdateHeight();
    void Repaint();

    QCustomPlot* plot_;
    QCPLayer* layer_;
    bool shown_ = false;
    bool withSlopeBand_ = false;
    bool detailBandDrawn_ = false;
    bool overBar_ = false;
    std::vector<TClimb> climbs_;
    const TChartSeries* profile_ = nullptr;
    int pressed_ = -1;  // the climb whose label the left button went down on
};
