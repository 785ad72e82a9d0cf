/*
 * Shows the hints of one window with its own pauses in place of Qt's. An application-wide event
 * filter passes pointer moves to PointerMoved, which finds the control with a hint and starts the
 * show timer. When that runs out, Activate lets OnShowHint adjust or refuse the request and shows
 * the text as a tool tip or in the hint window. Three members tie this together: control_ is the
 * control under the pointer, cursorRect_ the screen area in which its hint holds, and active_
 * makes the next hint come after the short pause.
 */
#include "app/shell/HintController.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include "markup/MarkupDialect.h"

namespace shell {

namespace {

// The hint window opens this far below the pointer, clear of the cursor.
constexpr int kBelowPointer = 20;

QString OnScreen(QString Text) { return Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

THintController::THintController(QWidget* Window, const THintPauses& Pauses)
    : QObject(Window), window_(Window), hintWindow_(new TMyHintWindow(Window)), pauses_(Pauses)
{
    for (QTimer* t : {&showTimer_, &hideTimer_, &reshowTimer_})
        t->setSingleShot(true);
    connect(&showTimer_, &QTimer::timeout, this, &THintController::ShowPauseOver);
    connect(&hideTimer_, &QTimer::timeout, this, &THintController::HidePauseOver);
    connect(&reshowTimer_, &QTimer::timeout, this, &THintController::ReshowPauseOver);
    // Every hint of the program is drawn in the hint colour.
    QPalette tip = QToolTip::palette();
    tip.setColor(QPalette::ToolTipBase, kHintColour);
    tip.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tip);
    // The pointer's moves reach the window before any widget, tracked or not.
    qApp->installEventFilter(this);
}

bool THintController::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Returning true swallows the event, but only for widgets of this window; other windows keep
    // Qt's tool tips.
    if (type == QEvent::ToolTip) {
        // Qt's own tool tips would come with their own pauses.
        const auto* w = qobject_cast<QWidget*>(watched);
        return w && w->window() == window_;
    }
    // The same move also reaches widgets, so only the window's native handle is listened to.
    if (watched != window_->windowHandle())
        return false;
    switch (type) {
    case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(event);
        // A move with a button held is a drag and takes the hint away.
        if (m->buttons() == Qt::NoButton)
            PointerMoved(m->position().toPoint());
        else
            CancelHint();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        CancelHint();
        break;
    case QEvent::Leave:
        PointerLeft();
        break;
    default:
        break;
    }
    // The events are only watched; they still reach their widgets.
    return false;
}

// Searches from the widget upwards, the window itself included but nothing above it.
QWidget* THintController::HintControlAt(QWidget* w) const
{
    for (; w; w = w == window_ ? nullptr : w->parentWidget())
        if (!w->toolTip().isEmpty() || (IsHintControl && IsHintControl(w)))
            return w;
    return nullptr;
}

// Can be empty: a control found through IsHintControl alone may have no tool tip on the way up.
// OnShowHint then has to supply the text.
QString THintController::OwnHint(const QWidget* control) const
{
    // A control without a tool tip of its own shows its parent's.
    for (const QWidget* w = control; w; w = w == window_ ? nullptr : w->parentWidget())
        if (!w->toolTip().isEmpty())
            return w->toolTip();
    return {};
}

void THintController::PointerMoved(QPoint windowPos)
{
    QWidget* under = window_->childAt(windowPos);
    // Over bare background childAt finds no child, and the window itself is asked.
    QWidget* control = HintControlAt(under ? under : window_);
    pointer_ = window_->mapToGlobal(windowPos);
    // Inside the same area nothing restarts: a running pause goes on and a visible hint stays.
    if (control && control == control_ && cursorRect_.contains(pointer_))
        return;

    Hide();
    showTimer_.stop();
    reshowTimer_.stop();
    if (control != control_) {
        control_ = control;
        if (OnHintChanged)
            OnHintChanged(control);
    }
    if (!control) {
        active_ = false;
        return;
    }
    // The whole control for now; Activate may narrow it to the part that the hint is about.
    cursorRect_ = QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    showTimer_.start(active_ ? pauses_.Short : pauses_.Initial);
}

void THintController::CancelHint()
{
    Hide();
    showTimer_.stop();
    reshowTimer_.stop();
    // The next hint waits the full initial pause. control_ and its area are kept, so small moves
    // within them do not bring the cancelled hint back.
    active_ = false;
}

void THintController::PointerLeft()
{
    CancelHint();
    // Forgetting the control makes a return to it count as a new entry.
    if (control_) {
        control_ = nullptr;
        if (OnHintChanged)
            OnHintChanged(nullptr);
    }
}

void THintController::ShowPauseOver()
{
    showTimer_.stop();
    Activate();
}

void THintController::HidePauseOver() { Hide(); }

void THintController::ReshowPauseOver()
{
    // The pointer may have left the area since the timer was started.
    if (control_ && cursorRect_.contains(pointer_))
        Activate();
}

void THintController::Activate()
{
    if (!control_)
        return;
    THintRequest r;
    r.Control = control_;
    r.CursorPos = control_->mapFromGlobal(pointer_);
    r.CursorRect = control_->rect();
    r.Text = OwnHint(control_);
    r.HideTimeout = pauses_.Hide;
    // The callback may change text, area and timeouts in r; false suppresses the hint.
    if (OnShowHint && !OnShowHint(r))
        return;
    if (r.Text.isEmpty())
        return;

    // Must come before shown_ is replaced, because Hide reads there which kind of window is open.
    Hide();
    // The request's area is relative to the control, while the pointer is compared in screen
    // coordinates.
    cursorRect_ = QRect(control_->mapToGlobal(r.CursorRect.topLeft()), r.CursorRect.size());
    if (r.Extended)
        hintWindow_->ActivateHint(QRect(pointer_ + QPoint(0, kBelowPointer), QSize()), r.Text);
    else
        QToolTip::showText(pointer_, OnScreen(r.Text), control_, QRect(), r.HideTimeout);
    shown_ = r;
    visible_ = true;
    active_ = true;
    // With a timeout of 0 the timer stays off and the hint remains until the pointer moves on or
    // an event cancels it.
    if (r.HideTimeout > 0)
        hideTimer_.start(r.HideTimeout);
    // Leads back to Activate, so the request is made afresh and the text can change under a
    // resting pointer.
    if (r.ReshowTimeout > 0)
        reshowTimer_.start(r.ReshowTimeout);
}

void THintController::Hide()
{
    // The reshow timer is left running, so a hint may return after its hide pause; callers that
    // end the hint for good stop that timer themselves.
    hideTimer_.stop();
    if (!visible_)
        return;
    visible_ = false;
    if (shown_.Extended) {
        if (hintWindow_)
            hintWindow_->hide();
    } else {
        QToolTip::hideText();
    }
}

}  // namespace shell
