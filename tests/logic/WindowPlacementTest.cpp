// Small windows stay on the screen: the options dialog over the main
// window, the sort-order window under its button.
#include <gtest/gtest.h>

#include "app/common/WindowPlacement.h"

TEST(WindowPlacement, KeepOnScreenMovesBackFromEveryEdge) {
    const QRect screen(0, 0, 1024, 768);
    const QSize size(180, 120);
    struct TCase {
        const char* Name;
        QPoint Wanted;
        int Margin;
        QPoint Expected;
    };
    const TCase cases[] = {
        {"inside", {100, 200}, 5, {100, 200}},
        {"left of the screen", {-30, 200}, 5, {0, 200}},
        {"above the screen", {100, -1}, 5, {100, 0}},
        // 1000 + 180 > 1024: ends 5 px before the edge, 1024 - 180 - 5 = 839.
        {"past the right edge", {1000, 200}, 5, {839, 200}},
        // 700 + 120 > 768: 768 - 120 - 5 = 643.
        {"past the bottom", {100, 700}, 5, {100, 643}},
        {"meets the edge without margin", {1000, 700}, 0, {844, 648}},
        {"exactly at the edge", {844, 648}, 5, {844, 648}},
    };
    for (const TCase& c : cases) EXPECT_EQ(KeepOnScreen(c.Wanted, size, screen, c.Margin), c.Expected) << c.Name;
    // A second screen right of the first keeps its own edges.
    EXPECT_EQ(KeepOnScreen({1000, 10}, size, QRect(1024, 0, 800, 600), 0), QPoint(1024, 10));
}

TEST(WindowPlacement, OptionsDialogCentredFiftyPixelsBelowTheClientTop) {
    const QRect screen(0, 0, 1280, 1024);
    // Client 1000 wide at x 100: centre 600, dialog 342 wide -> 600 - 171 = 429.
    EXPECT_EQ(OptionsDialogPosition(QRect(100, 80, 1000, 700), QSize(342, 443), screen), QPoint(429, 130));
    // A main window at the bottom: the dialog ends at the screen's edge.
    EXPECT_EQ(OptionsDialogPosition(QRect(100, 900, 1000, 100), QSize(342, 443), screen), QPoint(429, 581));
    // A main window left of the screen: left becomes 0.
    EXPECT_EQ(OptionsDialogPosition(QRect(-900, 0, 1000, 700), QSize(342, 443), screen), QPoint(0, 50));
}
