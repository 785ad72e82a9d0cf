/*
 * Turns the mouse and wheel events of the four charts into zooming, panning, moving a profile, the
 * crosshair and the popup menu. An event filter takes the events before the plots see them and
 * sorts them by chart. A press decides which gesture begins, moves feed it, and the release
 * finishes it; the flags for zoom drag, panning and crosshair and the mover's grab carry the
 * gesture from one event to the next. Positions become km and values through the chart's current
 * geometry, and the results go back to the charts as new axis ranges, overlay marks or signals.
 */
#include "app/charts/widgets/ChartInteraction.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cstdlib>
#include <qcustomplot.h>

#include "app/charts/AxisZoom.h"
#include "app/charts/ChartSender.h"
#include "app/charts/ProfileHitTest.h"
#include "app/common/FlagScope.h"
#include "app/charts/widgets/ChartOverlay.h"
#include "app/charts/widgets/MainCharts.h"

namespace {

// A right click may move the pointer this far and still open the menu.
constexpr int ClickSlack = 1;

// The slack counts per axis, so a slack of 1 accepts the 3 by 3 pixels around a point.
bool Near(QPoint a, QPoint b, int slack) { return std::abs(a.x() - b.x()) <= slack && std::abs(a.y() - b.y()) <= slack; }

}  // namespace

TChartInteraction::TChartInteraction(TMainCharts& charts, QObject* parent)
    : QObject(parent), charts_(charts), mover_([&charts](int slot, double dx, double dy) { charts.MoveSlot(slot, dx, dy); }) {
    mover_.GrabChanged.Subscribe([this](int slot, bool on) { charts_.SetGrabHighlight(slot, on); });
    for (TChartId id : {ctMain, ctHR, ctPower, ctFitness}) charts_.Chart(id)->installEventFilter(this);
}

// The charts forget this filter by themselves when it goes, and it must not
// touch them: they may be gone first.
TChartInteraction::~TChartInteraction() = default;

int TChartInteraction::ChartOf(QObject* sender) const {
    for (TChartId id : {ctMain, ctHR, ctPower, ctFitness})
        if (charts_.Chart(id) == sender) return id;
    return -1;
}

void TChartInteraction::SetMoveMode(bool on) {
    moveMode_ = on;
    // An active crosshair has set its own cursor and puts the saved one back when it ends, so the
    // cursor is left alone until then.
    if (!on && !crosshair_.Active) charts_.Chart(ctMain)->unsetCursor();
}

void TChartInteraction::SetSnap(bool on, int slot) {
    snap_ = on;
    snapSlot_ = slot;
}

bool TChartInteraction::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends the second press of a double click as this event instead of a press. Handled
        // alike, a quick second click still starts a gesture that its release can finish.
        case QEvent::MouseButtonDblClick:
            OnMouseDownCharts(watched, static_cast<QMouseEvent*>(event));
            // Returning true keeps the event from the plot, so QCustomPlot's own mouse handling
            // does not run beside these gestures.
            return true;
        case QEvent::MouseButtonRelease:
            OnMouseUpCharts(watched, static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint pos = e->position().toPoint();
            switch (ChartOf(watched)) {
                case ctMain: ctMainMouseMove(watched, pos, e->buttons()); break;
                case ctHR: ctHRMouseMove(watched, pos, e->buttons()); break;
                case ctPower: ctPowerMouseMove(watched, pos, e->buttons()); break;
                case ctFitness: ctFitnessMouseMove(watched, pos, e->buttons()); break;
                default: return false;
            }
            return true;
        }
        case QEvent::Wheel:
            OnMouseWheelCharts(watched, static_cast<QWheelEvent*>(event));
            return true;
        default: return QObject::eventFilter(watched, event);
    }
}

// --- commands ----------------------------------------------------------------

void TChartInteraction::Unzoom() {
    charts_.Cascade().NoteCause(TRedrawCause::UserZoom);
    charts_.ResetZoom();
}

