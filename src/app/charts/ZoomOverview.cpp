/*
 * Compares the profile chart's axes with the extent of its data to tell whether an overview is
 * worth showing, fits the frame of the visible range into that overview's pixels, and turns a drag
 * of the frame back into km and altitude. Only the drag keeps state between calls: the last
 * position it was given.
 */
#include "app/charts/ZoomOverview.h"

#include <algorithm>
#include <cmath>

namespace {

// How far the frame's corner may leave the overview before the frame goes.
constexpr int OutsideSlack = 3;

struct TExtent {
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    bool Any = false;
};

// The x of every point of the profile chart, the y of its left-axis series.
TExtent DataExtent(const TChartSet& set) {
    TExtent e;
    // The y range is seeded apart from the x range, because the first point met may belong to a
    // right-axis series, whose y must not count.
    bool anyY = false;
    for (const TChartSeries& s : set.Charts[ctMain]) {
        for (const TSeriesPoint& p : s.Points) {
            if (!e.Any) {
                e.XMin = e.XMax = p.X;
                e.Any = true;
            }
            e.XMin = std::min(e.XMin, p.X);
            e.XMax = std::max(e.XMax, p.X);
            if (s.Axis == TAxisSide::Right) continue;
            if (!anyY) {
                e.YMin = e.YMax = p.Y;
                anyY = true;
            }
            e.YMin = std::min(e.YMin, p.Y);
            e.YMax = std::max(e.YMax, p.Y);
        }
    }
    return e;
}

}  // namespace

bool ZoomOverviewWanted(const TChartSet& Set, const TValueRange& Km, const TValueRange& Altitude) {
    const TExtent e = DataExtent(Set);
    if (!e.Any) return false;
    // The margins are tenths of the highest x and y, not of the span. For data from 0 to 50 km, w
    // is 5: a view starting at 4 km wants no overview, one starting at 6 km does.
    const double w = 0.1 * e.XMax;
    const double h = 0.1 * e.YMax;
    return Km.Lower > e.XMin + w || Km.Upper < e.XMax - w || Altitude.Lower > e.YMin + h ||
           Altitude.Upper < e.YMax - h;
}

TFramePlace PlaceZoomFrame(QPointF Corner1, QPointF Corner2, QSize Extent) {
    const int width = Extent.width(), height = Extent.height();
    int left = static_cast<int>(std::lround(std::min(Corner1.x(), Corner2.x())));
    int right = static_cast<int>(std::lround(std::max(Corner1.x(), Corner2.x())));
    int top = static_cast<int>(std::lround(std::min(Corner1.y(), Corner2.y())));
    int bottom = static_cast<int>(std::lround(std::max(Corner1.y(), Corner2.y())));
    int open = 0;
    if (left < 0) {
        left = 0;
        open |= FrameOpenLeft;
    } else {
        left = std::min(left, width - MinFrameSize);
    }
    if (right > width) {
        right = width;
        open |= FrameOpenRight;
    } else {
        // A frame wholly left of the overview, say from -20 to -5, becomes 0 to 10 here, with its
        // left side open.
        right = std::max(right, MinFrameSize);
    }
    if (top < 0) {
        top = 0;
        open |= FrameOpenTop;
    } else {
        top = std::min(top, height - MinFrameSize);
    }
    if (bottom > height) {
        bottom = height;
        open |= FrameOpenBottom;
    } else {
        bottom = std::max(bottom, MinFrameSize);
    }
    // A tiny range still gives a frame one can see and grab.
    if (right - left < MinFrameSize) {
        // Growing goes right first and then pulls left back, so the frame stays inside. With a
        // width of 200, corners at 195 and 198 arrive as 190 and 198 and leave as 190 and 200.
        right = std::min(width, left + MinFrameSize);
        left = right - MinFrameSize;
    }
    if (bottom - top < MinFrameSize) {
        bottom = std::min(height, top + MinFrameSize);
        top = bottom - MinFrameSize;
    }
    return {QRect(left, top, right - left, bottom - top), open};
}

TFrameDrag::TStep TFrameDrag::MoveTo(QPoint P, QSize Overview, const TZoomRect& Current, const TToValue& XValue,
                                     const TToValue& YValue) {
    TStep step;
    if (P.x() < -OutsideSlack || P.y() < -OutsideSlack || P.x() > Overview.width() + OutsideSlack ||
        P.y() > Overview.height() + OutsideSlack) {
        step.Hide = true;
        return step;
    }
    if (!last_) {
        last_ = P;
        return step;
    }
    // The step is the difference of two axis values, and both corners take the same step, so the
    // visible range keeps its size. last_ is then advanced, or the next move would count this
    // distance again.
    const double dx = XValue(P.x()) - XValue(last_->x());
    const double dy = YValue(P.y()) - YValue(last_->y());
    last_ = P;
    TZoomRect r = Current;
    r.X1 += dx;
    r.X2 += dx;
    r.Y1 += dy;
    r.Y2 += dy;
    step.Rect = r;
    return step;
}
