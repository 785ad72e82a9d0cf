#pragma once
// The zoom window's rules without widgets: when the overview of the whole
// tour is wanted, where the frame of the visible range lies in it, and how a
// drag of the frame moves the visible range.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

#include "app/charts/ChartScaling.h"
#include "app/charts/ChartSeries.h"

// The visible rectangle of the profile chart: left km, upper altitude,
// right km, lower altitude.
struct TZoomRect {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const TZoomRect&) const = default;
};

// Sides of the frame cut off at the overview's edge; they are drawn outside
// the frame, so they do not show.
enum TFrameOpenSide { FrameOpenLeft = 1, FrameOpenTop = 2, FrameOpenRight = 4, FrameOpenBottom = 8 };

// A frame side that stays inside keeps this distance from the overview's
// opposite edge, and the frame keeps at least this size.
constexpr int MinFrameSize = 10;

struct TFramePlace {
    QRect Rect;  // in the overview's pixels
    int OpenSides = 0;
    bool operator==(const TFramePlace&) const = default;
};

// The overview is wanted when the profile chart shows less than the whole
// tours: a view that starts or ends more than a tenth of the tour length
// inside the data, or an altitude range that cuts more than a tenth of the
// highest altitude off either end. Km and Altitude are the chart's axes.
bool ZoomOverviewWanted(const TChartSet& Set, const TValueRange& Km, const TValueRange& Altitude);

// Places the frame of the corners (pixels of the overview, in any order)
// within an overview of Extent (its width, and the height of its chart).
TFramePlace PlaceZoomFrame(QPointF Corner1, QPointF Corner2, QSize Extent);

// Dragging the frame: each move gives the frame's new top-left corner.
class TFrameDrag {
public:
    // Pixel to value along the overview chart's axes.
    using TToValue = std::function<double(int)>;

    // The next move only records its position (after a placement that did
    // not come from a drag).
    void Reset() { last_.reset(); }

    struct TStep {
        bool Hide = false;             // dragged out of the overview
        std::optional<TZoomRect> Rect;  // the moved range, when it moved
    };
    // P: the frame's top-left; Overview: the overview's whole size.
    TStep MoveTo(QPoint P, QSize Overview, const TZoomRect& Current, const TToValue& XValue,
                 const TToValue& YValue);

private:
    std::optional<QPoint> last_;
};
