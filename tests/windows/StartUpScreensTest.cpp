// The program's start with its splash and start window, as rovanta starts
// it: the splash is up before the main window, the main window comes on the
// screen with its tours, the splash goes after its time and the start
// window follows on the next idle cycle, once per run.
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/ProgramStart.h"
#include "app/settings/ErrorLog.h"
#include "app/settings/Options.h"
#include "app/slots/TourSlots.h"
#include "main/MainWindowFixture.h"
#include "windows/AboutBox/AboutBoxForm.h"
#include "windows/StartWindow/StartForm.h"
#include "windows/StartWindow/StartScreenWindows.h"

namespace {

class TTestClock : public ITickClock {
public:
    uint64_t Now = 100000;
    uint64_t TickCount() const override { return Now; }
};

class StartUpScreensTest : public TMainWindowTest {
protected:
    TTestClock Clock;
    QString IniPath() const { return ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath; }

    // What the start window saw when it was shown.
    struct TStartWindowCall {
        bool SplashExists;
        bool MainOnScreen;
        int LoadState;
    };
    std::vector<TStartWindowCall> StartWindowCalls;

    // The program's windows, with a start window that only records.
    shell::TStartScreens::TWindows RecordingWindows()
    {
        shell::TStartScreens::TWindows w = StartScreenWindows(IniPath());
        w.RunStartWindow = [this](QWidget& Main) {
            auto& main = static_cast<TfrmMain&>(Main);
            StartWindowCalls.push_back({TfrmAboutBox::Existing() != nullptr,
                                        main.isVisible() && !main.testAttribute(Qt::WA_DontShowOnScreen),
                                        main.Slots().LoadState});
        };
        return w;
    }
    // Answers the next modal window once its own event loop runs it.
    std::unique_ptr<QTimer> ModalAnswer;
    void WhenModalShows(std::function<void(QWidget*)> Answer)
    {
        ModalAnswer = std::make_unique<QTimer>();
        ModalAnswer->setInterval(5);
        QObject::connect(ModalAnswer.get(), &QTimer::timeout, [this, Answer] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ModalAnswer->stop();
                Answer(modal);
            }
        });
        ModalAnswer->start();
    }

    std::unique_ptr<TProgramStart> Run(const QStringList& Params, shell::TStartScreens::TWindows Windows)
    {
        auto start = std::make_unique<TProgramStart>(Params, IniPath(), std::move(Windows), Clock);
        start->Window().SetMessageBoxes(&Boxes);
        return start;
    }
};

}  // namespace

TEST_F(StartUpScreensTest, SplashThenTheMainWindowWithItsTourThenTheStartWindow)
{
    const QString tour = Tour(QStringLiteral("Runde"), 400, 3, "Muster");
    auto start = Run({tour}, RecordingWindows());
    TfrmMain& w = start->Window();
    shell::TStartScreens& screens = start->Screens();

    auto* splash = qobject_cast<TfrmAboutBox*>(screens.Splash());
    ASSERT_NE(splash, nullptr) << "no configuration file: the splash is wanted";
    EXPECT_EQ(splash->Mode(), TfrmAboutBox::amSplash);
    EXPECT_TRUE(splash->isVisible());
    ASSERT_TRUE(screens.SplashActivatedAt().has_value()) << "on the screen before the tours are loaded";
    EXPECT_EQ(*screens.SplashActivatedAt(), 100000u);
    EXPECT_TRUE(screens.MainWindowOffScreen()) << "the main window prepares itself under the splash";
    EXPECT_FALSE(w.StartUpDone());

    // The first idle cycle loads the tour while the window is off the
    // screen; after the redraws it asked for the window comes on the
    // screen; the splash stays.
    QApplication::processEvents();
    EXPECT_TRUE(w.StartUpDone());
    EXPECT_EQ(w.Slots().LoadState, 10);
    EXPECT_TRUE(screens.MainWindowOffScreen());
    EXPECT_TRUE(w.testAttribute(Qt::WA_DontShowOnScreen));
    QApplication::processEvents();
    EXPECT_FALSE(screens.MainWindowOffScreen());
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.testAttribute(Qt::WA_DontShowOnScreen));
    EXPECT_EQ(screens.Splash(), splash);
    EXPECT_TRUE(StartWindowCalls.empty()) << "not while the splash is up";

    Clock.Now += 2999;  // two whole seconds and 999 ms
    w.MyIdle();
    EXPECT_NE(screens.Splash(), nullptr);
    EXPECT_TRUE(StartWindowCalls.empty());

    Clock.Now += 1;
    w.MyIdle();
    EXPECT_EQ(screens.Splash(), nullptr) << "three seconds: released";
    EXPECT_EQ(TfrmAboutBox::Existing(), nullptr);
    EXPECT_TRUE(StartWindowCalls.empty()) << "the start window waits for the next idle cycle";

    QApplication::processEvents();
    ASSERT_EQ(StartWindowCalls.size(), 1u);
    EXPECT_FALSE(StartWindowCalls[0].SplashExists);
    EXPECT_TRUE(StartWindowCalls[0].MainOnScreen);
    EXPECT_EQ(StartWindowCalls[0].LoadState, 10);
    EXPECT_TRUE(screens.StartWindowDone());

    w.MyIdle();
    QApplication::processEvents();
    EXPECT_EQ(StartWindowCalls.size(), 1u) << "once per run";
    EXPECT_TRUE(Boxes.Texts.isEmpty()) << Boxes.Texts.join(QLatin1Char('|')).toStdString();
}

