#pragma once
// The mouse on the four main charts: rectangle zoom with the left button
// (and back to the whole tours against the direction), panning with the
// right button, Ctrl/Shift + wheel zoom about the pointer, grabbing and
// moving a tour's curves in move mode, the crosshair with its snap, and the
// requests for the chart menu and the additional information window. The
// arithmetic lives in the widget-free classes beside it (AxisZoom,
// CurveMover, Crosshair, ProfileHitTest); this class reads the events and
// applies their answers to TMainCharts.
//
// The windows over the charts (crosshair window, additional information)
// follow the signals; the main window creates them.
#include <QCursor>
#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

#include "app/charts/Crosshair.h"
#include "app/charts/CurveMover.h"

class QMouseEvent;
class QWheelEvent;
class TMainCharts;

class TChartInteraction : public QObject {
    Q_OBJECT
public:
    explicit TChartInteraction(TMainCharts& Charts, QObject* Parent = nullptr);
    ~TChartInteraction() override;

    // LoadState of the slots (10 reference, 20, 30 with comparison tours).
    void SetLoadStateSource(std::function<int()> Source) { loadState_ = std::move(Source); }
    // "Verschieben": a right-button press on a profile curve grabs it.
    void SetMoveMode(bool On);
    // "Fadenkreuz fangen" and the tour it snaps to (0, 1, 2).
    void SetSnap(bool On, int Slot);
    // The command states: rectangle zoom off while the race animation is
    // paused, panning off while it is paused.
    void SetZoomAllowed(bool Allowed) { zoomAllowed_ = Allowed; }
    void SetPanAllowed(bool Allowed) { panAllowed_ = Allowed; }

    TCurveMover& Mover() { return mover_; }
    const TCrosshair& Crosshair() const { return crosshair_; }

    // "Total", "opt. Zoom", "Rückgängig".
    void Unzoom();
    void CommonZoom();
    void Undo();

    // The handlers, shared by the four charts (press, release, wheel) or one
    // per chart (moves; a call for another chart raises "ctMain als Sender
    // erwartet!" and its siblings). The event filter calls them.
    void OnMouseDownCharts(QObject* Sender, QMouseEvent* Event);
    void OnMouseUpCharts(QObject* Sender, QMouseEvent* Event);
    void OnMouseWheelCharts(QObject* Sender, QWheelEvent* Event);
    void ctMainMouseMove(QObject* Sender, QPoint Pos, Qt::MouseButtons Buttons);
    void ctHRMouseMove(QObject* Sender, QPoint Pos, Qt::MouseButtons Buttons);
    void ctPowerMouseMove(QObject* Sender, QPoint Pos, Qt::MouseButtons Buttons);
    void ctFitnessMouseMove(QObject* Sender, QPoint Pos, Qt::MouseButtons Buttons);
    // A mouse move over the window outside the charts (frame, tool bars,
    // page control, rider and statistics panels).
    void MouseMoveOutsideCharts(Qt::MouseButtons Buttons);

signals:
    // The crosshair became active (the windows over the charts go), moved
    // (Pointer: where the mouse is; the crosshair's point may have snapped)
    // and ended.
    void CrosshairStarted(TChartId Chart);
    void CrosshairMoved(TChartId Chart, QPoint Pointer);
    void CrosshairEnded(TChartId Chart);
    // The pointer moved over a chart without a button held.
    void PointerMoved(TChartId Chart, QPoint Pos);
    // A right click (at most 1 px of movement) without crosshair and grab.
    void PopupRequested(TChartId Chart, QPoint GlobalPos);
    // Any button release in a chart.
    void ButtonReleased(TChartId Chart);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    int ChartOf(QObject* Sender) const;  // -1 for none
    int LoadState() const { return loadState_ ? loadState_() : 0; }
    void MouseMove(TChartId Chart, QPoint Pos, Qt::MouseButtons Buttons);
    void BeginCrosshair(TChartId Chart, QPoint Pos);
    void MoveCrosshair(TChartId Chart, QPoint Pos);
    void EndCrosshair();
    void DrawCrosshair();
    void Pan(TChartId Chart, QPoint Pos);
    void ZoomToRect(TChartId Chart, const QRect& Rect);
    const TChartSeries* SnapTarget(TChartId Chart) const;

    TMainCharts& charts_;
    TCurveMover mover_;
    TCrosshair crosshair_;
    std::function<int()> loadState_;
    bool moveMode_ = false;
    bool snap_ = false;
    int snapSlot_ = SlotRef;
    bool zoomAllowed_ = true, panAllowed_ = true;
    bool wheelBusy_ = false;

    // Left-button drag zoom and right-button panning.
    bool zoomDrag_ = false;
    QPoint zoomStart_;
    bool panning_ = false;
    bool panMoved_ = false;
    QPoint rightPress_, panLast_;
    QPoint lastPos_{-1, -1};
    int lastChart_ = -1;
    std::optional<QCursor> savedCursor_;  // the chart's cursor before the crosshair
};