void TChartInteraction::CommonZoom() {
    charts_.Cascade().NoteCause(TRedrawCause::UserZoom);
    // Without a common range the view stays as it is.
    if (const auto r = CommonZoomRanges(charts_.Series(), LoadState())) charts_.ZoomTo(r->Km, r->Altitude);
}

void TChartInteraction::Undo() { mover_.Undo(LoadState()); }

// --- press and release -------------------------------------------------------

void TChartInteraction::OnMouseDownCharts(QObject* sender, QMouseEvent* event) {
    const int chart = ChartOf(sender);
    if (chart < 0) return;
    const auto id = static_cast<TChartId>(chart);
    QCustomPlot* plot = charts_.Chart(id);
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButtons held = event->buttons();
    // A press drops the crosshair's anchor. If the crosshair stays active through it, the next
    // changed move on its chart sets a new anchor in MoveCrosshair.
    crosshair_.Start = crosshair_.Current = UnsetPoint;
    plot->setFocus(Qt::MouseFocusReason);

    const TPlotGeometry g = charts_.Geometry(id);
    if (g.Contains(pos) && (held & Qt::LeftButton)) {
        const bool was = crosshair_.Active;
        const bool ctrl = event->modifiers() & Qt::ControlModifier;
        if (CrosshairActiveAfterPress(was, ctrl, true, held & Qt::RightButton)) {
            // The crosshair replaces a gesture already under way. Left set, zoomDrag_ would
            // outlive this release, which only ends the crosshair, and panning_ would survive a
            // right release, which is skipped while the crosshair is active.
            zoomDrag_ = panning_ = false;
            BeginCrosshair(id, pos);
            return;
        }
        if (was) EndCrosshair();
    }
    if (crosshair_.Active) return;
    if (event->button() == Qt::LeftButton) {
        // A zoom drag has to start inside the plot area; a press on the axes or margins begins
        // none.
        zoomDrag_ = zoomAllowed_ && g.Contains(pos);
        zoomStart_ = g.Clamped(pos);
    } else if (event->button() == Qt::RightButton) {
        // rightPress_ stays at the press to tell a click from a drag, while panLast_ follows the
        // pointer with every pan step.
        rightPress_ = panLast_ = pos;
        panMoved_ = false;
        // In move mode a profile under the pointer is grabbed instead of panning the view.
        // Everywhere else the slot is -1 and the right button pans, if that is allowed.
        const int slot = id == ctMain && moveMode_ ? ProfileSlotAt(charts_.Series(), g, pos) : -1;
        if (slot >= 0) {
            mover_.Grab(slot, g.KmAt(pos.x()), g.ValueAt(pos.y()));
            plot->setCursor(Qt::ClosedHandCursor);
        } else {
            panning_ = panAllowed_;
        }
    }
}

void TChartInteraction::OnMouseUpCharts(QObject* sender, QMouseEvent* event) {
    const int chart = ChartOf(sender);
    if (chart < 0) return;
    const auto id = static_cast<TChartId>(chart);
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (crosshair_.Active) {
            EndCrosshair();
        } else if (zoomDrag_) {
            zoomDrag_ = false;
            TChartOverlay* overlay = charts_.Overlay(id);
            overlay->Clear();
            overlay->Update();
            // The button may be released outside the plot area, so the end is pulled back to its
            // edge, as the start was.
            const QPoint end = charts_.Geometry(id).Clamped(pos);
            switch (DragZoomOutcome(zoomStart_, end)) {
                case TDragZoom::ZoomIn: ZoomToRect(id, QRect(zoomStart_, end)); break;
                case TDragZoom::Unzoom: Unzoom(); break;
                case TDragZoom::None: break;
            }
        }
    } else if (event->button() == Qt::RightButton && !crosshair_.Active) {
        const bool wasPanning = panning_;
        panning_ = false;
        if (mover_.Grabbed()) {
            mover_.Release();
            charts_.Chart(id)->setCursor(Qt::OpenHandCursor);
        } else if (!(wasPanning && panMoved_) && Near(pos, rightPress_, ClickSlack)) {
            emit PopupRequested(id, charts_.Chart(id)->mapToGlobal(pos));
        }
    }
    emit ButtonReleased(id);
}

