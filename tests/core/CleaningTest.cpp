#include <gtest/gtest.h>

#include <vector>

#include "CalcTestTours.h"
#include "calc/ConvertFuncs.h"

using namespace calctest;

namespace {

std::vector<bool> TempValidFlags(const THacBase& base) {
    return Field(base, [](const THacSet& s) { return s.TempValid; });
}

// n sets at 20 km/h with temperature i °C at set i; zero speed at the given sets.
THacBase TemperatureTour(int n, const std::vector<int>& stops) {
    THacBase base = WithSpeeds(std::vector<double>(n, 20));
    for (int i = 0; i < n; ++i) base[i].dTemperature = i;
    for (int i : stops) base[i].dSpeed = 0;
    return base;
}

// Flags true on [from, to], false elsewhere.
std::vector<bool> ValidOn(int n, std::vector<std::pair<int, int>> ranges) {
    std::vector<bool> out(n, false);
    for (auto [from, to] : ranges)
        for (int i = from; i <= to; ++i) out[i] = true;
    return out;
}

}  // namespace

TEST(FilterInvalidTemperatures, DistrustsTheStartAndTheMinutesAfterStops) {
    struct Case {
        int n;
        std::vector<int> stops;
        std::vector<bool> valid;
        double average;
    };
    const Case cases[] = {
        {10, {}, ValidOn(10, {}), 0},
        {15, {}, ValidOn(15, {{14, 14}}), 14},
        {20, {}, ValidOn(20, {{14, 19}}), 16.5},
        {20, {3}, ValidOn(20, {{14, 19}}), 16.5},  // a stop in the first minutes changes nothing
        {40, {16}, ValidOn(40, {{14, 15}, {32, 39}}), (14 + 15 + 32 + 33 + 34 + 35 + 36 + 37 + 38 + 39) / 10.0},
        {40, {14}, ValidOn(40, {{30, 39}}), 34.5},
        // A stop inside the settling time is not looked at; the next one after it is.
        {60, {16, 20, 32}, ValidOn(60, {{14, 15}, {48, 59}}), (14 + 15 + 48 * 12 + 66) / 14.0},
        {20, {19}, ValidOn(20, {{14, 18}}), 16},
    };
    for (const Case& c : cases) {
        THacBase base = TemperatureTour(c.n, c.stops);
        TTourInfo info = TourInRecMode(1);
        info.dAveTemperature = 99;
        FilterInvalidTemperatures(base, info);
        EXPECT_EQ(TempValidFlags(base), c.valid) << c.n << " " << testing::PrintToString(c.stops);
        EXPECT_DOUBLE_EQ(info.dAveTemperature, c.average) << c.n << " " << testing::PrintToString(c.stops);
    }
}

TEST(FilterInvalidTemperatures, Errors) {
    THacBase one = TemperatureTour(1, {});
    TTourInfo info = TourInRecMode(1);
    EXPECT_EQ(MessageOf([&] { FilterInvalidTemperatures(one, info); }),
              "Too less datasets in: \r\nFilterInvalidTemperatures()");
    info.RecMode = RecModeJogging;
    one[0].TempValid = true;
    FilterInvalidTemperatures(one, info);
    EXPECT_FALSE(one[0].TempValid);

    THacBase hot = TemperatureTour(16, {});
    hot[14].dTemperature = hot[15].dTemperature = 1e308;
    info.RecMode = 1;
    EXPECT_EQ(MessageOf([&] { FilterInvalidTemperatures(hot, info); }),
              "Floating point overflow in \r\nFilterInvalidTemperatures()");
    EXPECT_EQ(info.dAveTemperature, 0);
}

