// The painter, the hint window and the panel with real fonts: where pixels
// land, how large the windows become, and pictures of typical hints (written
// for a look, see ScreenshotPath).
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include "MarkupTestSupport.h"
#include "markup/MarkupFonts.h"
#include "markup/MarkupPainter.h"
#include "markup/QtTextMetrics.h"
#include "support/Screenshots.h"
#include "markup/widgets/MyHintWindow.h"
#include "markup/widgets/PanelHint.h"

using namespace markuptest;

namespace {

// Compares drawn pixels, widget geometry and recorded text runs with values worked out from font
// metrics. Expected sizes come from QFontMetrics on fonts built by Stand, so the exact checks hold
// for whichever family MarkupFontFamily returns. The painting test goes the whole way from markup
// through renderer and painter to an image, while the window and panel tests drive the widgets
// through their public calls. The last test renders the shared hint texts, measures their
// background with ShareOf and saves the images in the folder taken from ScreenshotPath.
QString PictureDir() { return QFileInfo(ScreenshotPath(QStringLiteral("x.png"))).absolutePath(); }

// Share of the image's pixels that have exactly this colour.
double ShareOf(const QImage& img, const QColor& colour) {
    // The comparison adds 0 or 1 per pixel. Both sides go through QColor::rgb(), which reports
    // full opacity, so alpha plays no part. The image must not be empty, as the quotient would
    // then be 0/0.
    long n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += QColor(img.pixel(x, y)).rgb() == colour.rgb();
    return double(n) / (img.width() * img.height());
}

QFont Stand(const char* windowsName, int size, bool bold = false) {
    // The size is in points, and the family goes through MarkupFontFamily so that measured widths
    // match the font the widgets draw with.
    QFont f(MarkupFontFamily(QString::fromLatin1(windowsName)), size);
    f.setBold(bold);
    return f;
}

// P0090 puts the values in one column at x = 90, however wide the label before it is.
const QString kRiderHint = QString::fromUtf8(
    "~Z07~B~CF00B30000Zusatzangaben über Müller, Hans~ \r\n"
    "~Z07~CF005B00B7Geburtsdatum:~ ~Z07~P009012.05.1961\r\n"
    "~CF005B00B7Ruhepuls:~ ~Z07~P009055 bpm\r\n"
    "~CF005B00B7Maximalpuls:~ ~Z07~P0090185 bpm\r\n"
    "~CF005B00B7Fahrergewicht:~ ~Z07~P009078,5 kg\r\n"
    "~CF005B00B7Materialgewicht:~ ~Z07~P009011,2 kg\r\n"
    "~CF005B00B7Material:~ ~Z07~P0090Rennrad Stahlrahmen\r\n"
    "~CF005B00B7Verein:~ ~Z07~P0090RV Höhenflug e.V.");

// A colour code takes exactly eight hex digits, so in CF00FF0E0E50% the visible text begins at
// "50%". Splitting a literal after the code changes nothing in the string.
const QString kZoneHint = QString::fromUtf8(
    "~Z07~B~CF00B30000Pulsbereiche~ \r\n"
    "~Z07~CF00FF0E0E50% -  60%~P0060~BKB~. ~P0090(Gesundheitszone)~ \r\n"
    "~Z07~CF00688202" "60% -  75%~P0060~BGA1~. ~P0090(Fettverbrennungszone)~ \r\n"
    "~Z07~CF0000AE00" "75% -  80%~P0060~BGA2~. ~P0090(aerobe Zone)~ \r\n"
    "~Z07~CF000080FF" "80% -  90%~P0060~BEB~. ~P0090(an. Schwellenzone)~ \r\n"
    "~Z07~CF001919FF" "90% - 100%~P0060~BSB~. ~P0090(Warnzone)~ \r\n"
    "\r\n"
    "~Z07~CF00FF0000~UTipp:~ \r\n"
    "~Z07- Mit ~BStrg~. + Mausrad ändert sich die ~BBreite~. der Torte.");

const QString kCategoryHint = QString::fromUtf8(
    "~Z07~B~CF00B30000Bergkategorien~ \r\n"
    "~Z07~CF00FF0000~UAktion:~. Sucht alle Anstiege und teilt ihnen eine Bergkategoriewertung zu~Z12\r\n"
    "~Z07~K~UFestlegung der Bergkategorien:~.\r\n"
    "~CF005B00B7Ehrenkategorie (HC): ~CF00C08000~P0100franz. \"~BHors Catégorie~.\" - \"Hors\" heißt soviel wie "
    "\"außerhalb\"\r\n"
    "~P0100~K~B1000 hm~. mit mindestens ~B7 %~. Steigung\r\n"
    "~CF005B00B7Kategorie 1:~P0100~KAnstieg mit ~B10 km~. und mehr, ~Bmindestens 7 %~. Steigung\r\n"
    "~P0100Anstieg mit ~B7 .. 10 km~., ~Bmehr~. als ~B7 %~. Steigung\r\n"
    "~CF005B00B7Kategorie 4:~P0100~Kca. ~B2 km~. langer Anstieg mit ~B5 %~. Steigung\r\n"
    "~P0100Kurzer Stich mit ca. ~B0,5 km~. mit ~Bmaximal 12 %~. Steigung ");

}  // namespace