// A splash whose time is up by the first idle cycle (a slow start) goes at
// once, and the main window comes on the screen in the same cycle.
TEST_F(StartUpScreensTest, SplashDueAtTheFirstIdleCycleBringsTheMainWindowAtOnce)
{
    auto start = Run({}, RecordingWindows());
    ASSERT_TRUE(start->Screens().MainWindowOffScreen());
    Clock.Now += 3000;
    start->Window().MyIdle();
    EXPECT_EQ(start->Screens().Splash(), nullptr);
    EXPECT_FALSE(start->Screens().MainWindowOffScreen());
    EXPECT_TRUE(start->Window().isVisible());
    EXPECT_FALSE(start->Window().testAttribute(Qt::WA_DontShowOnScreen));
    EXPECT_TRUE(start->Window().StartUpDone());
}

// The window state read at the show survives the move from off the screen.
TEST_F(StartUpScreensTest, AMaximisedWindowComesOnTheScreenMaximised)
{
    WriteIni("[MAINFORM]\r\nState=2\r\n");
    auto start = Run({}, RecordingWindows());
    ASSERT_TRUE(start->Screens().MainWindowOffScreen());
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_FALSE(start->Screens().MainWindowOffScreen());
    EXPECT_TRUE(start->Window().isMaximized());
    EXPECT_TRUE(start->Window().isVisible());
}

TEST_F(StartUpScreensTest, SwitchedOffNeitherSplashNorStartWindow)
{
    WriteIni("[APPLICATION]\r\nShowTippsAtStartup=0\r\n");
    auto start = Run({}, RecordingWindows());
    EXPECT_EQ(start->Screens().Splash(), nullptr);
    EXPECT_FALSE(start->Screens().MainWindowOffScreen()) << "shown at once, as without splash";
    EXPECT_FALSE(start->Window().testAttribute(Qt::WA_DontShowOnScreen));
    QApplication::processEvents();
    start->Window().MyIdle();
    QApplication::processEvents();
    EXPECT_TRUE(start->Window().StartUpDone());
    EXPECT_TRUE(StartWindowCalls.empty());
    EXPECT_TRUE(start->Screens().StartWindowDone()) << "its step ran and chose not to show it";
}

TEST_F(StartUpScreensTest, WithoutASplashTheStartWindowComesAtTheFirstIdleCycle)
{
    shell::TStartScreens::TWindows windows = RecordingWindows();
    windows.CreateSplash = []() -> QWidget* { throw std::runtime_error("kein Fenster"); };
    auto start = Run({}, std::move(windows));
    EXPECT_EQ(start->Screens().Splash(), nullptr) << "a failing splash is left out";
    QApplication::processEvents();
    ASSERT_EQ(StartWindowCalls.size(), 1u);
    EXPECT_TRUE(StartWindowCalls[0].MainOnScreen);
}

