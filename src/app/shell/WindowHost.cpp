/*
 * Connects windows to the session's notices and keeps each opener's check in step with its window.
 * Register makes a link, subscribes its hooks and restores the position; from then on the link's
 * event filter turns Show and Hide into saved positions, opener checks and a command state update.
 * Openers and links meet only through the id string, so a window built by a factory must register
 * with that opener's id to be found again. The host lists links it does not own, and either side
 * may be destroyed first.
 */
#include "app/shell/WindowHost.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "app/charts/CurveMover.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/common/FlagScope.h"
#include "app/settings/IniFile.h"
#include "app/shell/HintController.h"
#include "app/slots/TourSlots.h"

namespace shell {

namespace {

const QString kPositionSection = QStringLiteral("WINDOWPOS");

// "left,top,width,height"; nullopt for anything else.
std::optional<QRect> ParseGeometry(const QString& Text) {
    const QStringList parts = Text.split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
    }
    // Left and top may be negative, as on a screen to the left of the main one, but "10,20,0,200"
    // is refused for its width.
    if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return QRect(v[0], v[1], v[2], v[3]);
}

// A remembered place that no screen shows any more is not used.
bool OnSomeScreen(const QRect& Geometry) {
    // Tests only the top left quarter of the window. An 800 by 600 window at left -500 would still
    // show 300 pixels on a screen starting at 0, but its quarter ends at -101, so the place is
    // dropped.
    for (const QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().intersects(Geometry.adjusted(0, 0, -Geometry.width() / 2, -Geometry.height() / 2)))
            return true;
    return false;
}

}  // namespace

// --- TWindowLink ---------------------------------------------------------------

TWindowLink::TWindowLink(TWindowHost& Host, QWidget& Window, TWindowHooks Hooks)
    : QObject(nullptr), host_(&Host), window_(&Window), hooks_(std::move(Hooks)) {}

TWindowLink::~TWindowLink() {
    // A null host_ means the host went first and has detached this link already.
    if (!host_) return;
    Detach();
    host_->Remove(this);
}

// Needs host_ while a cascade step is registered, so it runs before host_ is cleared. The stored
// functions refer to the notifiers themselves, which must therefore still exist. Everything is
// emptied afterwards, so a second run finds nothing left to undo.
void TWindowLink::Detach() {
    if (cascade_) host_->context_.Charts->Cascade().Unregister(*cascade_);
    cascade_.reset();
    for (auto& unsubscribe : unsubscribe_) unsubscribe();
    unsubscribe_.clear();
    if (window_) window_->removeEventFilter(this);
}

bool TWindowLink::Shown() const { return window_ && window_->isVisible(); }

void TWindowLink::Connect() {
    const TWindowContext& c = host_->context_;
    // A step without a stage, or a stage without a step, is not registered.
    if (hooks_.Stage && hooks_.AfterDraw) cascade_ = c.Charts->Cascade().Register(*hooks_.Stage, hooks_.AfterDraw);
    // Generic because the notifiers take different callback types. An empty hook is skipped;
    // otherwise the matching unsubscribe call is kept for Detach.
    auto subscribe = [this](auto& notifier, auto callback) {
        if (!callback) return;
        const auto token = notifier.Subscribe(callback);
        unsubscribe_.push_back([&notifier, token] { notifier.Unsubscribe(token); });
    };
    TSessionEvents& events = c.Slots->Events();
    subscribe(events.SlotsChanged, hooks_.SlotsChanged);
    subscribe(events.VisibleRangeChanged, hooks_.VisibleRangeChanged);
    subscribe(events.OptionsChanged, hooks_.OptionsChanged);
    subscribe(events.RiderWeightChanged, hooks_.RiderWeightChanged);
    if (c.Mover) {
        subscribe(c.Mover->Moved, hooks_.CurvesMoved);
        subscribe(c.Mover->LinkedSeries, hooks_.LinkedSeries);
    }
    if (hooks_.Hint) {
        hints_ = new THintController(window_);
        hints_->OnShowHint = hooks_.Hint;
    }
    // Only events from here on are seen. A window should register before it is first shown, as a
    // factory does before Open calls show(); otherwise its opener is not checked at that time.
    window_->installEventFilter(this);
}

