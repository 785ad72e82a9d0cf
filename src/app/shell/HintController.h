#pragma once
// The hints of one window, timed by the program itself instead of Qt's tool
// tips (whose pauses are fixed by the style):
//  - the pointer comes onto a control with a hint (its tool tip, or a
//    control the window names): after the initial pause the window's
//    OnShowHint may change the hint or refuse it, then it is shown;
//  - while a hint was up, the next control's hint follows after the short
//    pause;
//  - a hint goes after its hide pause, when the pointer leaves its cursor
//    rectangle, and on a click, a key or the wheel (then it stays away until
//    the pointer comes onto another control);
//  - a hint with a re-show pause is asked for and shown again after it while
//    the pointer stays on its control.
// Extended hints are markup texts in the program's hint window; plain hints
// are Qt tool tips in the hint colour.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <functional>

#include "markup/widgets/MyHintWindow.h"

namespace shell {

// Milliseconds; the platform's 500, 0 and 2500 stretched by 3, 5 and 5.
struct THintPauses {
    int Initial = 1500;
    int Short = 0;
    int Hide = 12500;
};

// A hint about to be shown; OnShowHint may change every field.
struct THintRequest {
    QWidget* Control = nullptr;
    QPoint CursorPos;   // in Control
    QRect CursorRect;   // in Control; the hint goes when the pointer leaves it
    QString Text;       // the control's hint; a markup text when Extended
    bool Extended = false;
    int HideTimeout = 0;
    int ReshowTimeout = 0;  // 0: not shown again by itself
};

class THintController : public QObject {
    Q_OBJECT
public:
    explicit THintController(QWidget* Window, const THintPauses& Pauses = {});

    // A control without a tool tip that has a hint all the same.
    std::function<bool(const QWidget*)> IsHintControl;
    // Asked before a hint is shown; false shows none.
    std::function<bool(THintRequest&)> OnShowHint;
    // The pointer came onto another hint control (null: onto none).
    std::function<void(QWidget*)> OnHintChanged;

    // The pointer moved to WindowPos (the window's coordinates).
    void PointerMoved(QPoint WindowPos);
    // A click, a key or the wheel: the hint goes and stays away.
    void CancelHint();
    // The pointer left the window.
    void PointerLeft();

    QWidget* HintControl() const { return control_; }
    bool HintShown() const { return visible_; }
    // The hint on screen, or the last one shown.
    const THintRequest& Shown() const { return shown_; }
    TMyHintWindow* HintWindow() const { return hintWindow_; }
    const THintPauses& Pauses() const { return pauses_; }

    // What happens when the pauses run out; the timers call them.
    const QTimer& ShowTimer() const { return showTimer_; }
    const QTimer& HideTimer() const { return hideTimer_; }
    const QTimer& ReshowTimer() const { return reshowTimer_; }
    void ShowPauseOver();
    void HidePauseOver();
    void ReshowPauseOver();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* HintControlAt(QWidget* Widget) const;
    QString OwnHint(const QWidget* Control) const;
    void Activate();
    void Hide();

    QWidget* window_;
    QPointer<TMyHintWindow> hintWindow_;
    THintPauses pauses_;
    QPointer<QWidget> control_;
    QRect cursorRect_;  // global
    QPoint pointer_;    // global
    bool active_ = false;   // a hint was up since the pointer came onto hint controls
    bool visible_ = false;
    THintRequest shown_;
    QTimer showTimer_, hideTimer_, reshowTimer_;
};

}  // namespace shell
