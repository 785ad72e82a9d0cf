// A mountain pass read through the whole chain: a stop at the top makes the
// first slopes of the descent untrusted. The slope curve must not draw that
// descent as uphill, and the climb must end at the top.
#include <gtest/gtest.h>

#include <cmath>

#include "app/charts/SeriesBuilders.h"
#include "app/charts/Climbs.h"
#include "calc/ExtractTURFile.h"
#include "turgen/TurWriter.h"

namespace {

// Along the route (m): 7.2 km flat at 1034 m and 25 km/h; the climb at 10 km/h,
// 7.5 % up to 18.56 km (1886 m), 4 % up to the top at 18.86 km (1898 m); a
// stop of 60 s at the top; 4 km down at 9 % and 40 km/h (1538 m); 1 km flat.
// Distances are recorded in whole 10 m as a device does.
constexpr double ClimbFrom = 7200, Steeper = 18560, Top = 18860, DescentEnd = 22860, Finish = 23860;

double AltitudeAt(double m) {
    if (m <= ClimbFrom) return 1034;
    if (m <= Steeper) return 1034 + 0.075 * (m - ClimbFrom);
    if (m <= Top) return 1886 + 0.04 * (m - Steeper);
    if (m <= DescentEnd) return 1898 - 0.09 * (m - Top);
    return 1538;
}

double SpeedAt(double m) {  // km/h
    if (m < ClimbFrom || m >= DescentEnd) return 25;
    return m < Top ? 10 : 40;
}

turgen::TurFileSpec PassTour(int interval) {
    turgen::TurFileSpec tour;
    tour.TourName = "Passfahrt";
    double m = 0;
    int t = 0;
    bool stopped = false;
    const auto record = [&] {
        turgen::TurRecord r;
        r.TimeSecs = t;
        r.Distance10m = static_cast<int32_t>(m / 10);
        r.Altitude = static_cast<int16_t>(std::lround(AltitudeAt(m)));
        r.HeartRate = 140;
        r.Cadence = 80;
        r.Temperature = 15;
        tour.Records.push_back(r);
        t += interval;
    };
    while (m < Finish) {
        record();
        const double next = m + SpeedAt(m) / 3.6 * interval;
        if (!stopped && next >= Top) {
            m = Top;
            record();  // arrived at the top
            for (int s = 0; s < 60 / interval; ++s) record();
            stopped = true;
            m = Top + SpeedAt(Top) / 3.6 * interval;
        } else {
            m = next;
        }
    }
    return tour;
}

}  // namespace

TEST(PassWithAStopAtTheTop, TheDescentIsDrawnDownhillAndTheClimbEndsAtTheTop) {
    for (int interval : {20, 5}) {
        SCOPED_TRACE(interval);
        THacBase hac;
        TTourInfo tour;
        TBikerInfo biker;
        ExtractTURData(turgen::BuildTurFile(PassTour(interval)), hac, tour, biker, false, TCalcSettings{});

        // The data set at the top (the stop's records are gone).
        int top = -1;
        for (int i = 0; i < hac.Length(); ++i)
            if (std::abs(hac[static_cast<size_t>(i)].dDistance - Top / 1000) < 1e-9) top = i;
        ASSERT_GT(top, 0);
        // The shape of the recording: the stop leaves the top without a
        // trusted slope; 20 s before it the climb is still trusted, and a
        // minute after it the descent is again. The slopes span 20 s either
        // side, so they count k = 20 s / interval data sets.
        const int k = 20 / interval;
        EXPECT_FALSE(hac[static_cast<size_t>(top)].SlopeValid);
        ASSERT_TRUE(hac[static_cast<size_t>(top - k)].SlopeValid);
        ASSERT_GE(hac[static_cast<size_t>(top - k)].dSlope, 0) << "still climbing before the top";
        EXPECT_TRUE(hac[static_cast<size_t>(top + 3 * k)].SlopeValid);
        EXPECT_FALSE(hac[static_cast<size_t>(top + 1)].SlopeValid);

        TChartSet set;
        BuildRefSeries(set, hac, tour, biker, TChartSeriesOptions{}, 200, 50, THRChartWishes{});
        const TChartSeries& profile = set.Series(ctMain, sr::Profile);
        const TChartSeries& slope = set.Series(ctMain, sr::SlopeRef);
        // The descent from the top (9 %, bridged over the flatter top) falls on
        // the curve.
        for (int i = top; i <= top + 2 * k; ++i)
            EXPECT_LT(slope.Points[static_cast<size_t>(i)].Y, -5) << "point " << i;

        const std::vector<TClimb> climbs = RateClimbsInView(profile, slope, 0, Finish / 1000);
        ASSERT_EQ(climbs.size(), 1u);
        const TClimb& c = climbs[0];
        // More than 7 km at more than 7 % and less than 1000 m of height
        // (1034 .. 1898 m recorded): category 1.
        EXPECT_EQ(c.Category, ccCategory1);
        // It ends with the last trusted slope of the climb, 20 s of riding
        // (56 m at 10 km/h) before the top, not on the descent.
        EXPECT_EQ(c.EndIndex, top - k);
        EXPECT_LT(c.EndX, Top / 1000);
        EXPECT_GE(c.EndX, Top / 1000 - 0.06 - 1e-9);
        EXPECT_NEAR(c.StartX, ClimbFrom / 1000, 0.15);
    }
}
