/*
 * Checks how CalcHRZones turns either two pulse values or an age into five heart rate zones, with
 * the bounds worked out by hand. The tests call it through Zones, which fixes the current time and
 * returns what the call left in the zones it was given. Both formulas take 50, 60, 75, 80, 90 and
 * 100 % of a span and round halves to the even neighbour. Implausible input gives kDefaults, an
 * unknown formula changes nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "calc/ConvertFuncs.h"
#include "data/DateTimeUtils.h"

namespace {

using TZones = std::array<THRRange, 5>;  // KB, GA1, GA2, EB, SB

// Unlike computed zones these share no bound: one ends at 141, the next begins at 142.
const TZones kDefaults{{{0, 141}, {142, 156}, {157, 170}, {171, 180}, {181, 200}}};

// A fixed moment, 18:00 on that day, keeps the ages independent of the day the tests run.
const TDateTime kNow = *TryEncodeDate(2026, 12, 15) + 0.75;

TZones Zones(int32_t maxPulse, int32_t restPulse, uint8_t calcType, uint8_t sex, TDateTime birthDate,
             TZones start = {}) {
    TZones z = start;
    CalcHRZones(maxPulse, restPulse, calcType, sex, birthDate, z[0], z[1], z[2], z[3], z[4], kNow);
    return z;
}

// Each inner bound ends one zone and begins the next: Chain(125, 138, 158, ...) gives 125-138,
// 138-158 and so on.
TZones Chain(int b0, int b1, int b2, int b3, int b4, int b5) {
    return {{{b0, b1}, {b1, b2}, {b2, b3}, {b3, b4}, {b4, b5}}};
}

}  // namespace

static void PrintTo(const THRRange& r, std::ostream* os) { *os << r.Low << "-" << r.High; }

TEST(CalcHRZones, PulseFormula) {
    struct Case {
        int32_t max, rest;
        TZones zones;
    };
    // A bound is rest + share * R with R = max - rest: 60 + 0.6 * 130 = 138.
    const Case cases[] = {
        // R = 130: 190 - 32.5 = 157.5 goes to 158.
        {190, 60, Chain(125, 138, 158, 164, 177, 190)},
        // R = 135: 133.5 -> 134, 167.25 -> 167, 187.5 -> 188.
        {201, 66, Chain(134, 147, 167, 174, 188, 201)},
        // R = 125: 122.5 -> 122, 153.75 -> 154, 172.5 -> 172.
        {185, 60, Chain(122, 135, 154, 160, 172, 185)},
        {61, 60, Chain(60, 61, 61, 61, 61, 61)},  // 60.5 -> 60, 60.6 -> 61
        {200, -10, Chain(95, 116, 148, 158, 179, 200)},
        // The widest range still gives sound bounds: -0.5 -> 0, 1717986917.5 -> 1717986918.
        {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
         Chain(0, 429496729, 1073741823, 1288490188, 1717986918, 2147483647)},
        // A resting pulse not below the maximum is implausible.
        {190, 190, kDefaults},
        {150, 190, kDefaults},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Zones(c.max, c.rest, 0, 0, 0), c.zones) << c.max << "/" << c.rest;
}

TEST(CalcHRZones, AgeFormula) {
    const TDateTime born1986 = *TryEncodeDate(1986, 12, 15);  // 14610 days: 40.0 years
    struct Case {
        const char* name;
        uint8_t sex;
        TDateTime birthDate;
        TZones zones;
    };
    // H is 220 for a man or 226 for a woman, less the completed years.
    const Case cases[] = {
        {"40, man", 0, born1986, Chain(90, 108, 135, 144, 162, 180)},
        // H = 186: 111.6 -> 112, 139.5 -> 140, 148.8 -> 149, 167.4 -> 167.
        {"40, woman", 1, born1986, Chain(93, 112, 140, 149, 167, 186)},
        // One day less is 39.997 years: H = 181, 90.5 -> 90, 135.75 -> 136.
        {"just 39", 0, born1986 + 1, Chain(90, 109, 136, 145, 163, 181)},
        {"unknown sex", 2, born1986, Chain(0, 0, 0, 0, 0, 0)},
        {"birth date ahead counts as an age", 0, kNow + (kNow - born1986), Chain(90, 108, 135, 144, 162, 180)},
        {"199 years", 0, kNow - 72685, Chain(10, 13, 16, 17, 19, 21)},  // H = 21; 10.5 -> 10, 15.75 -> 16
        {"200 years", 0, kNow - 73050, kDefaults},  // 200 * 365.25 days
        {"250 years", 1, *TryEncodeDate(1776, 12, 15), kDefaults},
        {"no usable date", 0, std::nan(""), kDefaults},
        {"infinite date", 0, std::numeric_limits<double>::infinity(), kDefaults},
    };
    // The pulses must not matter here: 220/60 in the pulse formula would begin at 140.
    for (const Case& c : cases) EXPECT_EQ(Zones(220, 60, 1, c.sex, c.birthDate), c.zones) << c.name;
}

TEST(CalcHRZones, UnknownFormulaLeavesTheZones) {
    const TZones before = Chain(1, 2, 3, 4, 5, 6);
    for (uint8_t calcType : {2, 255}) EXPECT_EQ(Zones(190, 60, calcType, 0, 0, before), before);
}
