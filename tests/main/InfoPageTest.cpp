// The summary page filled with the demo tour: the layout at the window sizes
// users have, the marker rows drawn with the markup of the marker list, and
// the fields whose detail texts the hints write. Writes screenshots to look
// at.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>

#include "app/charts/ChartScaling.h"
#include "app/charts/SeriesBuilders.h"
#include "app/shell/InfoPage.h"
#include "support/Screenshots.h"
#include "app/slots/PageEvaluation.h"
#include "calc/ExtractTURFile.h"

namespace {

// Qt allows one QApplication per process and needs it before the first widget, so each test calls
// this first and later calls return at once. The object is never deleted and lives until the
// process ends. The German locale, set only on creation, is the default for number formatting,
// which the tests' texts with a decimal comma such as "16,3" and "0,00" expect.
void EnsureApp() {
    if (QApplication::instance()) return;
    // QApplication keeps a reference to argc and the pointers in argv, so all three must outlive
    // this function; as plain locals they would dangle once it returns.
    static int argc = 1;
    static char name[] = "test_main";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// The demo tour as the window shows it after loading.
struct TDemoPage {
    THacBase HacBase;
    TTourInfo TourInfo;
    TBikerInfo BikerInfo;
    TChartSet Series;
    TPageEvaluation Evaluation;
    // The order is fixed: the extraction fills the three records, the series are built from them,
    // and the evaluation reads both. The km range comes from the finished series, so it can't be
    // asked for earlier.
    TDemoPage() {
        ExtractTURFile(std::string(ROVANTA_SOURCE_DIR) + "/src/resources/demo/Alpenpass.tur", HacBase, TourInfo,
                       BikerInfo, false, TCalcSettings{});
        BuildRefSeries(Series, HacBase, TourInfo, BikerInfo, TChartSeriesOptions{}, 200, 50, THRChartWishes{});
        const TValueRange km = *FullKmRange(Series);
        Evaluation = EvaluateSummaryPage(HacBase, TourInfo, BikerInfo, Series.Series(ctMain, sr::Profile),
                                         Series.Series(ctMain, sr::SlopeRef), km.Lower, km.Upper);
    }
    void Fill(shell::TInfoPage& page) const {
        page.ShowSummary(TourInfo, Evaluation.Page, Evaluation.MarkerRows, 300);
        page.ShowStars(Evaluation.Stars);
    }
};

// The file is read and evaluated on the first call and then shared by the tests in this process.
// It is const, so no test can change what a later one sees.
const TDemoPage& Demo() {
    static const TDemoPage demo;
    return demo;
}

QString ShotPath(const QString& name) { return ScreenshotPath(name); }

// The mask drops the alpha byte. qRgb() sets alpha to 255, so expected values must be masked the
// same way before they are compared.
QRgb Rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

}  // namespace

class InfoPageLayout : public ::testing::TestWithParam<QSize> {};

// The layout gives final geometries only once the page is shown and its events are processed, so
// sizes are read after both. The window width also picks the detail text: 1024 shows the pause
// text and 1366 the category text, so the two screenshots cover different contents of the info
// box.
TEST_P(InfoPageLayout, PanelsSpreadOverTheTitleAndNothingIsCutOff) {
    EnsureApp();
    shell::TInfoPage page;
    Demo().Fill(page);
    page.resize(GetParam());
    page.show();
    QApplication::processEvents();
    page.ShowDetailFor(GetParam().width() < 1200 ? shell::TInfoField::PauseTime : shell::TInfoField::Category);
    const QImage shot = page.grab().toImage();
    ASSERT_TRUE(shot.save(ShotPath(QStringLiteral("info-page-%1x%2.png").arg(GetParam().width()).arg(GetParam().height()))));

    EXPECT_EQ(page.pnTitle->text().toStdString(), "Über den Alpenpass");
    const QRect title = page.pnTitle->geometry();
    // The names must stand in their order from left to right, because the loop below compares each
    // panel with the one before it.
    const char* names[] = {"pnTourDateFrame", "pnStartTime", "pnDistUphill", "pnRideTime", "pnAveSpeedFrame",
                           "pnTempFrame",     "pnCategory"};
    std::vector<QRect> panels;
    for (const char* n : names) {
        const auto* w = page.findChild<QWidget*>(QString::fromLatin1(n));
        // This has to be an ASSERT: the pointer is dereferenced on the next line, and an EXPECT
        // would carry on into a null pointer.
        ASSERT_NE(w, nullptr) << n;
        panels.push_back(w->geometry());
    }
    EXPECT_EQ(panels.front().left(), title.left());
    // Seven panels of one whole-number width can leave up to 6 pixels over, so the last right edge
    // may miss the title's by that much, while the first left edge must match exactly.
    EXPECT_NEAR(panels.back().right(), title.right(), 6);
    for (size_t k = 1; k < panels.size(); ++k) {
        // QRect::right() is the last pixel inside, left + width - 1. A panel at 10 with width 100
        // ends at 109, so the next must start at 112 or later, which leaves at least two free
        // pixels between them.
        EXPECT_GT(panels[k].left(), panels[k - 1].right() + 2) << names[k];
        EXPECT_EQ(panels[k].width(), panels[0].width()) << names[k];
    }
    // Every value fits its panel with our fonts.
    for (QLabel* l : {page.pnTourDate, page.lbStartTime, page.lbStopTime, page.lbDist, page.lbUphill, page.lbRideTime,
                      page.lbPauseTime, page.pnAveSpeed, page.pnTemp, page.lbCat1})
        EXPECT_LE(l->sizeHint().width(), panels[0].width()) << l->objectName().toStdString() << ": "
                                                          << l->text().toStdString();
    // The list's header sections are at least as wide as Qt needs for
    // their captions.
    const QHeaderView* header = page.lbxMarker->header();
    for (int s = 0; s < 4; ++s)
        EXPECT_GE(header->sectionSize(s), header->sectionSizeHint(s)) << header->model()
                                                                            ->headerData(s, Qt::Horizontal)
                                                                            .toString()
                                                                            .toStdString();
    // Marker list and notes side by side, the info box below both.
    const QRect list = page.lbxMarker->geometry(), notes = page.reNote->geometry(), info = page.reInfo->geometry();
    EXPECT_LT(list.right(), notes.left());
    EXPECT_EQ(notes.right(), title.right());
    EXPECT_GT(info.top(), list.bottom());
    // The last pixel row of a page of height 700 is 699, and bottom() counts the same way, hence
    // the - 1.
    EXPECT_LE(info.bottom(), page.height() - 1);
    EXPECT_GE(info.height(), 100);
    EXPECT_EQ(page.lbxMarker->topLevelItemCount(), 8);
}

// Window sizes in the test names as 1024x700.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << "x" << size.height(); }
// GoogleTest finds PrintTo by argument-dependent lookup, so it must stand in the namespace of
// QSize; the two macros open and close that namespace where Qt is built with one.
QT_END_NAMESPACE

INSTANTIATE_TEST_SUITE_P(WindowSizes, InfoPageLayout, ::testing::Values(QSize(1024, 700), QSize(1366, 768)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, which is why the two numbers are joined by a plain "x".
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// Reads colours and text positions from a picture of the list. The viewport is grabbed rather than
// the whole widget, because visualItemRect() and sectionViewportPosition() count in viewport
// coordinates. The row must be selected before the picture is taken.
TEST(InfoPage, MarkerRowsAreShadedAndTheirValuesRightAligned) {
    EnsureApp();
    shell::TInfoPage page;
    Demo().Fill(page);
    page.resize(1024, 700);
    page.show();
    QApplication::processEvents();
    QTreeWidget* list = page.lbxMarker;
    list->topLevelItem(2)->setSelected(true);
    const QImage img = list->viewport()->grab().toImage();
    const QRect row0 = list->visualItemRect(list->topLevelItem(0));
    const QRect row1 = list->visualItemRect(list->topLevelItem(1));
    const QRect row2 = list->visualItemRect(list->topLevelItem(2));
    EXPECT_EQ(row0.height(), 15);
    // #FBF3C6, even rows 20 darker per channel, the selected row 75 more.
    EXPECT_EQ(Rgb(img, 1, row0.top() + 1), qRgb(231, 223, 178) & 0xFFFFFF);
    EXPECT_EQ(Rgb(img, 1, row1.top() + 1), qRgb(251, 243, 198) & 0xFFFFFF);
    // Row 2 is even and selected, so both reductions add up to 95: 251 - 95 = 156, 243 - 95 = 148,
    // 198 - 95 = 103.
    EXPECT_EQ(Rgb(img, 1, row2.top() + 1), qRgb(156, 148, 103) & 0xFFFFFF);
    // The selected background has a qGray of 143 and the cream #FBF3C6 one of 238, so the limit of
    // 220 counts only pixels close to the cream.
    int light = 0;  // text pixels lighter than the darkened background
    for (int x = 0; x < img.width(); ++x)
        for (int y = row2.top(); y <= row2.bottom(); ++y) light += qGray(img.pixel(x, y)) > 220;
    EXPECT_GT(light, 40) << "selected rows are written in cream";

    // The start row's distance "0,00" ends 13 pixels left of the right edge
    // of its column.
    const QHeaderView* header = list->header();
    // This is the first x behind the column, not its last pixel.
    const int columnRight = header->sectionViewportPosition(2) + header->sectionSize(2);
    // The scan runs from left to right, so the last hit is the rightmost dark pixel. The row's
    // background has a qGray of 218, well above the limit of 120. Without any ink the value stays
    // -1 and the lower bound below fails.
    int lastInk = -1;
    for (int x = header->sectionViewportPosition(2); x < columnRight; ++x)
        for (int y = row0.top(); y <= row0.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 120) lastInk = x;
    // Three pixels of play are left for the blank edge of the last digit: with a column ending at
    // 300 the ink must end between 284 and 287.
    EXPECT_GE(lastInk, columnRight - 13 - 3);
    EXPECT_LE(lastInk, columnRight - 13);
}

TEST(InfoPage, FieldsWriteTheirDetailTexts) {
    EnsureApp();
    shell::TInfoPage page;
    page.resize(1024, 700);
    const struct {
        QWidget* Control;
        // nullopt stands for a control without a detail text; a null control must give the same
        // answer instead of failing.
        std::optional<shell::TInfoField> Field;
    } fields[] = {
        {page.lbPauseTime, shell::TInfoField::PauseTime},
        {page.pnTemp, shell::TInfoField::Temperature},
        {page.pnTemp->parentWidget(), shell::TInfoField::Temperature},  // the panel around it
        {page.pnCategory, shell::TInfoField::Category},
        {page.lbCat1, shell::TInfoField::Category},
        {page.lbCat2, shell::TInfoField::Category},
        {page.lbxMarker, shell::TInfoField::MarkerList},
        {page.lbRideTime, std::nullopt},
        {page.reInfo, std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& f : fields)
        EXPECT_EQ(page.FieldOf(f.Control), f.Field) << (f.Control ? f.Control->objectName().toStdString() : "none");

    // This must run before Fill(): on a page without a tour the request has to leave the info area
    // empty.
    page.ShowDetailFor(shell::TInfoField::PauseTime);
    EXPECT_TRUE(page.InfoAreaEmpty()) << "no tour, no details";

    Demo().Fill(page);
    page.ShowDetailFor(shell::TInfoField::PauseTime);
    // InfoTag tells which detail text is showing. Only the start of each text is compared, so the
    // lines after it can change without breaking this test.
    EXPECT_EQ(page.InfoTag, 11);
    EXPECT_TRUE(page.reInfo->toPlainText().startsWith(QStringLiteral("1 Pause(n)\t\t(\"P\" = Standzeit länger als 5 min)")));
    page.ShowDetailFor(shell::TInfoField::Temperature);
    EXPECT_EQ(page.InfoTag, 12);
    EXPECT_TRUE(page.reInfo->toPlainText().startsWith(QStringLiteral("durchschnittliche Temperatur: 16,3 °C")));
    page.ShowDetailFor(shell::TInfoField::Category);
    EXPECT_EQ(page.InfoTag, 13);
    EXPECT_TRUE(page.reInfo->toPlainText().startsWith(QStringLiteral("Schwierigkeits-Kategorie:\t* * *\n\nweitere Angaben")));
    EXPECT_FALSE(page.InfoAreaEmpty());
    EXPECT_EQ(page.TemperatureHeading(), QStringLiteral("Ø Temperatur"));

    // The block statistics of the marker list come from whoever computes them.
    int asked = 0;
    // The page doesn't write these statistics itself but calls this hook, exactly once per
    // request. The lambda holds a reference to the local counter, so it may only run within this
    // test.
    page.ShowBlockStats = [&] { ++asked; };
    page.ShowDetailFor(shell::TInfoField::MarkerList);
    EXPECT_EQ(asked, 1);
}
