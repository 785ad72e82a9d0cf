#pragma once
// The splash and the start window at start-up. The splash (the about box in
// its splash mode) comes up before the main window is created and stays on
// top for its time; the start window greets the user once per run, on the
// first idle cycle after the splash has gone, unless "ShowTippsAtStartup"
// is off. The main window asks for both at the end of every idle cycle.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class ITickClock;
class QEventLoop;
class QTimer;
class QWidget;

namespace shell {

// What the end of every idle cycle asks of the start-up screens.
class IStartScreens {
public:
    virtual ~IStartScreens() = default;
    // The start window, once, when no about window exists. The idle handler
    // is still busy meanwhile.
    virtual void StartWindowStep() = 0;
    // The splash goes once its time is up; the main window is shown then
    // at the latest.
    virtual void SplashStep() = 0;
};

// The splash stays while it has been activated and no more than two whole
// seconds have passed since (so for just under three seconds).
bool SplashStays(std::optional<uint64_t> ActivatedAt, uint64_t Now);

// Alpha value (0..255) of the splash that has been shown for Ms
// milliseconds: 41 steps of 3 at once, then one step every 16 ms (a timer
// tick of the desktop), 255 once above 251.
int SplashAlpha(uint64_t Ms);
inline constexpr int kSplashFadeTickMs = 16;

// Where the start window of Size asked to go to Requested lands on a screen
// of ScreenSize: a negative coordinate becomes 0, a window reaching below or
// beyond the screen moves up or left until it ends at that edge.
QPoint KeepOnScreen(QPoint Requested, QSize Size, QSize ScreenSize);

// "APPLICATION"/"ShowTippsAtStartup"; a file that cannot be read counts as set.
bool StartScreensWanted(const QString& IniPath);

class TStartScreens : public QObject, public IStartScreens {
    Q_OBJECT
public:
    // The windows, built where the program's windows live.
    struct TWindows {
        // The about window in splash mode, shown without waiting.
        std::function<QWidget*()> CreateSplash;
        // Whether an about window exists: the splash or the "Info..." box.
        std::function<bool()> AboutWindowExists;
        // The start window over Main's client area, modal, released afterwards.
        std::function<void(QWidget& Main)> RunStartWindow;
    };
    TStartScreens(QString IniPath, TWindows Windows, const ITickClock& Clock);
    ~TStartScreens() override;

    // Main window creation, step 2: the splash when "ShowTippsAtStartup" is
    // set and no about window exists. Errors leave it out. The window system
    // puts it on the screen while the main window is created.
    void ShowSplash();
    QWidget* Splash() const;
    std::optional<uint64_t> SplashActivatedAt() const { return activatedAt_; }

    // The main window; Idle runs one of its idle cycles.
    void Attach(QWidget& Main, std::function<void()> Idle);
    // Shows the main window. With the splash up it runs its show and its
    // first idle cycle (the tours of the command line) off the screen and
    // comes on the screen after that cycle's redraws, complete; the splash
    // is on the screen when this returns.
    void ShowMainWindow();
    bool MainWindowOffScreen() const { return offScreen_; }

    void StartWindowStep() override;
    void SplashStep() override;
    bool StartWindowDone() const { return startWindowDone_; }
    // What asks for the next idle cycle.
    QTimer* IdleTimer() const { return idleTimer_; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Activated();
    void IdleDue();
    // Until the splash has been painted on the screen, at most a moment.
    void WaitForSplash();
    void BringMainWindowOnScreen();
    // One more idle cycle after Ms milliseconds.
    void IdleIn(int Ms);

    QString iniPath_;
    TWindows windows_;
    const ITickClock& clock_;
    QPointer<QWidget> splash_;
    std::optional<uint64_t> activatedAt_;
    QPointer<QWidget> main_;
    std::function<void()> idle_;
    QTimer* idleTimer_ = nullptr;
    QEventLoop* waitingForSplash_ = nullptr;
    bool startWindowDone_ = false;
    bool offScreen_ = false;
};

}  // namespace shell