TEST(MarkupPainting, SegmentsStartAtTheMarginAndAtTheTab) {
    // Fonts and their metrics need a running Qt application object, so this comes before any of
    // them.
    EnsureApp();
    QImage img(200, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    TQtTextMetrics metrics(&img);
    TMarkupDefaults d;
    d.Font = TMarkupFont{QStringLiteral("Tahoma"), 20, Qt::black, 0};
    d.Background = Qt::white;
    TMarkupRenderer r(HintWindowDialect(), metrics, d);
    // Red bold "Rot", then "Blau" in blue on yellow at x = 80.
    const auto lines = r.DrawText(QStringLiteral("~R~BRot~ ~P0080~CB0000FFFF~HBlau~ "));
    QPainter p(&img);
    PaintMarkup(p, lines);
    p.end();

    // The start values lie outside the image on the far side. If no red or blue is found, redLeft
    // and blueLeft stay at 200 and fail their upper bounds below.
    int redLeft = img.width(), redRight = -1, redTop = img.height(), blueLeft = img.width();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c(img.pixel(x, y));
            // The limits leave out antialiased edges: red half mixed with white is about (255,
            // 128, 128) and is not counted. Yellow fails on its green part, black on its red part.
            if (c.red() > 180 && c.green() < 110 && c.blue() < 110) {
                redLeft = std::min(redLeft, x);
                redRight = std::max(redRight, x);
                redTop = std::min(redTop, y);
            }
            if (c.blue() > 180 && c.red() < 110 && c.green() < 110) blueLeft = std::min(blueLeft, x);
        }
    // The glyph "R" may start a few pixels right of its cell.
    EXPECT_GE(redLeft, 2);
    EXPECT_LE(redLeft, 5);
    EXPECT_GE(redTop, 1);
    // "Rot" has to end before the tab for the position 80 of "Blau" to be free of overlap.
    EXPECT_LT(redRight, 80);
    EXPECT_GE(blueLeft, 80);
    EXPECT_LE(blueLeft, 83);
    // The yellow cell of "Blau" starts exactly at (80, 1).
    EXPECT_EQ(QColor(img.pixel(80, 1)), QColor(Qt::yellow));
    // The neighbours to the left and above are still white, which fixes the cell's corner to the
    // pixel.
    EXPECT_EQ(QColor(img.pixel(79, 1)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(80, 0)), QColor(Qt::white));
}

TEST(MyHintWindow, TakesTheSizeOfTheDrawnText) {
    EnsureApp();
    TMyHintWindow w;
    w.ActivateHint(QRect(50, 60, 1, 1), QStringLiteral("~Z10~BTitel~ \r\nZeile eins"));
    const QFontMetrics title(Stand("Tahoma", 10, true));
    const QFontMetrics body(Stand("Tahoma", 8));
    // Text starts 2 pixels from the left edge, and the wider line decides. The title may win
    // despite being shorter, since it is larger and bold.
    const int widest = std::max(2 + title.horizontalAdvance(QStringLiteral("Titel")),
                                2 + body.horizontalAdvance(QStringLiteral("Zeile eins")));
    // The title line ends with a reset, so both lines are 8 pt high; 4 pixels
    // below the last one for its descenders and the frame.
    EXPECT_EQ(w.geometry(), QRect(50, 60, widest + 4, 1 + 2 * body.height() + 4));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
}