// The real start window, closed with its box ticked: the next start has
// neither splash nor start window.
TEST_F(StartUpScreensTest, TickedStartWindowSwitchesTheNextStartOff)
{
    auto start = Run({}, StartScreenWindows(IniPath()));
    ASSERT_NE(start->Screens().Splash(), nullptr);
    QApplication::processEvents();
    Clock.Now += 3000;
    bool seen = false;
    WhenModalShows([&](QWidget* Modal) {
        if (auto* window = qobject_cast<TfrmStart*>(Modal)) {
            seen = true;
            window->DoNotShowAgain()->setChecked(true);
            window->CloseButton()->click();
        } else {
            Modal->close();
        }
    });
    start->Window().MyIdle();       // releases the splash
    QApplication::processEvents();  // the idle cycle with the start window
    EXPECT_TRUE(seen) << "the start window came as the modal window";
    EXPECT_FALSE(ReadShowTippsAtStartup(IniPath()));
    start.reset();

    StartWindowCalls.clear();
    auto next = Run({}, RecordingWindows());
    EXPECT_EQ(next->Screens().Splash(), nullptr);
    QApplication::processEvents();
    next->Window().MyIdle();
    EXPECT_TRUE(StartWindowCalls.empty());
}

// "Info..." while the splash is still up only releases the splash.
TEST_F(StartUpScreensTest, InfoWhileTheSplashIsUpReleasesIt)
{
    auto start = Run({}, RecordingWindows());
    QApplication::processEvents();
    ASSERT_NE(start->Screens().Splash(), nullptr);
    QWidget* opened = nullptr;
    // Should a box open after all, it is recorded and closed.
    WhenModalShows([&](QWidget* Modal) {
        opened = Modal;
        Modal->close();
    });
    start->Window().Actions()[shell::TCmd::Info]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(opened, nullptr);
    EXPECT_EQ(start->Screens().Splash(), nullptr);
    EXPECT_EQ(TfrmAboutBox::Existing(), nullptr);
}

// An idle cycle that finds the idle handler busy (a message box shown by
// the start) does nothing; the screens ask again until the splash has gone
// and the start window has had its turn.
TEST(StartScreensTest, AnIdleCycleThatFoundTheHandlerBusyIsAskedAgain)
{
    TTestClock clock;
    QTemporaryDir dir;
    std::unique_ptr<shell::TStartScreens> screens;
    int started = 0;
    shell::TStartScreens::TWindows windows;
    windows.CreateSplash = [] {
        auto* splash = new QWidget(nullptr, Qt::Tool);
        splash->resize(200, 100);
        splash->show();
        return splash;
    };
    windows.AboutWindowExists = [&] { return screens && screens->Splash(); };
    windows.RunStartWindow = [&](QWidget&) { ++started; };
    screens = std::make_unique<shell::TStartScreens>(dir.filePath(QStringLiteral("rovanta.ini")), windows, clock);
    screens->ShowSplash();
    ASSERT_TRUE(screens->SplashActivatedAt().has_value());

    QWidget main;
    bool busy = true;
    int idles = 0;
    screens->Attach(main, [&] {
        ++idles;
        if (busy)
            return;
        screens->StartWindowStep();
        screens->SplashStep();
    });
    QTimer* idle = screens->IdleTimer();
    clock.Now += 3000;
    idle->start(0);
    QApplication::processEvents();
    EXPECT_EQ(idles, 1);
    EXPECT_NE(screens->Splash(), nullptr);
    EXPECT_TRUE(idle->isActive()) << "asked again";
    EXPECT_EQ(idle->interval(), 100);

    busy = false;
    idle->start(0);
    QApplication::processEvents();
    EXPECT_EQ(screens->Splash(), nullptr);
    EXPECT_TRUE(main.isVisible()) << "shown when the splash went";
    QApplication::processEvents();
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(idle->isActive()) << "nothing is due any more";
}
