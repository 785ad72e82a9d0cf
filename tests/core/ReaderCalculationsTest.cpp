// The reader's calculation run: order, settings and error handling.
#include <gtest/gtest.h>

#include "TurTestSupport.h"
#include "data/ConvConstTypes.h"

using turgen::TurFileSpec;
using turtest::ReadSpec;
using turtest::Rec;
using turtest::TReadTour;

namespace {

// 40 samples climbing 1 m per sample at 18 km/h, with one zero-speed sample
// (index 20: the distance does not grow).
TurFileSpec ClimbWithOneStop() {
    TurFileSpec tourFile;
    int distance = 0;
    for (int i = 0; i < 40; ++i) {
        if (i != 20) distance += 10;
        tourFile.Records.push_back(Rec(i * 20, distance, static_cast<int16_t>(300 + i), 130));
    }
    return tourFile;
}

}  // namespace

TEST(ReaderCalculations, RunInTheirFixedOrder) {
    TReadTour t;
    ASSERT_EQ(ReadSpec(ClimbWithOneStop(), t, false), "");
    const THacBase& h = t.HacBase;
    ASSERT_EQ(h.Length(), 39);  // the zero-speed sample is gone
    ASSERT_EQ(t.TourInfo.StillStands.size(), 1u);
    EXPECT_EQ(t.TourInfo.PauseCount, 0);

    // The temperatures were filtered before the stop was removed: the 15
    // samples after it (now 20 to 34) stay invalid.
    EXPECT_TRUE(h[19].TempValid);
    EXPECT_FALSE(h[20].TempValid);
    EXPECT_FALSE(h[34].TempValid);
    EXPECT_TRUE(h[35].TempValid);

    // The powers ran before any slope was trusted, so they are zeroed from
    // two samples before to two after the stop.
    const int f = FindIndexByDistance(h, t.TourInfo.StillStands[0].dDistance);
    ASSERT_GE(f, 2);
    for (int i = f - 2; i <= f + 2; ++i) EXPECT_EQ(Pges(h[i]), 0) << i;
    EXPECT_GT(Pges(h[f + 4]), 0);
    EXPECT_GT(t.TourInfo.dAvePower, 0);

    // Climbing, then the slopes and the average slope from that climbing.
    EXPECT_GT(t.TourInfo.dNetUphillAltDiff, 30);
    EXPECT_TRUE(h[10].SlopeValid);
    EXPECT_GT(h[10].dSlope, 0);
    EXPECT_DOUBLE_EQ(t.TourInfo.dAveSlope, t.TourInfo.dNetUphillAltDiff / (t.TourInfo.dDistance * 1000) * 100);

    // The heart rates last.
    EXPECT_TRUE(h[10].HRValid);
    EXPECT_EQ(t.TourInfo.AveHeartRate, 130);
    EXPECT_TRUE(turtest::AllFinite(t));
}

TEST(ReaderCalculations, PassTheCalculationSettingsOn) {
    TCalcSettings settings;
    settings.MinPauseTimeDiff = 0;  // a single zero-speed sample is a pause
    settings.UpperFilterLimit = 120;  // every heart rate of 130 is implausible
    TReadTour t;
    ASSERT_EQ(ReadSpec(ClimbWithOneStop(), t, false, settings), "");
    EXPECT_EQ(t.TourInfo.PauseCount, 1);
    EXPECT_TRUE(t.TourInfo.StillStands.empty());
    for (const THacSet& s : t.HacBase) EXPECT_FALSE(s.HRValid);
    EXPECT_EQ(t.TourInfo.AveHeartRate, 0);
}

TEST(ReaderCalculations, AFailingCalculationStopsTheRunAndIsReportedUnlessJogging) {
    for (const char* mode : {"1", "0"}) {
        SCOPED_TRACE(mode);
        TurFileSpec tourFile = ClimbWithOneStop();
        tourFile.RecModeLine = mode;
        tourFile.WeightLine = "300";  // not a byte: 0 kg
        TReadTour t;
        EXPECT_EQ(ReadSpec(tourFile, t, false),
                  mode[0] == '1'
                      ? "Weight of biker is zero!\r\nFunction: CalculatePowersAndCED() in \r\nExtractTURFile()"
                      : "");
        EXPECT_TRUE(t.HacBase[37].TempValid);  // the temperature filter ran
        EXPECT_EQ(t.TourInfo.dNetUphillAltDiff, 0);  // nothing after the power model did
        for (const THacSet& s : t.HacBase) EXPECT_FALSE(s.HRValid || s.SlopeValid);
    }
}

TEST(ReaderCalculations, NoCalculationsLeavesTheSamplesAsRead) {
    TReadTour t;
    ASSERT_EQ(ReadSpec(ClimbWithOneStop(), t, true), "");
    EXPECT_EQ(t.HacBase.Length(), 40);
    EXPECT_EQ(t.HacBase[20].dSpeed, 0);
    EXPECT_TRUE(t.TourInfo.StillStands.empty());
    for (const THacSet& s : t.HacBase) EXPECT_FALSE(s.TempValid || s.HRValid || s.SlopeValid);
}