TEST(MyHintWindow, StaysOnTheScreen) {
    EnsureApp();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    TMyHintWindow w;
    // QRect::right() is the last column inside, so on a screen 1920 wide it is 1919 and the hint
    // is wanted at 1909. The text needs more than the 11 columns left, so the window has to shift
    // left while its top stays.
    w.ActivateHint(QRect(screen.right() - 10, screen.top() + 20, 0, 0),
                   QString::fromUtf8("Ein etwas längerer Hinweistext"));
    EXPECT_EQ(w.geometry().right(), screen.right());
    EXPECT_EQ(w.geometry().top(), screen.top() + 20);
}

TEST(PanelHint, AddTextCountsLinesAndRestoresColourAndStyle) {
    EnsureApp();
    QWidget parent;
    parent.resize(400, 300);
    // The panel is declared after its parent and so destroyed first; otherwise the parent would
    // delete an object on the stack.
    TPanelHint panel(&parent);
    // The parent is never shown, so isVisible() would be false in any case; isVisibleTo tests the
    // panel's own hidden state.
    EXPECT_FALSE(panel.isVisibleTo(&parent));
    EXPECT_EQ(panel.size(), QSize(10, 10));
    EXPECT_EQ(panel.Color(), QColor(242, 225, 13));

    panel.resize(128, 100);
    EXPECT_EQ(panel.AddText(QStringLiteral("Fadenkreuz:"), QColor(255, 255, 0), fsBold), 1);
    // The result is the total number of lines so far: one from before plus three here, the blank
    // one included.
    EXPECT_EQ(panel.AddText(QStringLiteral("123 hm / 4,56 km\r\n\r\ndY: +12 hm")), 4);
    const int h = QFontMetrics(Stand("Tahoma", 7)).height();
    const auto& lines = panel.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(Describe(lines[0]),
              (std::vector<std::string>{"3 'Fadenkreuz:' Tahoma 7 B #ffff00/#f2e10d"}));
    const std::string text = panel.palette().color(QPalette::WindowText).name().toStdString();
    EXPECT_EQ(Describe(lines[1]),
              (std::vector<std::string>{"3 '123 hm / 4,56 km' Tahoma 7 - " + text + "/#f2e10d"}));
    // The blank line takes a full line height, so the fourth line starts three heights below the
    // first.
    EXPECT_EQ(lines[3].Y, 1 + 3 * h);
    panel.FitHeight();
    EXPECT_EQ(panel.height(), 1 + 4 * h + 4);

    // A size code stays for the next text; colour and style do not. The
    // reset code returns to the panel's own navy, not to the given colour.
    panel.AddText(QStringLiteral("~Z09~Brot~ navy"), QColor(255, 0, 0));
    panel.AddText(QStringLiteral("~Z09weiter"));
    panel.AddText(QStringLiteral("danach"));
    const auto& more = panel.Lines();
    ASSERT_EQ(more.size(), 7u);
    ASSERT_EQ(more[4].Runs.size(), 2u);
    EXPECT_EQ(Describe(more[4].Runs[0]), "3 'rot' Tahoma 9 B #ff0000/#f2e10d");
    // The reset also takes the size back from 9 to 7. Font and background are compared without the
    // position, which depends on the width of "rot".
    EXPECT_EQ(Describe(more[4].Runs[1].Font, more[4].Runs[1].Background), "Tahoma 7 - #000080/#f2e10d");
    // "weiter" set size 9 without a reset after it, so "danach" inherits the size but has the
    // palette's text colour again.
    EXPECT_EQ(Describe(more[6]), (std::vector<std::string>{"3 'danach' Tahoma 9 - " + text + "/#f2e10d"}));

    panel.Clear();
    EXPECT_TRUE(panel.Lines().empty());
    EXPECT_EQ(panel.AddText(QStringLiteral("neu")), 1);
    // Clear also moves the writing position back to the top margin of 1.
    EXPECT_EQ(panel.Lines()[0].Runs[0].Y, 1);
}

