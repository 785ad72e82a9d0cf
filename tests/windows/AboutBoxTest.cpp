// The about box in its two modes: the splash that fades in, and the box of
// "Info..." with its system and application information, the clipboard
// text, the credits and the prepared mails.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "app/settings/ErrorLog.h"
#include "app/shell/Contacts.h"
#include "app/shell/SystemInfo.h"
#include "main/MainWindowFixture.h"
#include "windows/AboutBox/AboutBoxForm.h"
#include "windows/AboutBox/InfoColumns.h"
#include "windows/AboutBox/LinkLabel.h"
#include "windows/UrlRecorder.h"

namespace {

// Time moves only when a test changes Now, so the fade can be checked step by step without
// waiting.
class TTestClock : public ITickClock {
public:
    uint64_t Now = 50000;
    uint64_t TickCount() const override { return Now; }
};

class AboutBoxTest : public ::testing::Test {
protected:
    TTestClock Clock;
    // Boxes receive the addresses of Version and Clock. As members of the fixture both outlive the
    // boxes, which are locals of the tests.
    shell::TVersionResource Version = shell::ProgramVersion();

    void SetUp() override { QCoreApplication::setApplicationName(QStringLiteral("Rovanta")); }

    // The system information is read below a fixture folder, so the expected values are the same
    // on every machine. V may be null, which stands for a program without version data.
    TfrmAboutBox::TSources Sources(const shell::TVersionResource* V)
    {
        return {V, QStringLiteral(ROVANTA_FIXTURES "/sysinfo/debian"), QStringLiteral("/home/radler/.config/Rovanta"),
                &Clock};
    }
    std::unique_ptr<TfrmAboutBox> Box(int Mode) { return Box(Mode, &Version); }
    std::unique_ptr<TfrmAboutBox> Box(int Mode, const shell::TVersionResource* V)
    {
        auto box = std::make_unique<TfrmAboutBox>(nullptr, Sources(V));
        // The constructor leaves the mode at amNone; the layout for the splash or the about box
        // comes only with this call.
        box->SetMode(Mode);
        return box;
    }
};

}  // namespace

TEST_F(AboutBoxTest, SplashShowsProductVersionAndBuildOnly)
{
    auto box = Box(TfrmAboutBox::amSplash);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("\"Rovanta\" wird gestartet..."));
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(box->ProductName()->text(), QStringLiteral("Rovanta"));
    EXPECT_EQ(box->AuthorLabel()->text(), QStringLiteral("Autor: ") + shell::AuthorName());
    EXPECT_EQ(box->VersionLabel()->text(),
              QStringLiteral("Version: %1.%2").arg(Version.Major).arg(Version.Minor));
    EXPECT_EQ(box->BuildLabel()->text(), QStringLiteral("(build: %1.%2)").arg(Version.Release).arg(Version.Build));
    // Child widgets report isVisible() as false until their window is shown, so without this call
    // the checks for hidden widgets would prove nothing.
    box->show();
    for (QWidget* hidden : {static_cast<QWidget*>(box->CopyButton()), static_cast<QWidget*>(box->CreditsButton()),
                            static_cast<QWidget*>(box->OkButton()), static_cast<QWidget*>(box->EmailButton()),
                            static_cast<QWidget*>(box->SysAppPanel())})
        EXPECT_FALSE(hidden->isVisible()) << hidden->metaObject()->className();
    EXPECT_TRUE(box->InitCaption()->isVisible());
    // The product panel ends at 9 + 200; separator 10 pixels below it (219),
    // the web line moved up as far (390 - 163 = 227), the mail line stays.
    EXPECT_EQ(box->Separator()->y(), 219);
    EXPECT_EQ(box->WebLink()->y(), 227);
    EXPECT_EQ(box->MailLink()->y(), 404);
    // bottom() is the last pixel row inside the link, so + 1 gives the first row below it. The
    // window ends 30 - 26 = 4 pixels further down.
    EXPECT_EQ(box->height(), box->WebLink()->geometry().bottom() + 1 + 30 - 26);
    EXPECT_TRUE(box->WebLink()->isVisible());
    SaveShot(*box, QStringLiteral("splash.png"));
}

