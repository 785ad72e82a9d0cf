/*
 * Turns raw mouse events of one chart into axis changes and signals. The event filter sees the
 * chart's events first and passes them to WheelStep, Press, Move and Release. Press starts a zoom
 * rectangle or a pan, Move updates it, and Release ends it and reports the outcome. Axis ranges
 * are set before AxesChanged goes out, so a receiver can read the new ranges from the chart.
 * Replots are queued, so several changes in a row can share one drawing.
 */
#include "windows/DistributionForm/DistributionChartInput.h"

#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>
#include <cstdlib>
#include <qcustomplot.h>

#include "app/charts/AxisZoom.h"
#include "app/common/FlagScope.h"

namespace {

// Width and height of everything the chart's series show.
struct TSpans {
    double X = 0, Y = 0;
};
// Spans 0 and 0 mean that no visible series has data.
TSpans SeriesSpans(QCustomPlot* Chart) {
    bool any = false;
    QCPRange keys, values;
    for (int i = 0; i < Chart->plottableCount(); ++i) {
        const QCPAbstractPlottable* p = Chart->plottable(i);
        if (!p->visible()) continue;
        bool foundKeys = false, foundValues = false;
        const QCPRange k = p->getKeyRange(foundKeys);
        const QCPRange v = p->getValueRange(foundValues);
        if (!foundKeys || !foundValues) continue;
        // The first range is taken as it is, because a default range is 0 to 0 and expanding it
        // would pull zero in: keys from 20 to 30 would count as 0 to 30.
        if (!any) {
            keys = k;
            values = v;
            any = true;
        } else {
            keys.expand(k);
            values.expand(v);
        }
    }
    return any ? TSpans{keys.size(), values.size()} : TSpans{};
}

void SetAxis(QCPAxis* Axis, const TValueRange& R) { Axis->setRange(R.Lower, R.Upper); }

}  // namespace

TDistChartInput::TDistChartInput(QCustomPlot* Chart) : QObject(Chart), chart_(Chart) {
    band_ = new QRubberBand(QRubberBand::Rectangle, Chart);
    band_->hide();
    Chart->installEventFilter(this);
    // Without tracking, moves arrive only while a button is down and PointerMoved would miss plain
    // hovering.
    Chart->setMouseTracking(true);
}

// Ctrl acts on the x axis, Shift on the y axis, and both together on both. True means the event is
// used up, even if neither range changed; false, without either key, leaves the wheel to the
// chart.
bool TDistChartInput::WheelStep(QPointF Pos, int Delta, Qt::KeyboardModifiers Modifiers) {
    const bool horizontal = Modifiers & Qt::ControlModifier;
    const bool vertical = Modifiers & Qt::ShiftModifier;
    if (!horizontal && !vertical) return false;
    // A wheel event that comes in while a step is still running, for example from a receiver of
    // AxesChanged, is swallowed instead of nesting.
    if (wheelBusy_) return true;
    const TFlagScope busy(wheelBusy_);
    const TSpans spans = SeriesSpans(chart_);
    bool changed = false;
    if (horizontal) {
        QCPAxis* x = chart_->xAxis;
        // The last argument is ten times the width of the data: series from 5 to 45 give 400.
        // Without a result the axis keeps its range.
        const auto r = WheelZoomWithin({x->range().lower, x->range().upper}, x->pixelToCoord(Pos.x()), Delta, 2,
                                       10 * spans.X);
        if (r) {
            SetAxis(x, *r);
            changed = true;
        }
    }
    if (vertical) {
        QCPAxis* y = chart_->yAxis;
        const auto r = WheelZoomWithin({y->range().lower, y->range().upper}, y->pixelToCoord(Pos.y()), Delta, 1,
                                       10 * spans.Y);
        if (r) {
            SetAxis(y, *r);
            changed = true;
        }
    }
    if (changed) {
        chart_->replot(QCustomPlot::rpQueuedReplot);
        emit AxesChanged(true);
    }
    return true;
}