bool TWindowLink::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == window_) {
        if (Event->type() == QEvent::Show) host_->ShownChanged(this, true);
        if (Event->type() == QEvent::Hide) {
            host_->SavePosition(*this);
            host_->ShownChanged(this, false);
        }
    }
    // The filter only listens; the window still handles its own events.
    return false;
}

// --- TWindowHost ---------------------------------------------------------------

TWindowHost::TWindowHost(TWindowContext Context, QObject* Parent) : QObject(Parent), context_(std::move(Context)) {}

TWindowHost::~TWindowHost() {
    // Windows that outlive the host (the main window is being destroyed)
    // hear of nothing any more, and their links do not reach back.
    for (TWindowLink* link : links_) {
        // Detach reaches the chart cascade through host_, so the pointer is cleared after it.
        link->Detach();
        link->host_ = nullptr;
    }
    links_.clear();
}

// The caller must keep the result, since destroying it ends the registration. The position is
// restored here, before a newly built window is shown, so that it does not jump.
std::unique_ptr<TWindowLink> TWindowHost::Register(QWidget& Window, TWindowHooks Hooks) {
    std::unique_ptr<TWindowLink> link(new TWindowLink(*this, Window, std::move(Hooks)));
    link->Connect();
    links_.push_back(link.get());
    RestorePosition(*link);
    return link;
}

void TWindowHost::Remove(TWindowLink* Link) {
    const auto it = std::find(links_.begin(), links_.end(), Link);
    if (it == links_.end()) return;
    // Taken out before the check is updated: WindowOf then no longer finds the link, and the
    // opener is unchecked even if the widget is still visible.
    links_.erase(it);
    if (!Link->hooks_.OpenedBy.isEmpty()) ShownChanged(Link, false);
}

// The flag is not used; CheckOpener asks for the window's present state instead. A window without
// an opener id causes no command state update.
void TWindowHost::ShownChanged(TWindowLink* Link, bool) {
    if (Link->hooks_.OpenedBy.isEmpty()) return;
    CheckOpener(Link->hooks_.OpenedBy);
    if (context_.UpdateSystemState) context_.UpdateSystemState();
}

// A command with the value 7 gives "cmd7".
QString CommandWindowId(TCmd Cmd) { return QStringLiteral("cmd%1").arg(static_cast<int>(Cmd)); }

QString WindowOpenFailedText(const QString& Handler, const QString& Error) {
    return QStringLiteral("Fenster konnte nicht aufgebaut werden!\r\nFunktion: \r\nTfrmMain.") + Handler +
           QStringLiteral("()\r\nUrsache:\r\n") + Error;
}

// Whether the action is checkable is read once, here, so it must be set beforehand. With a null
// action the entry still counts, and the window opens through Open(Id). If an id is added twice,
// the first entry is the one found.
void TWindowHost::AddOpener(const QString& Id, QAction* Action, TFactory Create) {
    openers_.push_back({Id, Action, std::move(Create)});
    if (!Action) return;
    if (Action->isCheckable())
        connect(Action, &QAction::toggled, this, [this, Id](bool on) { Opened(Id, on); });
    else
        connect(Action, &QAction::triggered, this, [this, Id] { Open(Id); });
}

void TWindowHost::AddOpener(const QString& Id, QAbstractButton* Button, TFactory Create) {
    openers_.push_back({Id, Button, std::move(Create)});
    if (!Button) return;
    if (Button->isCheckable())
        connect(Button, &QAbstractButton::toggled, this, [this, Id](bool on) { Opened(Id, on); });
    else
        connect(Button, &QAbstractButton::clicked, this, [this, Id] { Open(Id); });
}

void TWindowHost::Opened(const QString& Id, bool On) {
    // CheckOpener's setChecked emits toggled at once. Without this test, merely following a
    // window's state would open or close windows again.
    if (settingChecks_) return;
    if (On)
        Open(Id);
    else
        Close(Id);
}

// The pointer goes into openers_ and is valid only until another opener is added.
const TWindowHost::TOpener* TWindowHost::OpenerOf(const QString& Id) const {
    for (const TOpener& o : openers_)
        if (o.Id == Id) return &o;
    return nullptr;
}