TEST(PanelHint, MoveToPlacesOnlyANewPosition) {
    EnsureApp();
    QWidget parent;
    parent.setGeometry(10, 10, 400, 300);
    TPanelHint panel(&parent);
    panel.resize(128, 60);
    // To the right the panel would reach 350 + 128 = 478, beyond the parent's 400, so it goes left
    // with a gap of 15: x = 207. PlacementFor just calculates; the position stays (0, 0) until
    // MoveTo.
    EXPECT_EQ(panel.PlacementFor({350, 10}), QRect(350 - 128 - 15, 10, 128, 60));
    EXPECT_EQ(panel.pos(), QPoint(0, 0));
    panel.MoveTo({350, 10});
    EXPECT_EQ(panel.pos(), QPoint(207, 10));
    // Already there: the rules, which would flip it, are not applied.
    panel.move(300, 10);
    // At x = 300 the panel reaches 428, so the rules would have put it at 300 - 128 - 15 = 157.
    panel.MoveTo({300, 10});
    EXPECT_EQ(panel.pos(), QPoint(300, 10));
}

TEST(MarkupPictures, TypicalHintsAndPanels) {
    EnsureApp();
    const QString dir = PictureDir();
    const struct {
        const char* File;
        // A reference is enough here, as the texts are namespace constants that outlive the table.
        const QString& Text;
    } hints[] = {{"hint-rider.png", kRiderHint}, {"hint-zones.png", kZoneHint}, {"hint-categories.png", kCategoryHint}};
    for (const auto& h : hints) {
        TMyHintWindow w;
        w.ActivateHint(QRect(20, 20, 0, 0), h.Text);
        const QImage img = w.grab().toImage();
        // This holds at a device pixel ratio of 1; on a scaled screen the grabbed image has more
        // pixels than the widget's size.
        EXPECT_EQ(img.size(), w.size());
        // Mostly hint colour, with text on it.
        EXPECT_GT(ShareOf(img, kHintColour), 0.6) << h.File;
        // The upper limit catches a hint that came out blank, the lower one a background in the
        // wrong colour.
        EXPECT_LT(ShareOf(img, kHintColour), 0.97) << h.File;
        ASSERT_TRUE(img.save(dir + QLatin1Char('/') + QLatin1String(h.File))) << h.File;
    }

    QWidget chart;
    chart.resize(400, 300);
    chart.setStyleSheet(QStringLiteral("background: white;"));
    TPanelHint cross(&chart);
    cross.SetColor(QColor(0, 0, 128));
    cross.resize(128, 60);
    cross.Clear();
    cross.AddText(QStringLiteral("Fadenkreuz:"), QColor(255, 255, 0));
    cross.AddText(QStringLiteral("812 hm / 23,45 km"), QColor(255, 255, 0), fsBold);
    cross.AddText(QStringLiteral("dY: +245 hm"), QColor(255, 251, 240));
    cross.AddText(QStringLiteral("dX: +3,12 km"), QColor(255, 251, 240));
    // FitHeight comes after the last AddText because the height follows from the number of lines,
    // and before MoveTo so that the panel is placed with its final size.
    cross.FitHeight();
    cross.MoveTo({40, 30});
    cross.show();

    TPanelHint info(&chart);
    info.resize(128, 100);
    info.Clear();
    info.AddText(QStringLiteral("~BReferenztour~ "));
    info.AddText(QString::fromUtf8("Höhe:~P0060~B812 hm~."));
    info.AddText(QString::fromUtf8("Puls:~P0060~CF000000FF~B142 bpm~ "));
    info.AddText(QStringLiteral("~CF000080FFVergleichstour 1~ "));
    info.AddText(QString::fromUtf8("Puls:~P0060~B138 bpm~.  (-4)"));
    info.FitHeight();
    // 380 + 128 = 508 is beyond the chart's width of 400, which forces the flip checked below.
    info.MoveTo({380, 120});
    info.show();

    chart.show();
    const QImage img = chart.grab().toImage();
    ASSERT_TRUE(img.save(dir + QStringLiteral("/panels.png")));
    // The info panel flipped left of its wanted point.
    EXPECT_EQ(info.pos(), QPoint(380 - 128 - 15, 120));
    // A child's geometry is in the chart's coordinates, so it cuts the panel straight out of the
    // chart's image.
    EXPECT_GT(ShareOf(img.copy(cross.geometry()), QColor(0, 0, 128)), 0.5);
    // No SetColor was called on this panel, so it is checked against the hint colour instead of
    // navy.
    EXPECT_GT(ShareOf(img.copy(info.geometry()), kHintColour), 0.5);
}