// --- moves -------------------------------------------------------------------

void TChartInteraction::ctMainMouseMove(QObject* sender, QPoint pos, Qt::MouseButtons buttons) {
    CheckChartSender(ctMain, sender == charts_.Chart(ctMain));
    MouseMove(ctMain, pos, buttons);
}

void TChartInteraction::ctHRMouseMove(QObject* sender, QPoint pos, Qt::MouseButtons buttons) {
    CheckChartSender(ctHR, sender == charts_.Chart(ctHR));
    MouseMove(ctHR, pos, buttons);
}

void TChartInteraction::ctPowerMouseMove(QObject* sender, QPoint pos, Qt::MouseButtons buttons) {
    CheckChartSender(ctPower, sender == charts_.Chart(ctPower));
    MouseMove(ctPower, pos, buttons);
}

void TChartInteraction::ctFitnessMouseMove(QObject* sender, QPoint pos, Qt::MouseButtons buttons) {
    CheckChartSender(ctFitness, sender == charts_.Chart(ctFitness));
    MouseMove(ctFitness, pos, buttons);
}

void TChartInteraction::MouseMoveOutsideCharts(Qt::MouseButtons buttons) {
    mover_.AbandonCheck(buttons & Qt::RightButton);
    // Forgetting the chart makes the next move over one count as changed, even at the same pixel
    // as before.
    lastChart_ = -1;
}

void TChartInteraction::MouseMove(TChartId id, QPoint pos, Qt::MouseButtons buttons) {
    mover_.AbandonCheck(buttons & Qt::RightButton);
    // Qt can repeat a move at an unchanged position. Such repeats neither redraw the crosshair nor
    // emit PointerMoved. The branches below run in order of priority, and each active gesture
    // returns, so one move serves one gesture.
    const bool changed = pos != lastPos_ || id != lastChart_;
    lastPos_ = pos;
    lastChart_ = id;
    if (crosshair_.Active) {
        if (id == crosshair_.Chart && changed) MoveCrosshair(id, pos);
        return;
    }
    // A grabbed profile follows the pointer on the profile chart only, but holds back zooming,
    // panning and hovering on the other charts too.
    if (mover_.Grabbed()) {
        if (id == ctMain) {
            const TPlotGeometry g = charts_.Geometry(ctMain);
            mover_.MoveTo(g.KmAt(pos.x()), g.ValueAt(pos.y()));
        }
        return;
    }
    if (zoomDrag_ && (buttons & Qt::LeftButton)) {
        TChartOverlay* overlay = charts_.Overlay(id);
        // The drag may run up or to the left, so the corners are put in order before drawing.
        overlay->ShowZoomRect(QRect(zoomStart_, charts_.Geometry(id).Clamped(pos)).normalized());
        overlay->Update();
        return;
    }
    if (panning_ && (buttons & Qt::RightButton)) {
        Pan(id, pos);
        return;
    }
    if (buttons != Qt::NoButton || !changed) return;
    if (id == ctMain && moveMode_) {
        const bool over = ProfileSlotAt(charts_.Series(), charts_.Geometry(ctMain), pos) >= 0;
        if (over)
            charts_.Chart(ctMain)->setCursor(Qt::OpenHandCursor);
        else
            charts_.Chart(ctMain)->unsetCursor();
    }
    emit PointerMoved(id, pos);
}

