#include "app/shell/StartScreens.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "app/settings/ErrorLog.h"
#include "app/settings/Options.h"

namespace shell {

namespace {

constexpr uint64_t kSplashStayMs = 3000;  // two whole seconds and all of the third
// How long the start may wait for the splash to reach the screen.
constexpr int kSplashExposeWaitMs = 300;
constexpr int kIdleRetryMs = 100;

}  // namespace

bool SplashStays(std::optional<uint64_t> ActivatedAt, uint64_t Now)
{
    return ActivatedAt && Now >= *ActivatedAt && Now - *ActivatedAt < kSplashStayMs;
}

int SplashAlpha(uint64_t Ms)
{
    const uint64_t steps = 41 + Ms / kSplashFadeTickMs;
    return steps * 3 > 251 ? 255 : static_cast<int>(steps * 3);
}

QPoint KeepOnScreen(QPoint Requested, QSize Size, QSize ScreenSize)
{
    QPoint p(std::max(0, Requested.x()), std::max(0, Requested.y()));
    if (p.y() + Size.height() > ScreenSize.height())
        p.setY(ScreenSize.height() - Size.height());
    if (p.x() + Size.width() > ScreenSize.width())
        p.setX(ScreenSize.width() - Size.width());
    return p;
}

bool StartScreensWanted(const QString& IniPath)
{
    try {
        return ReadShowTippsAtStartup(IniPath);
    } catch (const std::exception&) {
        return true;
    }
}

TStartScreens::TStartScreens(QString IniPath, TWindows Windows, const ITickClock& Clock)
    : iniPath_(std::move(IniPath)), windows_(std::move(Windows)), clock_(Clock)
{
    idleTimer_ = new QTimer(this);
    idleTimer_->setSingleShot(true);
    connect(idleTimer_, &QTimer::timeout, this, &TStartScreens::IdleDue);
}

void TStartScreens::IdleDue()
{
    if (!idle_)
        return;
    idle_();
    // A cycle that found the idle handler busy (a message box of the start,
    // the "Info..." box) did nothing; it is asked again a little later.
    const bool splashDue = splash_ && !SplashStays(activatedAt_, clock_.TickCount());
    const bool startWindowDue = !splash_ && !startWindowDone_;
    if ((splashDue || startWindowDue) && !idleTimer_->isActive())
        IdleIn(kIdleRetryMs);
}

TStartScreens::~TStartScreens() { delete splash_.data(); }

QWidget* TStartScreens::Splash() const { return splash_; }

void TStartScreens::ShowSplash()
{
    if (!StartScreensWanted(iniPath_) || (windows_.AboutWindowExists && windows_.AboutWindowExists()))
        return;
    try {
        splash_ = windows_.CreateSplash ? windows_.CreateSplash() : nullptr;
    } catch (const std::exception&) {
        splash_ = nullptr;
    }
    if (!splash_)
        return;
    splash_->installEventFilter(this);
    // The window system shows the splash while the main window is built.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TStartScreens::WaitForSplash()
{
    if (!splash_ || activatedAt_)
        return;
    QEventLoop waiting;
    waitingForSplash_ = &waiting;
    QTimer::singleShot(kSplashExposeWaitMs, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    waitingForSplash_ = nullptr;
}

bool TStartScreens::eventFilter(QObject* Watched, QEvent* Event)
{
    // A tool window that takes no focus is never activated on many Linux
    // desktops; its first paint on the screen counts as its activation.
    if (Watched == splash_ && !activatedAt_ &&
        (Event->type() == QEvent::WindowActivate || Event->type() == QEvent::Paint))
        Activated();
    return false;
}

void TStartScreens::Activated()
{
    activatedAt_ = clock_.TickCount();
    if (waitingForSplash_)
        waitingForSplash_->quit();
    IdleIn(static_cast<int>(kSplashStayMs));
}

void TStartScreens::Attach(QWidget& Main, std::function<void()> Idle)
{
    main_ = &Main;
    idle_ = std::move(Idle);
}

void TStartScreens::ShowMainWindow()
{
    if (!main_)
        return;
    // Under the splash the main window restores itself and loads the tours
    // of the command line off the screen (the first idle cycle), so that it
    // is not seen half built.
    if (splash_ && !main_->isVisible()) {
        main_->setAttribute(Qt::WA_DontShowOnScreen);
        offScreen_ = true;
    }
    main_->show();
    // The splash is to be seen before the tours are loaded.
    WaitForSplash();
}

void TStartScreens::BringMainWindowOnScreen()
{
    if (!offScreen_ || !main_)
        return;
    offScreen_ = false;
    main_->hide();
    main_->setAttribute(Qt::WA_DontShowOnScreen, false);
    main_->show();
    // The splash stays on top also where no window manager keeps it there.
    if (splash_)
        splash_->raise();
}

void TStartScreens::IdleIn(int Ms)
{
    if (idle_)
        idleTimer_->start(std::max(0, Ms));
}

void TStartScreens::StartWindowStep()
{
    if (startWindowDone_ || (windows_.AboutWindowExists && windows_.AboutWindowExists()))
        return;
    startWindowDone_ = true;
    if (!main_ || !StartScreensWanted(iniPath_) || !windows_.RunStartWindow)
        return;
    try {
        windows_.RunStartWindow(*main_);
    } catch (const std::exception&) {
        // The start window never disturbs the start.
    }
}

void TStartScreens::SplashStep()
{
    if (!splash_) {
        BringMainWindowOnScreen();
        return;
    }
    // The main window comes on the screen once the redraws that this cycle
    // asked for have run, so that it is painted once, complete.
    if (offScreen_)
        QTimer::singleShot(0, this, &TStartScreens::BringMainWindowOnScreen);
    const uint64_t now = clock_.TickCount();
    if (SplashStays(activatedAt_, now)) {
        IdleIn(static_cast<int>(*activatedAt_ + kSplashStayMs - now));
        return;
    }
    BringMainWindowOnScreen();
    if (main_ && !main_->isVisible())
        main_->show();
    QWidget* splash = splash_;
    splash_ = nullptr;
    splash->hide();
    delete splash;
    // The start window waits for the first idle cycle without the splash.
    IdleIn(0);
}

}  // namespace shell
