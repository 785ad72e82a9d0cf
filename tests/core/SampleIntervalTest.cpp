// The recording interval taken from the records' own times, markers placed
// at that interval, the interval line of the summaries, and points in time
// before 30.12.1899.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "TurTestSupport.h"
#include "calc/ConvertFuncs.h"
#include "data/DateTimeUtils.h"
#include "data/RovantaError.h"
#include "data/SampleInterval.h"

using turgen::TurFileSpec;
using turtest::ReadSpec;
using turtest::Rec;
using turtest::TReadTour;

namespace {

TurFileSpec WithTimes(const std::vector<int32_t>& times) {
    TurFileSpec tourFile;
    int32_t distance = 0;
    for (int32_t t : times) tourFile.Records.push_back(Rec(t, distance += 10, 100));
    return tourFile;
}

}  // namespace

TEST(SampleInterval, IsTheMostFrequentPositiveStep) {
    struct Case {
        std::vector<int32_t> Times;
        int32_t Interval;
        int32_t Irregular;
    };
    const Case cases[] = {
        {{0, 20, 40, 60, 80}, 20, 0},
        {{0, 5, 10, 15, 20, 25}, 5, 0},
        {{0, 5, 10, 20, 25, 25, 30}, 5, 2},     // a gap of 10 s and a repeated time
        {{0, 5, 10, 20, 30}, 5, 2},            // two steps each of 5 and 10 s: the smaller
        {{100, 101, 102, 101}, 1, 1},          // a step back
        {{0, 7200, 7205, 14405}, 5, 2},        // steps beyond an hour are gaps, not intervals
        {{0, 7200, 14400}, 20, 2},             // no step could be an interval: 20 s assumed
        {{50, 50, 50}, 20, 2},
        {{0}, 20, 0},
        {{}, 20, 0},
    };
    for (const Case& c : cases) {
        TReadTour t;
        ReadSpec(WithTimes(c.Times), t);  // one set or none fails the altitude correction; no matter here
        EXPECT_EQ(t.TourInfo.SampleInterval, c.Interval) << ::testing::PrintToString(c.Times);
        EXPECT_EQ(t.TourInfo.IrregularSampleSteps, c.Irregular) << ::testing::PrintToString(c.Times);
    }
}

TEST(SampleInterval, ABlockCutShortStillGivesTheIntervalOfItsRecords) {
    TurFileSpec tourFile = WithTimes({0, 10, 20, 30});
    tourFile.DataCountLine = "9";
    TReadTour t;
    EXPECT_EQ(ReadSpec(tourFile, t), "Stream read error in \r\nExtractTURFile()");
    EXPECT_EQ(t.TourInfo.SampleInterval, 10);
}

// At 5 s a marker lies on the sample nearest to its time and is
// interpolated from the sample at or before it: 2 s after set 1 at the mean
// speed of sets 1 and 2.
TEST(SampleInterval, MarkersArePlacedAtTheTourInterval) {
    TurFileSpec tourFile;
    // 50 m every 5 s (36 km/h), 1 m up each step, from 100 m.
    for (int i = 0; i < 10; ++i) tourFile.Records.push_back(Rec(5 * i, 5 * i, static_cast<int16_t>(100 + i)));
    tourFile.Markers = {{7, "A"}, {8, "B"}, {44, "C"}};
    TReadTour t;
    ASSERT_EQ(ReadSpec(tourFile, t), "");
    const THacBase& h = t.HacBase;
    EXPECT_EQ(h[1].MarkerText, "A");  // (7 + 2) div 5
    EXPECT_NEAR(h[1].dMarkerDistance, 0.05 + 2 / 3600.0 * 36, 1e-12);
    EXPECT_NEAR(h[1].dMarkerAltitude, 101 + 1 / 0.05 * (2 / 3600.0 * 36), 1e-9);  // 101.4 m
    EXPECT_EQ(h[2].MarkerText, "B");  // (8 + 2) div 5
    EXPECT_NEAR(h[2].dMarkerDistance, 0.05 + 3 / 3600.0 * 36, 1e-12);
    // On the last set, 4 s after set 8, interpolated towards set 9.
    EXPECT_EQ(h[9].MarkerText, "C");  // (44 + 2) div 5
    EXPECT_NEAR(h[9].dMarkerDistance, 0.4 + 4 / 3600.0 * 36, 1e-12);
    EXPECT_NEAR(h[9].dMarkerAltitude, 108 + 1 / 0.05 * (4 / 3600.0 * 36), 1e-9);  // 108.8 m
}

// At 20 s more than 1 % of the steps must differ for the line.
TEST(SampleInterval, TextNamesAnUnusualOrAssumedInterval) {
    struct Case {
        int32_t Interval;
        int32_t Irregular;
        int32_t Steps;
        const char* Text;
    };
    const Case cases[] = {
        {20, 0, 500, ""},
        {20, 1, 100, ""},  // 1 %
        {20, 5, 500, ""},
        {20, 1, 99, "Aufzeichnungsintervall: 20 s (angenommen, 1 Zeitschritt weicht ab)"},
        {20, 2, 100, "Aufzeichnungsintervall: 20 s (angenommen, 2 Zeitschritte weichen ab)"},
        {5, 0, 500, "Aufzeichnungsintervall: 5 s"},
        {1, 0, 500, "Aufzeichnungsintervall: 1 s"},
        {5, 1, 300, "Aufzeichnungsintervall: 5 s (angenommen, 1 Zeitschritt weicht ab)"},
        {5, 4, 300, "Aufzeichnungsintervall: 5 s (angenommen, 4 Zeitschritte weichen ab)"},
        {20, 3, 2, "Aufzeichnungsintervall: 20 s (angenommen, 3 Zeitschritte weichen ab)"},
        {20, INT32_MAX, INT32_MAX, "Aufzeichnungsintervall: 20 s (angenommen, 2147483647 Zeitschritte weichen ab)"},
    };
    for (const Case& c : cases) {
        TTourInfo t;
        t.SampleInterval = c.Interval;
        t.IrregularSampleSteps = c.Irregular;
        t.SampleSteps = c.Steps;
        EXPECT_EQ(SampleIntervalText(t), c.Text) << c.Interval << " s, " << c.Irregular << " of " << c.Steps;
    }
}