void TChartInteraction::Pan(TChartId id, QPoint pos) {
    // The range starts to move once the pointer left the click's slack, so a
    // right click that opens the menu moves nothing.
    if (!panMoved_ && Near(pos, rightPress_, ClickSlack)) return;
    panMoved_ = true;
    const TPlotGeometry g = charts_.Geometry(id);
    // Both positions are read with the same geometry, so the difference is the distance dragged in
    // km. A drag to the right worth 1 km turns a range of 10 to 30 into 9 to 29, and the curve
    // follows the pointer.
    const double dKm = g.KmAt(pos.x()) - g.KmAt(panLast_.x());
    const double dValue = g.ValueAt(pos.y()) - g.ValueAt(panLast_.y());
    // Each step counts from the previous one; measured from the press, the earlier distance would
    // be added again with every move. The first step still starts at the press and so includes the
    // slack.
    panLast_ = pos;
    charts_.Cascade().NoteCause(TRedrawCause::UserZoom);
    if (dValue != 0) {
        const TValueRange v = g.Y;
        charts_.SetValueRange(id, AxisPair(v.Lower - dValue, v.Upper - dValue));
    }
    if (dKm != 0) {
        const TValueRange km = g.X;
        const TValueRange r = AxisPair(km.Lower - dKm, km.Upper - dKm);
        charts_.SetKmRange(r.Lower, r.Upper);
    }
}

void TChartInteraction::ZoomToRect(TChartId id, const QRect& rect) {
    charts_.Cascade().NoteCause(TRedrawCause::UserZoom);
    // The geometry is taken once, before either range is set, so all four edges are read from the
    // picture the rectangle was drawn on. Pixel y grows downwards, hence the bottom edge gives the
    // lower value.
    const TPlotGeometry g = charts_.Geometry(id);
    charts_.SetValueRange(id, AxisPair(g.ValueAt(rect.bottom()), g.ValueAt(rect.top())));
    const TValueRange km = AxisPair(g.KmAt(rect.left()), g.KmAt(rect.right()));
    charts_.SetKmRange(km.Lower, km.Upper);
}

// --- wheel -------------------------------------------------------------------

void TChartInteraction::OnMouseWheelCharts(QObject* sender, QWheelEvent* event) {
    // Accepted before the checks, so a wheel step that zooms nothing is not handed on to a parent
    // widget, which might scroll.
    event->accept();
    const int chart = ChartOf(sender);
    // A step that arrives while another is still being handled is dropped, and without a reference
    // tour there is nothing to zoom.
    if (chart < 0 || wheelBusy_ || !SlotLoaded(LoadState(), SlotRef)) return;
    // A wheel tilted sideways (or a platform that turns Shift + wheel into a
    // horizontal scroll) reports its step in x.
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (delta == 0) return;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (!ctrl && !shift) return;
    const TFlagScope busy(wheelBusy_);
    charts_.Cascade().NoteCause(TRedrawCause::UserZoom);
    const auto id = static_cast<TChartId>(chart);
    const TPlotGeometry g = charts_.Geometry(id);
    const QPointF pos = event->position();
    if (ctrl) {
        const auto& profile = charts_.Series().Series(ctMain, sr::Profile).Points;
        // The distance from the first to the last point: 40 for a profile from 5 to 45 km. An
        // empty profile gives 0, as front and back must not be called on it.
        const double length = profile.empty() ? 0 : profile.back().X - profile.front().X;
        if (const auto r = WheelZoomKm(g.X, g.KmAt(pos.x()), delta, length)) charts_.SetKmRange(r->Lower, r->Upper);
    }
    // Not an alternative to Ctrl: with both keys held, one step zooms km and values, both worked
    // out from the geometry read before the first change.
    if (shift) {
        const auto span = AutoRange(charts_.Series(), id, TAxisSide::Left);
        const double dataSpan = span ? span->Upper - span->Lower : 0;
        if (const auto r = WheelZoomValue(g.Y, g.ValueAt(pos.y()), delta, dataSpan)) charts_.SetValueRange(id, *r);
    }
}

