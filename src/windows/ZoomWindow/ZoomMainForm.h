#pragma once
// The zoom window: a small overview of the whole profiles at the top right
// of the screen while the profile chart shows only part of the tours, with
// a semi-transparent frame of the visible range that the user drags to move
// that range. It is created once at start, stays hidden until it is wanted
// and is shown and hidden by itself while "AutoZoomWindow" is on.
//
// The frame is drawn inside the overview rather than as a second
// translucent window: Linux window managers place, stack and composite such
// a window each their own way, a child widget behaves the same everywhere.
#include <QWidget>
#include <memory>

#include "app/charts/ZoomOverview.h"
#include "app/shell/WindowHost.h"

class QCustomPlot;
class QLabel;
class QToolButton;

class TZoomFrame;

class TfrmZoomMain : public QWidget {
    Q_OBJECT
public:
    explicit TfrmZoomMain(shell::TWindowHost& Host);
    ~TfrmZoomMain() override;

    // Places the overview and copies the profiles of the loaded tours.
    void FillZoomWindow();
    // Shows or hides the overview as the visible range wants it; the frame
    // follows. Skips the redraws the frame caused and the climb zoom.
    void AutoShowCheck(TRedrawCauses Causes);
    // Stores the rectangle and places the frame (a new drag starts).
    void SetRect(const TZoomRect& Rect);

    QCustomPlot* Chart() const { return ctShow_; }
    TZoomFrame* Frame() const { return frame_; }
    QToolButton* HideButton() const { return btnHide_; }
    const TZoomRect& Rect() const { return rect_; }

    // The main window's visible rectangle.
    TZoomRect MainRect() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void PlaceFrame(const TZoomRect& Rect, bool FromDrag);
    void FrameMoved(QPoint TopLeft);
    void ApplyRect(const TZoomRect& Rect);
    void BackToMainWindow();
    void DoNotShowAgain();
    void Place();

    shell::TWindowHost& host_;
    QCustomPlot* ctShow_ = nullptr;
    TZoomFrame* frame_ = nullptr;
    QToolButton* btnHide_ = nullptr;
    QLabel* lbHide_ = nullptr;
    TZoomRect rect_;
    TFrameDrag drag_;
    bool placing_ = false;
    std::unique_ptr<shell::TWindowLink> link_;
};

// The frame of the visible range: translucent, red, dragged with the mouse.
class TZoomFrame : public QWidget {
    Q_OBJECT
public:
    explicit TZoomFrame(QWidget* Parent);
    void SetOpenSides(int Sides);
    int OpenSides() const { return openSides_; }

signals:
    // The frame's top-left corner would be here (the parent's pixels).
    void DraggedTo(QPoint TopLeft);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    int openSides_ = 0;
    QPoint grab_;  // where the frame was taken, in its own pixels
};
