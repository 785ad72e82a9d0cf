// The rules of the start-up screens without their windows: how long the
// splash stays, how it fades in, where the start window lands, and the
// start window's banner gradient.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "app/shell/StartBanner.h"
#include "app/shell/StartScreens.h"
#include "data/RovantaError.h"

using namespace shell;

TEST(StartScreenRulesTest, SplashStaysForTwoWholeSecondsAfterItsActivation)
{
    const struct {
        std::optional<uint64_t> Activated;
        uint64_t Now;
        bool Stays;
    } cases[] = {
        {std::nullopt, 0, false},  // never activated: it goes at the first chance
        {1000, 1000, true},
        {1000, 2999, true},
        {1000, 3999, true},  // 2 whole seconds and 999 ms
        {1000, 4000, false},
        {1000, 900, false},  // a clock that went back counts as expired
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplashStays(c.Activated, c.Now), c.Stays) << c.Now;
}

TEST(StartScreenRulesTest, SplashFadesInByThreeAStep)
{
    // 41 steps of 3 at once (123), then one step per 16 ms; 252 is above
    // 251 and becomes 255.
    const std::pair<uint64_t, int> cases[] = {{0, 123},   {15, 123},  {16, 126},  {160, 153},
                                              {671, 246}, {672, 249}, {687, 249}, {688, 255}, {100000, 255}};
    for (const auto& [ms, alpha] : cases)
        EXPECT_EQ(SplashAlpha(ms), alpha) << ms << " ms";
}

TEST(StartScreenRulesTest, StartWindowStaysOnTheScreen)
{
    const QSize screen(1024, 768), window(410, 300);
    const struct {
        QPoint Requested, Expected;
    } cases[] = {
        {{100, 50}, {100, 50}},
        {{-20, -5}, {0, 0}},
        {{800, 600}, {614, 468}},  // touches the bottom and the right edge
        {{700, -40}, {614, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepOnScreen(c.Requested, window, screen), c.Expected) << c.Requested.x() << "," << c.Requested.y();
}

TEST(StartScreenRulesTest, StartScreensAreWantedUnlessSwitchedOff)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("rovanta.ini"));
    EXPECT_TRUE(StartScreensWanted(ini)) << "no file";
    auto write = [&](const char* Text) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Text);
    };
    write("[APPLICATION]\r\nShowTippsAtStartup=0\r\n");
    EXPECT_FALSE(StartScreensWanted(ini));
    write("[APPLICATION]\r\nShowTippsAtStartup=ja\r\n");
    EXPECT_TRUE(StartScreensWanted(ini)) << "not an integer: the default";
}

namespace {

QRgb Rgb(int R, int G, int B) { return qRgb(R, G, B); }

}  // namespace

// 397 pixels and six colours: five bands of 397 div 5 = 79 pixels; the two
// columns of the remainder keep what was there.
TEST(StartScreenRulesTest, GradientBandsOfEqualWidthLeaveTheRemainder)
{
    QImage image(397, 69, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        DrawMultiColourGradient(p, image.rect(),
                                {QColor(89, 89, 255), QColor(128, 128, 128), QColor(205, 237, 254),
                                 QColor(255, 255, 255), QColor(244, 167, 23), QColor(255, 251, 240)});
    }
    auto at = [&](int X) { return image.pixel(X, 34) & 0xFFFFFF; };
    // A column shows the line one to its right (the lines are two pixels
    // wide and reach one pixel left): column 0 is step 1 of band 0,
    // 89 + 39/79 = 89.49 -> 89 and 255 - 127/79 = 253.39 -> 253.
    EXPECT_EQ(at(0), Rgb(89, 89, 253) & 0xFFFFFF);
    EXPECT_EQ(at(78), Rgb(128, 128, 128) & 0xFFFFFF) << "band 0 ends in its second colour";
    // Column 79 is step 1 of band 1: 128 + 77/79, 128 + 109/79, 128 + 126/79.
    EXPECT_EQ(at(79), Rgb(129, 129, 130) & 0xFFFFFF);
    EXPECT_EQ(at(394), Rgb(255, 251, 240) & 0xFFFFFF) << "the last band ends in the last colour";
    EXPECT_EQ(at(395), Rgb(0, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(at(396), Rgb(0, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(image.pixel(200, 0), image.pixel(200, 68)) << "vertical lines over the whole height";
}

TEST(StartScreenRulesTest, GradientNeedsTwoColours)
{
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter p(&image);
    try {
        DrawMultiColourGradient(p, image.rect(), {Qt::red});
        FAIL() << "one colour drew";
    } catch (const ERovanta& e) {
        EXPECT_STREQ(e.what(), "At least array with 2 TColor-elements required");
    }
}

TEST(StartScreenRulesTest, GradientOfNoWidthDrawsNothing)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        DrawMultiColourGradient(p, QRect(4, 0, 0, 10), {Qt::red, Qt::blue});
    }
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(image.pixel(x, 5) & 0xFFFFFF, 0u) << x;
}
