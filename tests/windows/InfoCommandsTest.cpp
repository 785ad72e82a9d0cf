// The "&Hilfe" menu's windows in the real main window: "Info..." opens the
// about box modally in its about mode, "Spenden" the donation window with
// its prepared mail.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "app/shell/Contacts.h"
#include "app/shell/WindowHost.h"
#include "main/MainWindowFixture.h"
#include "windows/AboutBox/AboutBoxForm.h"
#include "windows/AboutBox/InfoColumns.h"
#include "windows/Donation/DonateForm.h"
#include "windows/UrlRecorder.h"

namespace {

// Runs two menu commands through the real main window, fetching each action by its TCmd and first
// checking that it hangs in the "&Hilfe" menu. The about box is modal, so it is inspected from a
// callback that runs while trigger() is still blocked. The donation window leaves the caller
// running, so it is found through the window host after trigger() returns.
class InfoCommandsTest : public TMainWindowTest {
protected:
    void SetUp() override
    {
        TMainWindowTest::SetUp();
        // The donation test expects this name at the end of its mail subject.
        QCoreApplication::setApplicationName(QStringLiteral("Rovanta"));
    }
};

// Compares the whole title, ampersand included, and gives nullptr when no menu bar entry matches.
QMenu* HelpMenu(TfrmMain& W)
{
    for (QAction* a : W.menuBar()->actions())
        if (a->text() == QStringLiteral("&Hilfe"))
            return a->menu();
    return nullptr;
}

}  // namespace

TEST_F(InfoCommandsTest, InfoOpensTheAboutBoxModallyAndReleasesIt)
{
    auto w = Start({Tour(QStringLiteral("Runde"), 300, 2, "Muster")});
    QAction* info = w->Actions()[shell::TCmd::Info];
    ASSERT_TRUE(HelpMenu(*w)->actions().contains(info));
    int mode = -1;
    QStringList systemLines;
    // Queued before trigger(), which returns only after the box has closed. The click on OK ends
    // that wait. If no about box is active, systemLines stays empty and the check for 21 captions
    // fails.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<TfrmAboutBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        mode = box->Mode();
        systemLines = box->SystemColumns()->Captions();
        box->grab().save(ScreenshotPath(QStringLiteral("about-over-main.png")));
        box->OkButton()->click();
    });
    info->trigger();
    EXPECT_EQ(mode, TfrmAboutBox::amAbout);
    EXPECT_EQ(systemLines.size(), 21);
    EXPECT_EQ(TfrmAboutBox::Existing(), nullptr) << "released after it closed";
    EXPECT_TRUE(info->isEnabled());
}

TEST_F(InfoCommandsTest, DonationWindowAsksAndPreparesAMail)
{
    auto w = Start({});
    QAction* donate = w->Actions()[shell::TCmd::Donate];
    ASSERT_TRUE(HelpMenu(*w)->actions().contains(donate));
    EXPECT_EQ(donate->text(), QStringLiteral("Spenden"));
    donate->trigger();
    auto* window = qobject_cast<TfrmDonate*>(w->Windows().WindowOf(shell::CommandWindowId(shell::TCmd::Donate)));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Request()->text().contains(QStringLiteral("freiwillige Spende")));
    EXPECT_EQ(window->MailButton()->text(), QStringLiteral("EMail senden..."));

    donate->trigger();
    EXPECT_EQ(w->findChildren<TfrmDonate*>().size(), 1) << "a second click raises the open window";

    // Has to exist before the click, so that the mail address opened by it lands in Urls.
    TUrlRecorder desktop;
    window->MailButton()->click();
    ASSERT_EQ(desktop.Urls.size(), 1);
    EXPECT_EQ(desktop.Urls[0].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(desktop.Urls[0].path(), shell::MailAddress());
    EXPECT_EQ(MailQueryItem(desktop.Urls[0], QStringLiteral("subject")), QStringLiteral("Spende für Rovanta"));
    QApplication::processEvents();
    window->grab().save(ScreenshotPath(QStringLiteral("donation.png")));

    // Turns null when the window is destroyed, where the plain pointer would dangle.
    QPointer<TfrmDonate> closing = window;
    window->CloseButton()->click();
    QApplication::processEvents();
    // processEvents() alone does not carry out deleteLater() requests posted at this level, so
    // they are delivered explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull()) << "released when closed";
    EXPECT_FALSE(w->Windows().IsOpen(shell::TCmd::Donate));
}