TEST_F(AboutBoxTest, SplashFadesInWithTheClock)
{
    auto box = Box(TfrmAboutBox::amSplash);
    EXPECT_DOUBLE_EQ(box->windowOpacity(), 0.0) << "invisible until shown";
    box->show();
    // The first 41 steps do not wait for the clock: 41 * 3 = 123 of 255. The tolerance of 0.003 is
    // less than one level (1 / 255 = 0.0039), so a value one level off fails.
    EXPECT_NEAR(box->windowOpacity(), 123 / 255.0, 0.003) << "41 steps of 3 at once";
    EXPECT_TRUE(box->CreditsTimer()->isActive());
    // A step lasts 16 ms: 160 / 16 = 10 steps, and 123 + 10 * 3 = 153. The tick is called directly
    // instead of waiting for the timer.
    Clock.Now += 160;  // ten more steps: 153
    box->CreditsTick();
    EXPECT_NEAR(box->windowOpacity(), 153 / 255.0, 0.003);
    // Counted from the start, 160 + 528 = 688 ms are 43 steps: 123 + 43 * 3 = 252. That is above
    // 251, the limit from which the window becomes opaque and the timer stops.
    Clock.Now += 528;  // 688 ms: above 251, so fully opaque
    box->CreditsTick();
    EXPECT_DOUBLE_EQ(box->windowOpacity(), 1.0);
    EXPECT_FALSE(box->CreditsTimer()->isActive()) << "the fade is done";
}

TEST_F(AboutBoxTest, ModesAreSetOnce)
{
    auto box = std::make_unique<TfrmAboutBox>(nullptr, Sources(&Version));
    EXPECT_EQ(box->Mode(), TfrmAboutBox::amNone);
    box->SetMode(TfrmAboutBox::amSplash);
    // The first call moves the parts of the window. A second run of the same layout code would
    // move them again, as the web line's place is worked out by a shift.
    ASSERT_EQ(box->Separator()->y(), 219);
    box->SetMode(TfrmAboutBox::amSplash);
    EXPECT_EQ(box->Separator()->y(), 219) << "the same mode again moves nothing";
    EXPECT_EQ(box->WebLink()->y(), 227);

    auto about = Box(TfrmAboutBox::amAbout);
    about->show();
    // The open credits change the height. If setting the mode again ran the layout anew, the
    // height would fall back to the 449 pixels of the plain box.
    about->ToggleCredits();
    about->SetMode(TfrmAboutBox::amAbout);
    EXPECT_EQ(about->height(), TfrmAboutBox::CreditsHeight()) << "setting the mode again keeps the credits";
    EXPECT_DOUBLE_EQ(about->windowOpacity(), 1.0);
    EXPECT_FALSE(about->InitCaption()->isVisible());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Info über \"Rovanta\""));
}

TEST_F(AboutBoxTest, AboutModeListsSystemAndApplication)
{
    auto box = Box(TfrmAboutBox::amAbout);
    box->show();
    EXPECT_EQ(box->height(), 475 - 26);
    EXPECT_TRUE(box->CopyButton()->isVisible());
    EXPECT_TRUE(box->OkButton()->isVisible());
    // Position is compared because a widget outside its window's area can still report isVisible()
    // as true.
    EXPECT_GE(box->EmailButton()->y(), box->height()) << "below the window until the credits show";
    EXPECT_GE(box->CreditsPanel()->y(), box->height());
    const TInfoColumns* sys = box->SystemColumns();
    EXPECT_EQ(sys->Captions(), shell::SystemInfoCaptions());
    // Stops the test here if the columns differ in length, since the values are then read by
    // index.
    ASSERT_EQ(sys->Values().size(), sys->Captions().size());
    EXPECT_EQ(sys->Values()[0], QStringLiteral("Debian GNU/Linux 12 (bookworm)")) << "read below the given root";
    EXPECT_EQ(sys->Values()[2], QStringLiteral("16000000 kByte"));
    // This is the settings folder handed in by Sources(), not one looked up on the machine.
    EXPECT_EQ(sys->Values()[12], QStringLiteral("/home/radler/.config/Rovanta"));
    const QStringList app = box->AppColumns()->Values();
    EXPECT_TRUE(app.contains(QStringLiteral("Rovanta")));
    EXPECT_EQ(box->AppColumns()->Captions().back(), QStringLiteral("Dateityp:"));
    // Long values would wrap into more lines than their captions: the value
    // column grows in steps of 10 until they do not or it is beyond 249.
    const QLabel* values = sys->ValueColumn();
    EXPECT_TRUE(sys->WrappedLines(values->width()) <= sys->Captions().size() || values->width() > 249)
        << values->width();
    // Together with the check above, this shows that the column stopped at the first width that
    // was enough, and that it had to grow at least once.
    EXPECT_GT(sys->WrappedLines(values->width() - 10), sys->Captions().size()) << "one step less would wrap";
    // The last step can start at 249 at most, which gives 249 + 10 = 259.
    EXPECT_LE(values->width(), 259);
    EXPECT_GE(sys->CaptionColumn()->width(), 113);
    EXPECT_FALSE(box->FlagLabel(shell::mfPatched)->isVisible());
    // The expected state comes from the program's own flags, so the test holds for pre-release
    // builds and others alike.
    EXPECT_EQ(box->FlagLabel(shell::mfPreRelease)->isVisible(), bool(Version.Flags & shell::mfPreRelease));
    SaveShot(*box, QStringLiteral("about.png"));
}