// --- crosshair ---------------------------------------------------------------

const TChartSeries* TChartInteraction::SnapTarget(TChartId id) const {
    if (!snap_) return nullptr;
    // The profile chart needs the slot translated to its profile series, whereas the other charts
    // use the slot itself as the series index. The pointer refers to the charts' own data and is
    // used for a single move, not kept.
    return &charts_.Series().Series(id, id == ctMain ? sr::ProfileOf(snapSlot_) : snapSlot_);
}

void TChartInteraction::BeginCrosshair(TChartId id, QPoint pos) {
    QCustomPlot* plot = charts_.Chart(id);
    // Saved only on the way in. Starting again while active would otherwise save the crosshair's
    // own cursor, and EndCrosshair would restore that one.
    if (!crosshair_.Active) savedCursor_ = plot->cursor();
    crosshair_.Active = true;
    crosshair_.Chart = id;
    plot->setCursor(snap_ ? Qt::ArrowCursor : Qt::CrossCursor);
    const TPlotGeometry g = charts_.Geometry(id);
    const QPoint p = g.Clamped(pos);
    // With snap the start stays unset and the values below are provisional: the first move
    // replaces them with those of the point it snaps to. That is also why no start mark is drawn
    // yet.
    crosshair_.Start = snap_ ? UnsetPoint : p;
    crosshair_.Current = p;
    crosshair_.X0 = crosshair_.X = g.KmAt(p.x());
    crosshair_.Y0 = crosshair_.Y = g.ValueAt(p.y());
    emit CrosshairStarted(id);
    TChartOverlay* overlay = charts_.Overlay(id);
    overlay->Clear();
    TChartOverlay::TCrosshairMarks marks;
    marks.Start = crosshair_.Start;
    marks.StartMark = !snap_;
    overlay->ShowCrosshair(marks);
    overlay->Update();
}

void TChartInteraction::MoveCrosshair(TChartId id, QPoint pos) {
    const TPlotGeometry g = charts_.Geometry(id);
    // The pointer is first held inside the plot area, so the crosshair stops at its edge when the
    // mouse is dragged beyond it.
    const TCrosshairPoint p = CrosshairPointFor(g, g.Clamped(pos), SnapTarget(id));
    crosshair_.Current = p.Pixel;
    crosshair_.X = p.X;
    crosshair_.Y = p.Y;
    // With snap the first point the crosshair reaches is where it measures
    // from, with its values.
    if (crosshair_.Start == UnsetPoint) {
        crosshair_.Start = p.Pixel;
        crosshair_.X0 = p.X;
        crosshair_.Y0 = p.Y;
    }
    emit CrosshairMoved(id, pos);
    DrawCrosshair();
}

void TChartInteraction::DrawCrosshair() {
    TChartOverlay* overlay = charts_.Overlay(crosshair_.Chart);
    TChartOverlay::TCrosshairMarks marks;
    marks.Start = crosshair_.Start;
    marks.Current = crosshair_.Current;
    marks.StartMark = true;
    marks.Label = CrosshairStartLabel(crosshair_.Chart, crosshair_.X0, crosshair_.Y0);
    overlay->ShowCrosshair(marks);
    overlay->Update();
}

void TChartInteraction::EndCrosshair() {
    const TChartId id = crosshair_.Chart;
    QCustomPlot* plot = charts_.Chart(id);
    if (savedCursor_) plot->setCursor(*savedCursor_);
    // Emptied so that a later end without a saved cursor does not bring back an old one.
    savedCursor_.reset();
    // Cleared before CrosshairEnded goes out, so a directly connected receiver already finds the
    // crosshair inactive.
    crosshair_.Active = false;
    crosshair_.Start = crosshair_.Current = UnsetPoint;
    emit CrosshairEnded(id);
    TChartOverlay* overlay = charts_.Overlay(id);
    overlay->Clear();
    overlay->Update();
}
