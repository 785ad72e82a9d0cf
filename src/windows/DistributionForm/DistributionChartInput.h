#pragma once
// The mouse on a chart of a distribution window: Ctrl or Shift + wheel zoom
// about the pointer, a rectangle drawn with the left button zooms in (drawn
// back up or to the left it asks for "Unzoom"), the right button pans, a
// right click asks for the chart menu, and every move tells the pointer's
// values. The arithmetic is the main charts' (AxisZoom).
#include <QObject>
#include <QPoint>

class QCustomPlot;
class QRubberBand;
class QWheelEvent;
class QMouseEvent;

class TDistChartInput : public QObject {
    Q_OBJECT
public:
    explicit TDistChartInput(QCustomPlot* Chart);

    // The wheel step of the window: true when it was handled.
    bool WheelStep(QPointF Pos, int Delta, Qt::KeyboardModifiers Modifiers);

signals:
    // The axes were zoomed or panned (a rectangle, the wheel, the end of a
    // pan); Wheel tells the wheel apart.
    void AxesChanged(bool Wheel);
    // Every right-button release.
    void RightReleased();
    void UnzoomRequested();
    // A right click that moved the pointer at most 1 px either way.
    void MenuRequested(QPoint GlobalPos);
    void PointerMoved(double X, double Y);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Press(QMouseEvent* Event);
    void Move(QMouseEvent* Event);
    void Release(QMouseEvent* Event);

    QCustomPlot* chart_;
    QRubberBand* band_ = nullptr;
    bool wheelBusy_ = false;
    bool zoomDrag_ = false;
    QPoint zoomStart_;
    bool panning_ = false;
    QPoint rightPress_, panLast_;
};