TEST_F(AboutBoxTest, ClicksIntoTheTablesFocusTheCopyButtonAndIntoTheCreditsTheirPanel)
{
    auto box = Box(TfrmAboutBox::amAbout);
    box->show();
    box->ToggleCredits();
    // Sends only the press, as the focus has to move on that alone.
    auto click = [](QWidget* W) {
        const QPoint p(3, 3);
        QMouseEvent press(QEvent::MouseButtonPress, p, W->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(W, &press);
    };
    box->OkButton()->setFocus();
    click(box->SystemColumns()->ValueColumn());
    EXPECT_EQ(box->focusWidget(), box->CopyButton());
    // The focus is moved away again; otherwise it would still be on the copy button from the first
    // click and the next check could not fail.
    box->OkButton()->setFocus();
    click(box->AppColumns()->CaptionColumn());
    EXPECT_EQ(box->focusWidget(), box->CopyButton());
    click(box->CreditsText());
    EXPECT_EQ(box->focusWidget(), box->CreditsPanel());
}

TEST_F(AboutBoxTest, WithoutVersionDataOneLineAndTheLabelsUnchanged)
{
    auto box = Box(TfrmAboutBox::amAbout, nullptr);
    EXPECT_EQ(box->AppColumns()->Values(), QStringList({"<no file info>"}));
    // Both labels keep their initial text, so the build label even lacks its closing bracket.
    EXPECT_EQ(box->VersionLabel()->text(), QStringLiteral("Version: "));
    EXPECT_EQ(box->BuildLabel()->text(), QStringLiteral("(build: "));
}

TEST_F(AboutBoxTest, FlagsShowTheirRedLabels)
{
    // A copy, so that only the flags differ from the real version data. It is declared before the
    // box, which gets its address, and so outlives it.
    shell::TVersionResource v = Version;
    v.Flags = shell::mfPatched | shell::mfSpecialBuild;
    auto box = Box(TfrmAboutBox::amAbout, &v);
    box->show();
    EXPECT_TRUE(box->FlagLabel(shell::mfPatched)->isVisible());
    EXPECT_TRUE(box->FlagLabel(shell::mfSpecialBuild)->isVisible());
    EXPECT_FALSE(box->FlagLabel(shell::mfPreRelease)->isVisible());
    EXPECT_FALSE(box->FlagLabel(shell::mfDebug)->isVisible());
    EXPECT_FALSE(box->FlagLabel(shell::mfPrivateBuild)->isVisible());
}

TEST_F(AboutBoxTest, CopiesBothTablesAndSaysSoForAMoment)
{
    auto box = Box(TfrmAboutBox::amAbout);
    box->show();
    // Text left from before must not be taken for the copied text.
    QApplication::clipboard()->clear();
    box->CopyButton()->click();
    const QString text = QApplication::clipboard()->text();
    EXPECT_EQ(text, shell::InfoClipboardText(box->SystemColumns()->Captions(), box->SystemColumns()->Values(),
                                             box->AppColumns()->Captions(), box->AppColumns()->Values()));
    EXPECT_TRUE(text.startsWith(QStringLiteral("SYSTEM-INFORMATIONEN\r\n\r\nBetriebssystem:")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n\r\n\r\nAPPLIKATIONS-INFORMATIONEN\r\n\r\n")));
    EXPECT_EQ(box->CopyButton()->text(), QStringLiteral("Informationen erfolgreich kopiert!"));
    EXPECT_FALSE(box->isEnabled()) << "the window waits while the notice shows";
    // Has to be checked before the next line, because start(0) replaces the interval.
    EXPECT_EQ(box->CopiedTimer()->interval(), 700);
    // Lets the notice run out at once: the timeout is due as soon as events are processed, without
    // a wait of 700 ms.
    box->CopiedTimer()->start(0);
    QApplication::processEvents();
    EXPECT_EQ(box->CopyButton()->text(), QStringLiteral("System- und Applikationsinfo in Zwischenablage"));
    EXPECT_TRUE(box->isEnabled());
}

TEST_F(AboutBoxTest, CreditsScrollAndSwitchOffAgain)
{
    auto box = Box(TfrmAboutBox::amAbout);
    box->show();
    box->CreditsButton()->click();
    EXPECT_EQ(box->CreditsButton()->text(), QStringLiteral("Credits aus!"));
    EXPECT_EQ(box->height(), 600) << "the bottom of the credits panel";
    EXPECT_LE(box->EmailButton()->geometry().bottom(), box->height());
    EXPECT_EQ(box->CreditsText()->y(), 140);
    EXPECT_TRUE(box->CreditsTimer()->isActive());
    EXPECT_EQ(box->CreditsTimer()->interval(), 100);
    // Each tick lifts the text by one pixel, from 140 to 139; at one tick per 100 ms that is about
    // 10 pixels a second.
    box->CreditsTick();
    EXPECT_EQ(box->CreditsText()->y(), 139);
    box->CreditsText()->move(box->CreditsText()->x(), 8);
    SaveShot(*box, QStringLiteral("about-credits.png"));
    // Once it has left the panel (top + height = 0) it comes in from below.
    box->CreditsText()->move(box->CreditsText()->x(), 1 - box->CreditsText()->height());
    box->CreditsTick();
    EXPECT_EQ(box->CreditsText()->y(), 145);

    box->CreditsButton()->click();
    EXPECT_EQ(box->CreditsButton()->text(), QStringLiteral("Credits..."));
    EXPECT_EQ(box->height(), 475 - 26);
    EXPECT_FALSE(box->CreditsTimer()->isActive());
}

TEST_F(AboutBoxTest, MailsAndTheWebPageGoToTheDesktop)
{
    // Must exist before the first click, as it collects the addresses that would otherwise go to
    // the desktop.
    TUrlRecorder desktop;
    auto box = Box(TfrmAboutBox::amAbout);
    box->show();
    box->ToggleCredits();
    box->EmailButton()->click();
    ASSERT_EQ(desktop.Urls.size(), 1);
    const QUrl mail = desktop.Urls[0];
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(mail.path(), shell::MailAddress());
    EXPECT_EQ(MailQueryItem(mail, QStringLiteral("subject")), QStringLiteral("Frage zu Rovanta"));
    EXPECT_EQ(MailQueryItem(mail, QStringLiteral("Body")),
              QStringLiteral("<Hier Systeminformationen aus Zwischenablage einfügen>"));

    // The order of the links decides the indices below: 0 is the mail of the button, 1 the mail
    // link, 2 the web link.
    for (TLinkLabel* link : {box->MailLink(), box->WebLink()}) {
        const QPoint inside(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, inside, link->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // A release reports the buttons still held after it, hence NoButton, while the button that
        // changed is the left one.
        QMouseEvent release(QEvent::MouseButtonRelease, inside, link->mapToGlobal(inside), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(link, &press);
        QApplication::sendEvent(link, &release);
    }
    ASSERT_EQ(desktop.Urls.size(), 3);
    EXPECT_EQ(MailQueryItem(desktop.Urls[1], QStringLiteral("subject")),
              QStringLiteral("Frage, Meinung, Anmerkung zu Rovanta"));
    EXPECT_EQ(desktop.Urls[2], QUrl(shell::WebAddress()));
    EXPECT_TRUE(box->WebLink()->text().startsWith(QStringLiteral("visit us:")));
    EXPECT_TRUE(box->MailLink()->text().startsWith(QStringLiteral("mailto:")));
}

TEST_F(AboutBoxTest, ClosingByAnyMeansEndsWithOk)
{
    auto box = Box(TfrmAboutBox::amAbout);
    // exec() returns only when the box is closed, so the call has to be queued beforehand; it runs
    // once the box's event loop does. A plain QDialog would end with Rejected here.
    QTimer::singleShot(0, box.get(), [&] { box->reject(); });
    EXPECT_EQ(box->exec(), QDialog::Accepted);
}

TEST_F(AboutBoxTest, ThereIsOneAboutWindowAtATime)
{
    // Also shows that the boxes of earlier tests have left nothing behind.
    EXPECT_EQ(TfrmAboutBox::Existing(), nullptr);
    {
        auto box = Box(TfrmAboutBox::amSplash);
        EXPECT_EQ(TfrmAboutBox::Existing(), box.get());
    }
    // The box was destroyed at the end of the block, and the pointer to it must be gone with it,
    // or the next caller would use a deleted window.
    EXPECT_EQ(TfrmAboutBox::Existing(), nullptr);
}
