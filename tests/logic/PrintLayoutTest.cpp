// The printed profile: the footer lines of both modes with the panel texts
// as shown, the print resolution of the slider, and the area the chart is
// laid out on.
#include <gtest/gtest.h>

#include "app/charts/PrintLayout.h"

namespace {

const TPrintFigures kFigures{QStringLiteral("42,37 km"), QStringLiteral("01:52:10 h"), QStringLiteral("22,7 km/h"),
                             QStringLiteral("612 hm"),   QStringLiteral("327 hm/h"),   QStringLiteral("1,4 %")};

}  // namespace

TEST(PrintFooter, ModeZeroIsOneLineModeOneTwoLinesOthersNone) {
    EXPECT_EQ(PrintFooterLines(PrintNeutral, kFigures),
              QStringList{QStringLiteral("Distanz: 42,37 km     Bergauf: 612 hm")});
    EXPECT_EQ(PrintFooterLines(PrintPersonal, kFigures),
              (QStringList{QStringLiteral("Distanz: 42,37 km     Zeit: 01:52:10 h     Schnitt: 22,7 km/h"),
                           QStringLiteral("Bergauf: 612 hm     Steigrate: 327 hm/h     durchschn. Steigung: 1,4 %")}));
    for (int other : {-1, 2, 7}) EXPECT_TRUE(PrintFooterLines(other, kFigures).isEmpty()) << other;
    // The placeholders of a range without statistics are printed as shown.
    const TPrintFigures dashes{QStringLiteral("---,-- km"), {}, {}, QStringLiteral("---- hm"), {}, {}};
    EXPECT_EQ(PrintFooterLines(PrintNeutral, dashes),
              QStringList{QStringLiteral("Distanz: ---,-- km     Bergauf: ---- hm")});
}

TEST(PrintFooter, SliderGivesMinusOneToMinusHundredAndOne) {
    EXPECT_EQ(PrintDetailValue(0), -1);
    EXPECT_EQ(PrintDetailValue(50), -51);
    EXPECT_EQ(PrintDetailValue(100), -101);
}

// The chart's width less the resolution percent of itself; the height gives
// the area the page's proportions.
TEST(PrintFooter, LogicalAreaGrowsWithTheResolutionAndTakesThePageProportions) {
    const QSizeF a4(3508, 2480);  // landscape A4 at 300 dpi
    // -51: 1000 * 1.51 = 1510 wide, 1510 * 2480 / 3508 = 3 744 800 / 3508 = 1067.503 high.
    const QSizeF mid = PrintLogicalSize(QSize(1000, 300), -51, a4);
    EXPECT_DOUBLE_EQ(mid.width(), 1510.0);
    EXPECT_NEAR(mid.height(), 1067.503, 1e-3);
    EXPECT_DOUBLE_EQ(PrintLogicalSize(QSize(1000, 300), -1, a4).width(), 1010.0);
    EXPECT_DOUBLE_EQ(PrintLogicalSize(QSize(1000, 300), -101, a4).width(), 2010.0);
    // Scaled evenly onto the page: both directions the same factor.
    EXPECT_NEAR(a4.width() / mid.width(), a4.height() / mid.height(), 1e-9);
    EXPECT_TRUE(PrintLogicalSize(QSize(1000, 300), -51, QSizeF(0, 0)).isEmpty());
    EXPECT_TRUE(PrintLogicalSize(QSize(0, 300), -51, a4).isEmpty());
}
