// The start window: banner, the two pages of release notes, the check box
// that switches the start-up screens off, and its place over the main
// window.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include "app/settings/Options.h"
#include "main/MainWindowFixture.h"
#include "windows/StartWindow/StartForm.h"

namespace {

// Each test gets a temporary directory of its own, so the ini file does not exist until the test
// or the window writes it, and nothing carries over to the next test.
class StartWindowTest : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString Ini() const { return Dir.filePath(QStringLiteral("rovanta.ini")); }
    // A file that cannot be opened reads as empty, so a comparison with non-empty bytes also fails
    // when the ini file is absent.
    QByteArray IniBytes() const
    {
        QFile f(Ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

TEST_F(StartWindowTest, BannerAndTwoPagesOfReleaseNotes)
{
    TfrmStart start(Ini(), nullptr);
    EXPECT_EQ(start.windowTitle(), QStringLiteral("Wussten Sie schon..."));
    EXPECT_EQ(start.size(), QSize(402, 273));
    ASSERT_EQ(start.Pages()->count(), 2);
    EXPECT_EQ(start.Pages()->tabText(0), QStringLiteral("   Das ist neu!   "));
    // In a tab label Qt takes a single "&" as the mark of a shortcut key; the doubled one shows as
    // one "&" on screen.
    EXPECT_EQ(start.Pages()->tabText(1), QStringLiteral("   bugfixes && infos"));
    EXPECT_EQ(start.Pages()->currentIndex(), 0);
    for (QTextEdit* notes : {start.News(), start.Fixes()}) {
        EXPECT_TRUE(notes->isReadOnly());
        const QStringList lines = notes->toPlainText().split(QLatin1Char('\n'));
        EXPECT_GE(lines.size(), 5);
        // An empty line fails too, so the notes may not end in a line break.
        for (const QString& line : lines)
            EXPECT_TRUE(line.startsWith(QStringLiteral("- "))) << line.toStdString();
        EXPECT_EQ(notes->palette().color(QPalette::Base), QColor(252, 204, 114));
    }
    EXPECT_EQ(start.DoNotShowAgain()->text(), QStringLiteral("Dieses Dialogfeld beim Start nicht mehr anzeigen."));
    EXPECT_FALSE(start.DoNotShowAgain()->isChecked());
    EXPECT_EQ(start.CloseButton()->text(), QStringLiteral("Schließen"));
    EXPECT_TRUE(start.CloseButton()->isDefault());
    EXPECT_EQ(start.CloseButton()->size(), QSize(92, 22));

    start.show();
    SaveShot(start, QStringLiteral("start-news.png"));
    start.Pages()->setCurrentIndex(1);
    SaveShot(start, QStringLiteral("start-fixes.png"));
}

TEST_F(StartWindowTest, BannerCarriesTheNameOverTheGradient)
{
    TfrmStart start(Ini(), nullptr);
    const QImage banner = start.DrawBanner();
    // Asserted, because the loops below read pixels up to column 396 and need an image of this
    // size.
    ASSERT_EQ(banner.size(), QSize(397, 69));
    // Column 0 between the two bands of "news" is the gradient's first step.
    EXPECT_EQ(banner.pixel(0, 34) & 0xFFFFFF, qRgb(89, 89, 253) & 0xFFFFFF);
    // Black pixels of "Rovanta" around the middle, none at the left edge.
    int dark = 0;
    // Each comparison adds 0 or 1, so this counts the dark ones among 30 x 140 = 4200 pixels.
    for (int y = 20; y < 50; ++y)
        for (int x = 130; x < 270; ++x)
            dark += qGray(banner.pixel(x, y)) < 60;
    EXPECT_GT(dark, 100);
    // Blue "news" along the top edge.
    int blue = 0;
    for (int x = 0; x < 397; ++x)
        for (int y = 0; y < 12; ++y) {
            const QColor c = banner.pixelColor(x, y);
            blue += c.blue() > 180 && c.red() < 90 && c.green() < 90;
        }
    EXPECT_GT(blue, 50);
}

TEST_F(StartWindowTest, TickedBoxSwitchesTheStartScreensOffHoweverTheWindowCloses)
{
    for (const bool byButton : {true, false}) {
        // The first round leaves a file with the value 0; without the removal the second round
        // would pass even if the system box wrote nothing.
        QFile::remove(Ini());
        TfrmStart start(Ini(), nullptr);
        start.show();
        start.DoNotShowAgain()->setChecked(true);
        if (byButton)
            start.CloseButton()->click();
        else
            start.close();  // the system box
        EXPECT_FALSE(start.isVisible());
        EXPECT_FALSE(ReadShowTippsAtStartup(Ini())) << (byButton ? "button" : "system box");
        // The raw bytes show that the value really stands in the file, whatever the reading
        // function answers for a missing one.
        EXPECT_TRUE(IniBytes().contains("ShowTippsAtStartup=0"));
    }
}

TEST_F(StartWindowTest, UntickedBoxWritesNothing)
{
    {
        // The inner block destroys the window before the check, so a write from its destructor
        // would be noticed as well.
        TfrmStart start(Ini(), nullptr);
        start.show();
        start.CloseButton()->click();
    }
    EXPECT_FALSE(QFile::exists(Ini())) << "no file was made";
    // The hand-written comment and the line ends give away a rewrite of the file even if the value
    // stays 1.
    const QByteArray before = "[APPLICATION]\r\nShowTippsAtStartup=1\r\n; von Hand\r\n";
    {
        // Opened without QIODevice::Text, so the "\r\n" goes out unchanged; the block closes the
        // file before the window is made.
        QFile f(Ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    TfrmStart start(Ini(), nullptr);
    start.show();
    start.close();
    EXPECT_EQ(IniBytes(), before);
}

TEST_F(StartWindowTest, CloseButtonEndsTheModalWindowWithOk)
{
    TfrmStart start(Ini(), nullptr);
    // exec() blocks until the dialog ends, so the click has to be queued beforehand; it runs once
    // the dialog's event loop turns.
    QTimer::singleShot(0, &start, [&] { start.CloseButton()->click(); });
    EXPECT_EQ(start.exec(), QDialog::Accepted);
}

TEST_F(StartWindowTest, CentredOverTheMainWindowAndKeptOnTheScreen)
{
    QWidget main;
    main.setGeometry(40, 30, 600, 420);
    main.show();
    TfrmStart start(Ini(), &main);
    start.CentreOver(main);
    const QPoint client = main.mapToGlobal(QPoint(0, 0));
    const QRect frame = start.frameGeometry();
    // (600 - width) div 2 and (420 - height) div 2 into the client area.
    EXPECT_EQ(frame.left(), client.x() + (600 - frame.width()) / 2);
    EXPECT_EQ(frame.top(), client.y() + (420 - frame.height()) / 2);

    // A main window at the bottom right corner of the screen: the start
    // window ends at the screen's edges.
    const QRect screen = main.screen()->geometry();
    // Merely centred, a 402 x 273 window would start 99 px right of the main window's left edge
    // and end about 200 px beyond the screen, so this position forces the correction on both axes.
    main.setGeometry(screen.right() - 300, screen.bottom() - 200, 600, 420);
    start.CentreOver(main);
    EXPECT_EQ(start.frameGeometry().right(), screen.right());
    EXPECT_EQ(start.frameGeometry().bottom(), screen.bottom());
}
