#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "CalcTestTours.h"
#include "calc/ConvertFuncs.h"
#include "data/Numbers.h"

using namespace calctest;

namespace {

constexpr double Sec = 1.0 / 86400;
const char* const kAllZero =
    "Error:\r\nLength of AHacBase insufficient after\r\ndeleting all datasets with zero speed in\r\nDeleteZeroSpeeds()";

// A ride sampled every 20 s: each set moves on by its own speed, a set with
// speed 0 stays where the one before it was. At 36 km/h a set is 0.2 km on.
THacBase Ride(const std::vector<double>& speeds) {
    THacBase base = WithSpeeds(speeds);
    double km = 0;
    for (size_t i = 0; i < speeds.size(); ++i) {
        if (i > 0 && speeds[i] > 0) km += speeds[i] / 3.6 * 20 / 1000;
        base[i].dDistance = km;
        base[i].Altitude = static_cast<int16_t>(100 + i);
    }
    return base;
}

void SetMarker(THacSet& s, const std::string& text, int secs) {
    s.MarkerText = text;
    s.MarkerTime = secs * Sec;
    s.dMarkerDistance = s.dDistance + 0.01;
    s.dMarkerAltitude = s.Altitude + 0.5;
}

std::vector<double> Speeds(std::initializer_list<std::pair<double, int>> runs) {
    std::vector<double> out;
    for (auto [speed, count] : runs) out.insert(out.end(), count, speed);
    return out;
}

TTourInfo Cleaned(THacBase& base, int32_t minPause = 300) {
    TTourInfo info = TourInRecMode(1);
    DeleteZeroSpeeds(base, info, minPause);
    return info;
}

}  // namespace

TEST(DeleteZeroSpeeds, RideWithoutStops) {
    THacBase base = Ride(Speeds({{36, 5}}));
    TTourInfo info = Cleaned(base);
    EXPECT_EQ(base.Length(), 5);
    EXPECT_TRUE(info.Pauses.empty());
    EXPECT_TRUE(info.StillStands.empty());
    EXPECT_EQ(info.PauseCount, 0);
    // Three intervals of 20 s and the last one: 200 m at 10 m/s.
    EXPECT_DOUBLE_EQ(info.NetRideTime, 80 * Sec);
    EXPECT_NEAR(info.dDistance, 0.8, 1e-12);
    EXPECT_NEAR(info.dAveSpeed, 36, 1e-9);
}

TEST(DeleteZeroSpeeds, ShortStopsAndPauses) {
    struct Case {
        int zeros;
        int32_t minPause;
        int pauses, stillStands;
        double duration, km;  // of the one stop
    };
    // Two sets at 36 km/h, the stop, two more: the stop lies at km 0.2, the
    // set after it at km 0.4.
    const Case cases[] = {
        {1, 300, 0, 1, 20, 0.4},
        {15, 300, 0, 1, 300, 0.4},   // a short stop at the set after it
        {16, 300, 1, 0, 320, 0.2},   // a pause at the set before it
        {40, 300, 1, 0, 800, 0.2},
        {1, 0, 1, 0, 20, 0.2},       // without a minimum every stop is a pause
        {3, 60, 0, 1, 60, 0.4},
        {4, 60, 1, 0, 80, 0.2},
        {3, 59, 1, 0, 60, 0.2},      // 59 s are two sets: the third one pauses
        {1, -20, 1, 0, 20, 0.2},
    };
    for (const Case& c : cases) {
        THacBase base = Ride(Speeds({{36, 2}, {0, c.zeros}, {36, 2}}));
        TTourInfo info = Cleaned(base, c.minPause);
        const std::string label = std::to_string(c.zeros) + " zeros, minimum " + std::to_string(c.minPause);
        EXPECT_EQ(base.Length(), 4) << label;
        ASSERT_EQ(static_cast<int>(info.Pauses.size()), c.pauses) << label;
        ASSERT_EQ(static_cast<int>(info.StillStands.size()), c.stillStands) << label;
        EXPECT_EQ(info.PauseCount, c.pauses) << label;
        if (c.pauses) {
            EXPECT_EQ(info.Pauses[0].Number, 1) << label;
            EXPECT_NEAR(info.Pauses[0].dDistance, c.km, 1e-12) << label;
            EXPECT_DOUBLE_EQ(info.Pauses[0].Duration, c.duration * Sec) << label;
        } else {
            EXPECT_EQ(info.StillStands[0].Number, 1) << label;
            EXPECT_NEAR(info.StillStands[0].dDistance, c.km, 1e-12) << label;
            EXPECT_DOUBLE_EQ(info.StillStands[0].Duration, c.duration * Sec) << label;
        }
        // The stop does not count into the ride: 2 intervals of 20 s and the last one.
        EXPECT_DOUBLE_EQ(info.NetRideTime, 60 * Sec) << label;
        EXPECT_NEAR(info.dDistance, 0.6, 1e-12) << label;
    }
}

