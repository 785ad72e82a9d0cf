// Where the panel and the hint window go, as tables worked out by hand.
#include <gtest/gtest.h>

#include "markup/MarkupPlacement.h"

TEST(PanelPlacement, Rules) {
    // A 128 x 60 panel in a 400 x 300 chart on a 1920 x 1080 screen.
    const QSize panel(128, 60);
    const QSize parent(400, 300);
    const QRect screen(0, 0, 1920, 1080);
    const struct {
        const char* Name;
        QPoint Wanted;
        QPoint ParentOnScreen;
        QPoint Expected;
    } cases[] = {
        {"fits", {50, 40}, {100, 100}, {50, 40}},
        {"negative becomes 0", {-10, -5}, {100, 100}, {0, 0}},
        {"touches right and bottom edge", {272, 240}, {100, 100}, {272, 240}},
        {"below the parent: above the point", {50, 260}, {100, 100}, {50, 260 - 60 - 15}},
        {"right of the parent: left of the point", {300, 40}, {100, 100}, {300 - 128 - 15, 40}},
        // 900 + 100 + 60 + 40 = 1100 exceeds 1080 by 20.
        {"near the screen bottom", {50, 100}, {100, 900}, {50, 100 - 20 - 5}},
        {"40 px above the screen bottom", {0, 100}, {100, 880}, {0, 100}},
        // 1700 + 150 + 128 = 1978 exceeds 1920 by 58.
        {"beyond the screen's right edge", {150, 40}, {1700, 100}, {150 - 58 - 5, 40}},
        // Flipped to 205; 800 + 205 + 60 + 40 = 1105 exceeds 1080 by 25.
        {"flip and screen bottom", {50, 280}, {100, 800}, {50, 205 - 25 - 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PanelPlacement(c.Wanted, panel, parent, c.ParentOnScreen, screen), QRect(c.Expected, panel)) << c.Name;
}

TEST(PanelPlacement, AFlipInALowParentMayLeaveItsTop) {
    // The rules flip a panel that is higher than its parent above the point.
    EXPECT_EQ(PanelPlacement({10, 10}, {128, 60}, {400, 50}, {0, 0}, QRect(0, 0, 1920, 1080)),
              QRect(10, 10 - 60 - 15, 128, 60));
}

TEST(HintPlacement, StaysOnTheScreen) {
    const QRect screen(0, 0, 1920, 1080);
    const struct {
        QRect Hint;
        QRect Expected;
    } cases[] = {
        {{100, 100, 200, 50}, {100, 100, 200, 50}},
        {{1800, 100, 200, 50}, {1720, 100, 200, 50}},
        {{100, 1050, 200, 50}, {100, 1030, 200, 50}},
        {{-20, -10, 200, 50}, {0, 0, 200, 50}},
        {{10, 10, 2000, 50}, {0, 10, 2000, 50}},
    };
    for (const auto& c : cases) EXPECT_EQ(HintPlacement(c.Hint, screen), c.Expected) << c.Hint.x() << "," << c.Hint.y();
    // A second screen to the right.
    EXPECT_EQ(HintPlacement({3800, 100, 200, 50}, QRect(1920, 0, 1920, 1080)), QRect(3640, 100, 200, 50));
}