bool TDistChartInput::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched != chart_) return false;
    switch (Event->type()) {
        case QEvent::Wheel: {
            auto* e = static_cast<QWheelEvent*>(Event);
            try {
                return WheelStep(e->position(), e->angleDelta().y(), e->modifiers());
            } catch (...) {
                return false;  // a zoom that fails leaves the event to others
            }
        }
        // Returning true keeps presses, moves and releases from QCustomPlot's own mouse handling,
        // which would otherwise act on them too.
        case QEvent::MouseButtonPress: Press(static_cast<QMouseEvent*>(Event)); return true;
        case QEvent::MouseMove: Move(static_cast<QMouseEvent*>(Event)); return true;
        case QEvent::MouseButtonRelease: Release(static_cast<QMouseEvent*>(Event)); return true;
        default: return false;
    }
}

void TDistChartInput::Press(QMouseEvent* Event) {
    const QPoint pos = Event->position().toPoint();
    if (Event->button() == Qt::LeftButton && chart_->axisRect()->rect().contains(pos)) {
        zoomDrag_ = true;
        zoomStart_ = pos;
        band_->setGeometry(QRect(pos, QSize()));
        band_->show();
    } else if (Event->button() == Qt::RightButton) {
        panning_ = true;
        rightPress_ = panLast_ = pos;
    }
}

void TDistChartInput::Move(QMouseEvent* Event) {
    const QPoint pos = Event->position().toPoint();
    emit PointerMoved(chart_->xAxis->pixelToCoord(pos.x()), chart_->yAxis->pixelToCoord(pos.y()));
    // Normalized for display only; zoomStart_ and the pointer stay unsorted because Release needs
    // the direction of the drag.
    if (zoomDrag_ && (Event->buttons() & Qt::LeftButton)) band_->setGeometry(QRect(zoomStart_, pos).normalized());
    if (panning_ && (Event->buttons() & Qt::RightButton) && pos != panLast_) {
        QCPAxis* x = chart_->xAxis;
        QCPAxis* y = chart_->yAxis;
        // Shifts the range so that the value under the pointer moves along with it. On an axis of
        // 0 to 100 over 200 pixels, a move from pixel 50 to 70 gives 25 - 35 = -10, so the range
        // becomes -10 to 90.
        x->moveRange(x->pixelToCoord(panLast_.x()) - x->pixelToCoord(pos.x()));
        y->moveRange(y->pixelToCoord(panLast_.y()) - y->pixelToCoord(pos.y()));
        panLast_ = pos;
        chart_->replot(QCustomPlot::rpQueuedReplot);
    }
}

void TDistChartInput::Release(QMouseEvent* Event) {
    const QPoint pos = Event->position().toPoint();
    if (Event->button() == Qt::LeftButton && zoomDrag_) {
        zoomDrag_ = false;
        band_->hide();
        switch (DragZoomOutcome(zoomStart_, pos)) {
            case TDragZoom::ZoomIn: {
                QCPAxis* x = chart_->xAxis;
                QCPAxis* y = chart_->yAxis;
                SetAxis(x, AxisPair(x->pixelToCoord(zoomStart_.x()), x->pixelToCoord(pos.x())));
                // Pixels count downwards and values upwards, so the release point, the lower edge
                // of the rectangle, gives the lower value.
                SetAxis(y, AxisPair(y->pixelToCoord(pos.y()), y->pixelToCoord(zoomStart_.y())));
                chart_->replot(QCustomPlot::rpQueuedReplot);
                emit AxesChanged(false);
                break;
            }
            case TDragZoom::Unzoom: emit UnzoomRequested(); break;
            case TDragZoom::None: break;
        }
    } else if (Event->button() == Qt::RightButton && panning_) {
        panning_ = false;
        // Measured from the press and not from panLast_, which follows each move and would make a
        // long pan look like a click.
        const QPoint moved = pos - rightPress_;
        if (std::abs(moved.x()) <= 1 && std::abs(moved.y()) <= 1) emit MenuRequested(Event->globalPosition().toPoint());
        emit RightReleased();
    }
}