// A 20-s tour of 101 records, 100 steps, with one or two steps of 40 s, and
// a short stop of five records: the steps count before the stop is removed.
TEST(SampleInterval, TheReaderCountsTheStepsForTheNote) {
    const struct {
        std::vector<int> LongSteps;
        const char* Text;
    } cases[] = {
        {{}, ""},
        {{50}, ""},
        {{30, 70}, "Aufzeichnungsintervall: 20 s (angenommen, 2 Zeitschritte weichen ab)"},
    };
    for (const auto& c : cases) {
        TurFileSpec tourFile;
        int32_t time = 0, distance = 0;
        for (int i = 0; i <= 100; ++i) {
            if (i > 0) time += std::count(c.LongSteps.begin(), c.LongSteps.end(), i) ? 40 : 20;
            if (i < 60 || i > 64) distance += 10;
            tourFile.Records.push_back(Rec(time, distance, 100));
        }
        TReadTour tour;
        ASSERT_EQ(ReadSpec(tourFile, tour, false), "");
        ASSERT_EQ(tour.TourInfo.StillStands.size(), 1u);
        EXPECT_EQ(tour.TourInfo.SampleSteps, 100);
        EXPECT_EQ(tour.TourInfo.IrregularSampleSteps, static_cast<int32_t>(c.LongSteps.size()));
        EXPECT_EQ(SampleIntervalText(tour.TourInfo), c.Text) << c.LongSteps.size();
    }
}

TEST(SampleInterval, CalculationsRefuseAnIntervalNoReaderGives) {
    THacBase h(THacBase::Sets(5));
    for (int32_t interval : {0, -20, MaxSampleInterval + 1}) {
        TTourInfo t;
        t.SampleInterval = interval;
        try {
            FilterInvalidTemperatures(h, t);
            FAIL() << interval;
        } catch (const ERovanta& e) {
            EXPECT_STREQ(e.what(), "Range check error in \r\nFilterInvalidTemperatures()");
        }
    }
}

// Before 30.12.1899 a TDateTime counts its day in the integer part and its
// time of day in the fraction's absolute value.
TEST(DatesBefore1900, StartAndEndDecodeToTheTimesOfTheFile) {
    TurFileSpec tourFile;
    tourFile.Records = turtest::SteadyRide(5);
    tourFile.StartDate = "01.01.1850";
    tourFile.StartTime = "10:00";
    tourFile.DurationLine = "3600";
    TReadTour t;
    ASSERT_EQ(ReadSpec(tourFile, t), "");
    const TDateTime day = *TryEncodeDate(1850, 1, 1);
    EXPECT_DOUBLE_EQ(t.TourInfo.StartTime, day - 10 / 24.0);
    EXPECT_EQ(FormatDateGerman(t.TourInfo.StartTime), "01.01.1850");
    EXPECT_EQ(FormatTimeHMS(t.TourInfo.StartTime), "10:00:00");
    EXPECT_EQ(FormatDateGerman(t.TourInfo.EndTime), "01.01.1850");
    EXPECT_EQ(FormatTimeHMS(t.TourInfo.EndTime), "11:00:00");
    EXPECT_NEAR(DurationBetween(t.TourInfo.StartTime, t.TourInfo.EndTime), 1 / 24.0, 1e-9);
}

TEST(DatesBefore1900, DurationsCrossDaysAndTheDayOfTheEpoch) {
    struct Case {
        int Y, M, D, Hour;
        double Hours;  // added
        int EndY, EndM, EndD, EndHour;
    };
    const Case cases[] = {
        {1850, 1, 1, 22, 4, 1850, 1, 2, 2},        // over midnight
        {1899, 12, 29, 23, 2, 1899, 12, 30, 1},    // onto the first day of the count
        {1899, 12, 30, 1, -2, 1899, 12, 29, 23},   // back before it
        {2024, 6, 1, 9, 1, 2024, 6, 1, 10},
    };
    for (const Case& c : cases) {
        const TDateTime start = ComposeDateTime(*TryEncodeDate(c.Y, c.M, c.D), *TryEncodeTime(c.Hour, 0, 0));
        const TDateTime end = AddDuration(start, c.Hours / 24);
        EXPECT_EQ(FormatDateGerman(end), FormatDateGerman(*TryEncodeDate(c.EndY, c.EndM, c.EndD))) << c.Y << c.D;
        EXPECT_EQ(FormatTimeHMS(end), FormatTimeHMS(*TryEncodeTime(c.EndHour, 0, 0))) << c.Y << c.D;
        EXPECT_NEAR(DurationBetween(start, end), c.Hours / 24, 1e-9);
    }
}