QWidget* TWindowHost::Open(const QString& Id) {
    // Only a shown window counts; for a registered but hidden one the factory runs again.
    if (QWidget* open = WindowOf(Id)) {
        open->raise();
        open->activateWindow();
        return open;
    }
    const TOpener* opener = OpenerOf(Id);
    if (!opener || !opener->Create) return nullptr;
    QWidget* window = opener->Create(context_);
    if (!window) {
        // Done already (a modal dialog), or it did not open after all.
        CheckOpener(Id);
        return nullptr;
    }
    // Closing now deletes the widget, and with it the link it owns, which ends the registration.
    // The show() below checks the opener by way of the Show event.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

// Does nothing when no window is shown. Saving the position and unchecking the opener follow from
// the Hide event.
void TWindowHost::Close(const QString& Id) {
    if (QWidget* open = WindowOf(Id)) open->close();
}

void TWindowHost::CheckOpener(const QString& Id) {
    const TOpener* opener = OpenerOf(Id);
    if (!opener || !opener->Control) return;
    // Held for the whole function, so that Opened ignores the toggled signals raised below.
    // Control is null once the action or button has been destroyed.
    const TFlagScope setting(settingChecks_);
    const bool open = IsOpen(Id);
    if (auto* action = qobject_cast<QAction*>(opener->Control.data()); action && action->isCheckable())
        action->setChecked(open);
    if (auto* button = qobject_cast<QAbstractButton*>(opener->Control.data()); button && button->isCheckable())
        button->setChecked(open);
}

QWidget* TWindowHost::WindowOf(const QString& Id) const {
    for (const TWindowLink* link : links_)
        if (link->hooks_.OpenedBy == Id && link->Shown()) return link->window_;
    return nullptr;
}

// The two flags are only ever set, never cleared, so the caller passes inputs that start out
// false. A window's own hook runs after them.
void TWindowHost::AddCommandInputs(TCommandInputs& Inputs) const {
    for (const TWindowLink* link : links_) {
        if (!link->Shown()) continue;
        if (link->hooks_.OpenedBy == CommandWindowId(TCmd::PowerCalc)) Inputs.PowerCalcOpen = true;
        if (link->hooks_.OpenedBy == CommandWindowId(TCmd::Animation)) Inputs.RaceWindowOpen = true;
        if (link->hooks_.CommandInputs) link->hooks_.CommandInputs(Inputs);
    }
}

void TWindowHost::TellSystemState(int LoadState, bool ToursChanged) const {
    // A copy: a window may close itself when it hears of the state.
    const std::vector<TWindowLink*> links = links_;
    for (TWindowLink* link : links) {
        // The copy may hold links destroyed during this round, so the address is looked up before
        // it is used. If the first of three windows closes the second, the second is skipped and
        // the third is still told.
        if (std::find(links_.begin(), links_.end(), link) == links_.end()) continue;
        if (!link->Shown() || !link->hooks_.SystemState) continue;
        try {
            link->hooks_.SystemState(LoadState, ToursChanged);
        } catch (...) {
            // A window that cannot follow keeps what it shows.
        }
    }
}

void TWindowHost::RestorePosition(TWindowLink& Link) const {
    if (Link.hooks_.PositionKey.isEmpty() || context_.IniPath.isEmpty()) return;
    const TIniFile ini(context_.IniPath);
    const auto geometry = ParseGeometry(ini.ReadString(kPositionSection, Link.hooks_.PositionKey, QString()));
    // Without a usable entry the window keeps the place it chose itself. setGeometry and the
    // geometry() used for saving both leave out the window frame, so the window does not creep
    // with each session.
    if (geometry && OnSomeScreen(*geometry)) Link.window_->setGeometry(*geometry);
}

// Runs on every Hide and writes text such as "100,80,640,480", the form ParseGeometry reads back.
void TWindowHost::SavePosition(const TWindowLink& Link) const {
    if (Link.hooks_.PositionKey.isEmpty() || context_.IniPath.isEmpty() || !Link.window_) return;
    const QRect g = Link.window_->geometry();
    try {
        TIniFile ini(context_.IniPath);
        ini.WriteString(kPositionSection, Link.hooks_.PositionKey,
                        QStringLiteral("%1,%2,%3,%4").arg(g.left()).arg(g.top()).arg(g.width()).arg(g.height()));
        ini.UpdateFile();
    } catch (const std::exception&) {
        // A position that cannot be remembered is no reason to disturb the user.
    }
}

}  // namespace shell