TEST(DeleteZeroSpeeds, NumbersStopsInOrderAndOnlyAppends) {
    THacBase base = Ride(Speeds({{36, 2}, {0, 2}, {36, 1}, {0, 16}, {36, 1}, {0, 1}, {36, 2}}));
    TTourInfo info = TourInRecMode(1);
    info.StillStands.push_back({1, 0.0, 0});  // from before: kept, the new ones follow
    DeleteZeroSpeeds(base, info, 300);
    ASSERT_EQ(info.StillStands.size(), 3u);
    EXPECT_EQ(info.StillStands[1].Number, 2);
    EXPECT_DOUBLE_EQ(info.StillStands[1].Duration, 40 * Sec);
    EXPECT_NEAR(info.StillStands[1].dDistance, 0.4, 1e-12);
    EXPECT_EQ(info.StillStands[2].Number, 3);
    EXPECT_DOUBLE_EQ(info.StillStands[2].Duration, 20 * Sec);
    EXPECT_NEAR(info.StillStands[2].dDistance, 0.8, 1e-12);
    ASSERT_EQ(info.Pauses.size(), 1u);
    EXPECT_NEAR(info.Pauses[0].dDistance, 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(info.Pauses[0].Duration, 320 * Sec);
    EXPECT_EQ(base.Length(), 6);
}

TEST(DeleteZeroSpeeds, StopsAtTheStartAndTheEnd) {
    // Zero sets at the start are dropped without a stop.
    THacBase start = Ride(Speeds({{0, 3}, {36, 3}}));
    TTourInfo info = Cleaned(start);
    EXPECT_EQ(start.Length(), 3);
    EXPECT_TRUE(info.StillStands.empty());
    EXPECT_DOUBLE_EQ(info.NetRideTime, 40 * Sec);

    // A stop running into the end makes no short stop; the last set goes in
    // the end and its interval counts as 20 s.
    THacBase end = Ride(Speeds({{36, 3}, {0, 2}}));
    info = Cleaned(end);
    EXPECT_EQ(end.Length(), 3);
    EXPECT_TRUE(info.StillStands.empty());
    EXPECT_DOUBLE_EQ(info.NetRideTime, 40 * Sec);
    EXPECT_NEAR(info.dDistance, 0.4, 1e-12);
    EXPECT_NEAR(info.dAveSpeed, 36, 1e-9);

    // A pause reached before the end keeps the length 0.
    THacBase longEnd = Ride(Speeds({{36, 3}, {0, 20}}));
    info = Cleaned(longEnd);
    ASSERT_EQ(info.Pauses.size(), 1u);
    EXPECT_EQ(info.Pauses[0].Duration, 0);
    EXPECT_EQ(info.PauseCount, 1);
    EXPECT_TRUE(info.StillStands.empty());
}

TEST(DeleteZeroSpeeds, LastIntervalIsRoundedToWholeSeconds) {
    struct Case {
        double lastKm, speed;
        int secs;
    };
    const Case cases[] = {
        {0.063, 18, 13},  // 63 m at 5 m/s: 12.6 s
        {0.062, 18, 12},  // 12.4 s
        {0.2, 36, 20},
        {1.0, 7.2, 500},
        {0.2, -1, 20},  // a time step that was not positive counts 20 s, never negative time
    };
    for (const Case& c : cases) {
        THacBase base = Ride(Speeds({{36, 3}}));
        base[1].dDistance = 0;
        base[2].dDistance = c.lastKm;
        base[2].dSpeed = c.speed;
        TTourInfo info = Cleaned(base);
        EXPECT_DOUBLE_EQ(info.NetRideTime, (20 + c.secs) * Sec) << c.lastKm;
    }
}

TEST(DeleteZeroSpeeds, MarkersOfRemovedSetsMoveToTheirNeighbours) {
    // A marker on a removed set goes to the nearest earlier set without one,
    // 20 s earlier; markers after a removed set are 20 s earlier as well.
    THacBase base = Ride(Speeds({{36, 2}, {0, 1}, {36, 3}}));
    SetMarker(base[1], "A", 20);
    SetMarker(base[2], "B", 45);
    SetMarker(base[4], "C", 80);
    const double bKm = base[2].dMarkerDistance;
    base[5].MarkerTime = 37622;  // a set without a marker keeps its time
    Cleaned(base);
    ASSERT_EQ(base.Length(), 5);
    EXPECT_EQ(Field(base, [](const THacSet& s) { return s.MarkerText; }),
              (std::vector<std::string>{"B", "A", "", "C", ""}));
    EXPECT_DOUBLE_EQ(base[0].MarkerTime, 25 * Sec);
    EXPECT_EQ(base[0].dMarkerDistance, bKm);
    EXPECT_EQ(base[0].dMarkerAltitude, 102.5);
    EXPECT_DOUBLE_EQ(base[1].MarkerTime, 20 * Sec);
    EXPECT_DOUBLE_EQ(base[3].MarkerTime, 60 * Sec);
    EXPECT_EQ(base[4].MarkerTime, 37622);

    // From a removed first set the marker goes forward.
    THacBase start = Ride(Speeds({{0, 1}, {36, 3}}));
    SetMarker(start[0], "S", 30);
    SetMarker(start[2], "X", 40);
    Cleaned(start);
    EXPECT_EQ(Field(start, [](const THacSet& s) { return s.MarkerText; }),
              (std::vector<std::string>{"S", "X", ""}));
    EXPECT_DOUBLE_EQ(start[0].MarkerTime, 10 * Sec);
    EXPECT_DOUBLE_EQ(start[1].MarkerTime, 20 * Sec);

    // On the last set, which is dropped in the end.
    THacBase end = Ride(Speeds({{36, 3}, {0, 1}}));
    SetMarker(end[3], "E", 100);
    Cleaned(end);
    ASSERT_EQ(end.Length(), 3);
    EXPECT_EQ(end[2].MarkerText, "E");
    EXPECT_DOUBLE_EQ(end[2].MarkerTime, 80 * Sec);

    // All earlier sets carry markers: the marker is lost.
    THacBase full = Ride(Speeds({{36, 2}, {0, 1}, {36, 1}}));
    SetMarker(full[0], "P", 0);
    SetMarker(full[1], "Q", 20);
    SetMarker(full[2], "R", 40);
    Cleaned(full);
    EXPECT_EQ(Field(full, [](const THacSet& s) { return s.MarkerText; }),
              (std::vector<std::string>{"P", "Q", ""}));
}

TEST(DeleteZeroSpeeds, JoggingModeChangesNothing) {
    THacBase base = Ride(Speeds({{36, 2}, {0, 3}, {36, 2}}));
    TTourInfo info = TourInRecMode(RecModeJogging);
    DeleteZeroSpeeds(base, info, 300);
    EXPECT_EQ(base.Length(), 7);
    EXPECT_TRUE(info.StillStands.empty());
    EXPECT_EQ(info.NetRideTime, 0);

    THacBase one = Ride({0});
    DeleteZeroSpeeds(one, info, 300);
    EXPECT_EQ(one.Length(), 1);
}

TEST(DeleteZeroSpeeds, Errors) {
    THacBase one = Ride({36});
    TTourInfo info = TourInRecMode(1);
    EXPECT_EQ(MessageOf([&] { DeleteZeroSpeeds(one, info, 300); }), "Too less datasets in: \r\nDeleteZeroSpeeds()");

    for (int n : {2, 3, 10}) {
        THacBase zeros = Ride(std::vector<double>(n, 0));
        EXPECT_EQ(MessageOf([&] { Cleaned(zeros); }), kAllZero) << n;
        EXPECT_EQ(zeros.Length(), 1);
    }

    // The marker of the first set finds no later set once only one is left.
    THacBase marked = Ride({0, 0});
    SetMarker(marked[0], "Z", 40);
    EXPECT_EQ(MessageOf([&] { Cleaned(marked); }), kAllZero);
    ASSERT_EQ(marked.Length(), 1);
    EXPECT_EQ(marked[0].MarkerText, "Z");

    // A last set barely moving: its interval does not fit the ride time.
    THacBase slow = Ride(Speeds({{36, 3}}));
    slow[2].dSpeed = 1e-300;
    EXPECT_EQ(MessageOf([&] { Cleaned(slow); }), "Range check error in \r\nDeleteZeroSpeeds()");
    slow[2].dSpeed = 1e-320;
    EXPECT_EQ(MessageOf([&] { Cleaned(slow); }), "Floating point overflow in \r\nDeleteZeroSpeeds()");
}

// ---------------------------------------------------------------------------
// The stops removed one set at a time, exactly as they are described: the
// single pass must give the same records on any tour.

namespace {

void ReferenceDeleteZeroSpeeds(THacBase& base, TTourInfo& info, int32_t minPause) {
    auto& v = base.sets();
    if (v.size() < 2 && info.RecMode != RecModeJogging) throw ERovanta("Too less datasets in: \r\nDeleteZeroSpeeds()");
    if (info.RecMode == RecModeJogging) return;
    auto high = [&] { return static_cast<int>(v.size()) - 1; };
    auto marked = [&](int k) { return !v[k].MarkerText.empty(); };
    int i = 0, z = -1, remaining = minPause / 20;
    bool recorded = false;
    while (i <= high()) {
        if (v[i].dSpeed == 0) {
            if (0 < i && i < high()) {
                z = z == -1 ? 1 : z + 1;
                if (!recorded) {
                    if (remaining <= 0) {
                        ++info.PauseCount;
                        recorded = true;
                        info.Pauses.push_back({static_cast<int32_t>(info.Pauses.size() + 1), v[i - 1].dDistance, 0});
                    }
                    --remaining;
                }
            }
            for (int k = i; k <= high(); ++k)
                if (marked(k)) v[k].MarkerTime -= 20 * Sec;
            if (marked(i)) {
                int target = -1;
                int k = 1;
                if (i == 0) {
                    while (i + k < high() && marked(i + k)) ++k;
                    if (i + k <= high()) target = i + k;
                } else {
                    while (i - k > 0 && marked(i - k)) ++k;
                    target = i - k;
                }
                if (target >= 0 && !marked(target)) {
                    v[target].MarkerText = v[i].MarkerText;
                    v[target].MarkerTime = v[i].MarkerTime;
                    v[target].dMarkerDistance = v[i].dMarkerDistance;
                    v[target].dMarkerAltitude = v[i].dMarkerAltitude;
                }
            }
            if (i < high())
                v.erase(v.begin() + i);
            else
                ++i;
        } else {
            if (z >= 0) {
                const TDateTime length = z * 20 * Sec;
                if (remaining < 0)
                    info.Pauses.back().Duration = length;
                else
                    info.StillStands.push_back({static_cast<int32_t>(info.StillStands.size() + 1), v[i].dDistance, length});
            }
            ++i;
            recorded = false;
            remaining = minPause / 20;
            z = -1;
        }
    }
    int64_t secs = v.size() >= 2 ? (static_cast<int64_t>(v.size()) - 2) * 20 : 0;
    if (high() <= 0) throw ERovanta(kAllZero);
    if (v.back().dSpeed == 0)
        v.pop_back();
    else if (v.back().dSpeed < 0)
        secs += 20;
    else
        secs += static_cast<int64_t>(
            RoundHalfEven((v[high()].dDistance - v[high() - 1].dDistance) * 1000 / (v[high()].dSpeed / 3.6)));
    info.NetRideTime = secs >= 0 ? secs * Sec : 0;
    info.dDistance = v[high()].dDistance - v[0].dDistance;
    info.dAveSpeed = secs > 0 ? info.dDistance / secs * 3600 : 0;
}

// Runs of riding and of standing, with stops at the start and the end in
// some tours, and markers on a share of the sets (zero-speed sets included).
THacBase RandomTour(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<double> speeds;
    const int runs = pick(0, 12);
    speeds.insert(speeds.end(), pick(0, 1) ? pick(1, 5) : 0, 0.0);
    for (int r = 0; r < runs; ++r) {
        for (int k = pick(1, 25); k > 0; --k) speeds.push_back(pick(0, 20) == 0 ? -1 : pick(50, 400) / 10.0);
        speeds.insert(speeds.end(), pick(1, 20), 0.0);
    }
    if (pick(0, 2) == 0) speeds.insert(speeds.end(), pick(1, 4), 30.0);
    if (speeds.empty()) speeds = {0, 0};

    THacBase base = Ride(speeds);
    const int share = pick(0, 3) == 0 ? 80 : pick(0, 30);
    for (int i = 0; i < base.Length(); ++i) {
        base[i].MarkerTime = 37622;  // what the reader leaves on sets without a marker
        if (pick(0, 99) < share) SetMarker(base[i], "M" + std::to_string(i), i * 20 + pick(0, 19));
    }
    return base;
}

std::string ErrorOf(void (*clean)(THacBase&, TTourInfo&, int32_t), THacBase& base, TTourInfo& info, int32_t minPause) {
    try {
        clean(base, info, minPause);
    } catch (const ERovanta& e) {
        return e.Message();
    }
    return "";
}

}  // namespace

TEST(DeleteZeroSpeeds, SinglePassGivesTheResultOfRemovingOneByOne) {
    std::mt19937 rng(20261215);
    const int32_t minimums[] = {300, 0, 20, 59, 60, 120, -40};
    int errors = 0, movedBack = 0, movedForward = 0;
    for (int tour = 0; tour < 400; ++tour) {
        THacBase fast = RandomTour(rng);
        THacBase slow = fast.Copy();
        const int32_t minPause = minimums[tour % 7];
        TTourInfo fastInfo = TourInRecMode(1), slowInfo = TourInRecMode(1);
        const std::string fastError = ErrorOf(DeleteZeroSpeeds, fast, fastInfo, minPause);
        const std::string slowError = ErrorOf(ReferenceDeleteZeroSpeeds, slow, slowInfo, minPause);
        const std::string label = "tour " + std::to_string(tour);
        ASSERT_EQ(fastError, slowError) << label;
        errors += !fastError.empty();

        ASSERT_EQ(fast.Length(), slow.Length()) << label;
        for (int i = 0; i < fast.Length(); ++i) {
            const THacSet &a = fast[i], &b = slow[i];
            ASSERT_EQ(a.dDistance, b.dDistance) << label << " set " << i;
            ASSERT_EQ(a.Altitude, b.Altitude) << label << " set " << i;
            ASSERT_EQ(a.dSpeed, b.dSpeed) << label << " set " << i;
            ASSERT_EQ(a.MarkerText, b.MarkerText) << label << " set " << i;
            // One subtraction of all the 20 s steps instead of one per removed
            // set: equal up to the rounding of the steps, far below 1 ms.
            ASSERT_NEAR(a.MarkerTime, b.MarkerTime, 1e-9) << label << " set " << i;
            ASSERT_EQ(a.dMarkerDistance, b.dMarkerDistance) << label << " set " << i;
            ASSERT_EQ(a.dMarkerAltitude, b.dMarkerAltitude) << label << " set " << i;
            if (!a.MarkerText.empty()) {
                const int from = std::stoi(a.MarkerText.substr(1)), at = a.Altitude - 100;
                movedBack += from > at;
                movedForward += from < at;
            }
        }
        ASSERT_EQ(fastInfo.PauseCount, slowInfo.PauseCount) << label;
        ASSERT_EQ(fastInfo.Pauses.size(), slowInfo.Pauses.size()) << label;
        for (size_t k = 0; k < fastInfo.Pauses.size(); ++k) {
            EXPECT_EQ(fastInfo.Pauses[k].Number, slowInfo.Pauses[k].Number) << label;
            EXPECT_EQ(fastInfo.Pauses[k].dDistance, slowInfo.Pauses[k].dDistance) << label;
            EXPECT_DOUBLE_EQ(fastInfo.Pauses[k].Duration, slowInfo.Pauses[k].Duration) << label;
        }
        ASSERT_EQ(fastInfo.StillStands.size(), slowInfo.StillStands.size()) << label;
        for (size_t k = 0; k < fastInfo.StillStands.size(); ++k) {
            EXPECT_EQ(fastInfo.StillStands[k].Number, slowInfo.StillStands[k].Number) << label;
            EXPECT_EQ(fastInfo.StillStands[k].dDistance, slowInfo.StillStands[k].dDistance) << label;
            EXPECT_DOUBLE_EQ(fastInfo.StillStands[k].Duration, slowInfo.StillStands[k].Duration) << label;
        }
        EXPECT_DOUBLE_EQ(fastInfo.NetRideTime, slowInfo.NetRideTime) << label;
        EXPECT_EQ(fastInfo.dDistance, slowInfo.dDistance) << label;
        EXPECT_DOUBLE_EQ(fastInfo.dAveSpeed, slowInfo.dAveSpeed) << label;
    }
    // The generated tours reach the failure and the marker moves both ways.
    EXPECT_GT(errors, 0);
    EXPECT_GT(movedBack, 20);
    EXPECT_GT(movedForward, 0);
}