TEST(FilterInvalidHeartRates, MarksRepairsAndMasks) {
    struct Case {
        std::vector<int16_t> rates;
        uint8_t delta, goDown, goUp;
        std::vector<int16_t> after;
        std::vector<bool> valid;
        int16_t average;
    };
    const std::vector<int16_t> dropout = {120, 120, 120, 0, 0, 120, 120, 120, 120, 120, 120, 120, 120};
    const Case cases[] = {
        // An outlier next to a jump: 1 and 2 fail, then 0 is masked before them.
        {{120, 60, 124}, 35, 3, 3, {120, 60, 124}, {false, false, false}, 0},
        // An isolated outlier between plausible values is repaired (truncated mean).
        {{120, 69, 124}, 60, 3, 3, {120, 122, 124}, {true, true, true}, 122},
        {{120, 69, 125}, 60, 3, 3, {120, 122, 125}, {true, true, true}, 122},
        {{120, 100, 124}, 35, 3, 3, {120, 100, 124}, {true, true, true}, 115},
        // The repaired 135 is what the jump check of the next sample sees.
        {{130, 69, 140, 100}, 62, 3, 3, {130, 135, 140, 100}, {true, true, true, true}, 126},
        // The ends take their neighbour's value.
        {{50, 120, 125}, 35, 3, 3, {120, 120, 125}, {true, true, true}, 122},
        {{120, 121, 250}, 35, 3, 3, {120, 121, 121}, {true, true, true}, 121},
        {{50, 60}, 35, 3, 3, {50, 60}, {false, false}, 0},
        // Averages take halves to the even neighbour.
        {{120, 121}, 35, 3, 3, {120, 121}, {true, true}, 120},
        {{121, 122}, 35, 3, 3, {121, 122}, {true, true}, 122},
        // A dropout: 3 and 4 out, 5 and 6 after the jump; then 7 to 10 after it
        // and 0 to 2 before it are masked.
        {dropout, 35, 3, 3, dropout, ValidOn(13, {{11, 12}}), 120},
        {dropout, 35, 0, 0, dropout, ValidOn(13, {{0, 1}, {8, 12}}), 120},
        // A jump upwards: 1 and 2 fail, 3 and 4 settle, 0 is masked before.
        {{100, 150, 150, 150, 150, 150, 150, 150}, 35, 0, 1, {100, 150, 150, 150, 150, 150, 150, 150},
         ValidOn(8, {{5, 7}}), 150},
    };
    for (const Case& c : cases) {
        THacBase base = WithHeartRates(c.rates);
        TTourInfo info = TourInRecMode(1);
        FilterInvalidHeartRates(base, info, 200, 70, c.goDown, c.goUp, c.delta);
        const std::string label = testing::PrintToString(c.rates);
        EXPECT_EQ(Field(base, [](const THacSet& s) { return s.HeartRate; }), c.after) << label;
        EXPECT_EQ(Field(base, [](const THacSet& s) { return s.HRValid; }), c.valid) << label;
        EXPECT_EQ(info.AveHeartRate, c.average) << label;
    }
}

TEST(FilterInvalidHeartRates, UsesTheGivenLimits) {
    THacBase base = WithHeartRates({100, 150, 100, 100});
    TTourInfo info = TourInRecMode(1);
    // 150 is above the upper limit 140: repaired from its neighbours.
    FilterInvalidHeartRates(base, info, 140, 90, 3, 3, 60);
    EXPECT_EQ(Field(base, [](const THacSet& s) { return s.HeartRate; }), (std::vector<int16_t>{100, 100, 100, 100}));
    EXPECT_EQ(info.AveHeartRate, 100);
}

TEST(FilterInvalidHeartRates, Errors) {
    THacBase one = WithHeartRates({250});
    TTourInfo info = TourInRecMode(1);
    EXPECT_EQ(MessageOf([&] { FilterInvalidHeartRates(one, info, 200, 70, 3, 3, 35); }),
              "Too less datasets in: \r\nFilterInvalidHeartRates()");
    // In jogging mode a single set is taken as it is.
    info.RecMode = RecModeJogging;
    FilterInvalidHeartRates(one, info, 200, 70, 3, 3, 35);
    EXPECT_TRUE(one[0].HRValid);
    EXPECT_EQ(info.AveHeartRate, 250);
}
