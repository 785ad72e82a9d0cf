// The race as a run of steps: the tours cut to the visible range, where
// each rider stands after each step, the ride time, the gaps and lead
// indicators against Ref, and the riders that end early or cannot be
// located.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/RovantaError.h"
#include "race/RaceCourse.h"

namespace {

constexpr double kDay = 86400.0;

// Samples at the given km; a sample that does not move on has speed 0,
// the others the speed of their last interval.
THacBase Samples(const std::vector<double>& Km, int Interval = 20, double Alt0 = 300) {
    THacBase b;
    b.SetLength(static_cast<int>(Km.size()));
    for (size_t i = 0; i < Km.size(); ++i) {
        b[i].dDistance = Km[i];
        b[i].Altitude = static_cast<int16_t>(Alt0 + i);
        b[i].dSpeed = i == 0 ? 0 : (Km[i] - Km[i - 1]) * 3600 / Interval;
    }
    return b;
}
// What the cleaning keeps: the samples with speed.
THacBase Moving(const THacBase& Raw) {
    THacBase b;
    for (const THacSet& s : Raw)
        if (s.dSpeed != 0) b.sets().push_back(s);
    return b;
}
// A tour with the chart showing Min .. Max km, unmoved.
TRaceTour InRange(const std::vector<double>& Km, double Min, double Max, int Interval = 20) {
    const THacBase raw = Samples(Km, Interval);
    return CutRaceTour(Moving(raw), raw.Copy(), Interval, Min, Max, 0, 0);
}
// The whole tour in view.
TRaceTour Whole(const std::vector<double>& Km, int Interval = 20) {
    return InRange(Km, Km.front(), Km.back(), Interval);
}
double Seconds(TDateTime t) { return std::round(t * kDay); }

// 25 km/h recorded every 20 s: 138.9 m a step, written in whole 10 m.
const std::vector<double> kRef25{0, 0.13, 0.27, 0.41, 0.55, 0.69, 0.83};
// 36 km/h: 200 m a step; 18 km/h: 100 m a step.
const std::vector<double> kFast36{0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2};
const std::vector<double> kSlow18{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6};

}  // namespace

TEST(RaceSearch, BackwardIsTheMirrorOfForwardWithTiesToTheLaterSample) {
    // A stop at 0.25 km (three samples) and a tie halfway between 0.5 and
    // 1 km (distances that binary fractions hold exactly).
    const THacBase b = Samples({0, 0.25, 0.25, 0.25, 0.5, 1.0});
    const struct {
        double Km;
        int Forward, Backward;
    } cases[] = {
        {0.25, 1, 3},   // the first and the last sample of the stop
        {0.75, 4, 5},   // exactly halfway: the earlier or the later one
        {0.55, 4, 4},   // clearly nearer one sample
        {-1, 0, 0},     // before the start
        {9, 5, 5},      // beyond the end: the high index
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindIndexByDistance(b, c.Km, TSearchDirection::Forward), c.Forward) << c.Km;
        EXPECT_EQ(FindIndexByDistance(b, c.Km, TSearchDirection::Backward), c.Backward) << c.Km;
    }
    EXPECT_EQ(FindIndexByDistance(THacBase(), 1, TSearchDirection::Backward), -1);
}

TEST(RaceCourse, CutsBothCopiesToTheVisibleRangeOfTheMovedCurve) {
    // Processed: every 0.1 km; raw with a stop at 0.2 km.
    const THacBase raw = Samples({0, 0.1, 0.2, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8});
    // The curve is moved 0.1 km to the right: chart 0.36 .. 0.72 is the
    // tour's 0.26 .. 0.62, nearest samples 0.3 and 0.6.
    const TRaceTour t = CutRaceTour(Moving(raw), raw.Copy(), 20, 0.36, 0.72, 0.1, -5);
    // Processed 0.1, 0.2, 0.3 ...: 0.3 is index 2 of the whole tour.
    EXPECT_EQ(t.FirstIndex, 2);
    ASSERT_EQ(t.Processed.Length(), 4);
    EXPECT_DOUBLE_EQ(t.Processed[0].dDistance, 0.3);
    EXPECT_DOUBLE_EQ(t.Processed[3].dDistance, 0.6);
    // Raw 0.3 is index 4, 0.6 index 7: three steps.
    ASSERT_EQ(t.Raw.Length(), 4);
    EXPECT_DOUBLE_EQ(t.Raw[0].dDistance, 0.3);
    EXPECT_EQ(t.Steps, 3);
    EXPECT_FALSE(t.Raw.SharesWith(raw));
}

TEST(RaceCourse, EachStepMovesRefOneSampleOnUntilItsLastButOne) {
    TRaceCourse c(10, false, {Whole(kRef25), {}, {}});
    EXPECT_EQ(c.StepSeconds(), 20);
    EXPECT_EQ(c.StepCount(), 6);
    const TAnimStep& start = c.ShowStart();
    EXPECT_EQ(start.Step, -1);
    EXPECT_DOUBLE_EQ(start.Riders[0].ChartKm, 0);
    EXPECT_EQ(start.Riders[0].Altitude, 300);
    EXPECT_EQ(start.Riders[0].SampleIndex, 0);
    for (int s = 0; s <= c.StepCount(); ++s) {
        const TAnimStep& st = c.ComputeStep(s);
        // Raw sample s while s is below the last raw index (6); then it stays.
        const int k = std::min(s, 5);
        EXPECT_EQ(st.Step, s);
        EXPECT_DOUBLE_EQ(st.Riders[0].Distance, kRef25[static_cast<size_t>(k)]) << s;
        EXPECT_EQ(st.Riders[0].Altitude, 300 + k) << s;
        EXPECT_EQ(Seconds(st.Riders[0].Time), 20 * k) << s;
        // The first sample has no speed: the processed index (from 0) moves
        // on with each later one.
        EXPECT_EQ(st.Riders[0].SampleIndex, k) << s;
    }
}

TEST(RaceCourse, AComparisonRiderAheadLevelOrBehindGetsItsIndicatorAndTimeGap) {
    // Step 3: Ref at 0.41 km (Ref sample 3).
    //   36 km/h at 0.6 km: nearest Ref sample 0.55 (4), n = 3 - 4 = -1: ahead by 20 s, gap +0.19 km.
    //   18 km/h at 0.3 km: nearest Ref sample 0.27 (2), n = 1: behind by 20 s, gap -0.11 km.
    //   the Ref's own tour: level, 0 s, 0 km.
    const struct {
        std::vector<double> Km;
        uint8_t Lead;
        double GapSeconds, GapKm;
    } cases[] = {{kFast36, LeadAhead, 20, 0.19}, {kSlow18, LeadBehind, 20, -0.11}, {kRef25, LeadLevel, 0, 0}};
    for (const auto& c : cases) {
        TRaceCourse course(20, false, {Whole(kRef25), Whole(c.Km), {}});
        for (int s = 0; s <= 3; ++s) course.ComputeStep(s);
        const TRiderStep& add = course.State().Riders[1];
        EXPECT_EQ(add.Lead, c.Lead) << c.GapKm;
        EXPECT_EQ(Seconds(add.Time), c.GapSeconds) << c.GapKm;
        EXPECT_NEAR(add.Distance, c.GapKm, 1e-9);
    }
    // At step 5 the fast rider (1.0 km) is beyond Ref's whole tour (0.83):
    // its nearest Ref sample is the last one (6) against Ref's 5, 20 s.
    TRaceCourse course(20, false, {Whole(kRef25), Whole(kFast36), {}});
    for (int s = 0; s <= 5; ++s) course.ComputeStep(s);
    EXPECT_EQ(course.State().Riders[1].Lead, LeadAhead);
    EXPECT_EQ(Seconds(course.State().Riders[1].Time), 20);
}

TEST(RaceCourse, PureRideTimeStandsStillWhileRefStops) {
    // Ref stops for two samples at 0.27 km; the cleaning removes them (and
    // the first sample, which has no speed).
    const std::vector<double> km{0, 0.13, 0.27, 0.27, 0.27, 0.41, 0.55, 0.69};
    const struct {
        bool Pure;
        std::vector<int> Seconds;  // after steps 0 .. 6
    } cases[] = {
        // Processed index of Ref's km times 20 s: 0.13 is processed sample 0.
        {true, {0, 0, 20, 20, 20, 40, 60}},
        {false, {0, 20, 40, 60, 80, 100, 120}},
    };
    for (const auto& c : cases) {
        TRaceCourse course(10, c.Pure, {Whole(km), {}, {}});
        for (int s = 0; s <= 6; ++s) {
            const TAnimStep& st = course.ComputeStep(s);
            EXPECT_EQ(Seconds(st.Riders[0].Time), c.Seconds[static_cast<size_t>(s)]) << c.Pure << " step " << s;
            // The raw steps go on through the stop.
            EXPECT_DOUBLE_EQ(st.Riders[0].Distance, km[static_cast<size_t>(s)]);
        }
        // The processed index counts the samples with speed only: 0.13,
        // 0.27, 0.41, 0.55 in steps 1, 2, 5, 6.
        EXPECT_EQ(course.State().Riders[0].SampleIndex, 4);
    }
}

TEST(RaceCourse, PureRideTimeGapsCountRefSamplesWithoutItsStops) {
    // Ref stops for 40 s at 0.41 km; a comparison rider at 0.1 km a step.
    // The chart shows 0.13 .. 0.83 km of both.
    const std::vector<double> ref{0, 0.13, 0.27, 0.41, 0.41, 0.41, 0.55, 0.69, 0.83};
    const std::vector<double> add{0.13, 0.23, 0.33, 0.43, 0.53, 0.63, 0.73, 0.83};
    // Step 4: Ref stands at 0.41 (its fourth sample in view), 0.28 km on;
    // Add1 is 0.40 km on, at 0.53.
    //   pure: Ref's processed 0.13, 0.27, 0.41, 0.55 ...: 0.41 is 2, 0.53 nearest 0.55 (3): ahead by 20 s.
    //   with pauses: raw 0.13, 0.27, 0.41, 0.41, 0.41, 0.55: 0.41 is 2, 0.55 is 5: ahead by 60 s.
    for (const bool pure : {true, false}) {
        TRaceCourse course(20, pure, {InRange(ref, 0.13, 0.83), InRange(add, 0.13, 0.83), {}});
        for (int s = 0; s <= 4; ++s) course.ComputeStep(s);
        EXPECT_NEAR(course.State().Riders[1].Distance, 0.40 - 0.28, 1e-9);
        EXPECT_EQ(course.State().Riders[1].Lead, LeadAhead);
        EXPECT_EQ(Seconds(course.State().Riders[1].Time), pure ? 20 : 60) << pure;
    }
}

TEST(RaceCourse, ARiderWhoseTourEndsKeepsItsLastValues) {
    // Add2 has two steps, Ref six.
    TRaceCourse course(30, false, {Whole(kRef25), Whole(kFast36), Whole({0, 0.15, 0.3})});
    EXPECT_EQ(course.StepCount(), 6);
    for (int s = 0; s <= 6; ++s) course.ComputeStep(s);
    const TAnimStep& st = course.State();
    // Add2 moved only while its step was below its last raw index (2):
    // it stands at 0.15 km, the sample of step 1.
    EXPECT_DOUBLE_EQ(st.Riders[2].ChartKm, 0.15);
    EXPECT_EQ(st.Riders[2].SampleIndex, 1);
    // Once Add2 stops moving, its time gap is Ref's ride time of the last
    // step Ref moved (100 s, step 5) and it counts as level.
    EXPECT_EQ(Seconds(st.Riders[2].Time), 100);
    EXPECT_EQ(st.Riders[2].Lead, LeadLevel);
    // Add1 and Ref stand at their last but one samples.
    EXPECT_DOUBLE_EQ(st.Riders[0].Distance, 0.69);
    EXPECT_DOUBLE_EQ(st.Riders[1].ChartKm, 1.0);
}

TEST(RaceCourse, ATourThatCannotBeLocatedKeepsItsCopiesAndMovesOnWithTheOthers) {
    // Add1 has no processed samples: its range cannot be found.
    const THacBase raw = Samples({5, 5.1, 5.2, 5.3, 5.4, 5.5, 5.6, 5.7, 5.8, 5.9});
    TRaceTour lost = CutRaceTour(THacBase(), raw.Copy(), 20, 0, 0.83, 0, 0);
    EXPECT_EQ(lost.FirstIndex, -1);
    EXPECT_EQ(lost.Steps, 0);
    EXPECT_EQ(lost.Raw.Length(), 10);
    TRaceCourse course(20, false, {Whole(kRef25), std::move(lost), {}});
    // Only Ref's six steps count.
    EXPECT_EQ(course.StepCount(), 6);
    for (int s = 0; s <= 6; ++s) {
        const TAnimStep& st = course.ComputeStep(s);
        EXPECT_DOUBLE_EQ(st.Riders[1].ChartKm, 5 + 0.1 * s) << s;
    }
}

TEST(RaceCourse, AFiveSecondTourStepsFiveSecondsBesideATwentySecondTour) {
    // Ref at 20 s: 0.13 km a sample; Add1 at 5 s over the same distance.
    const std::vector<double> add5{0, 0.03, 0.06, 0.1, 0.13, 0.16, 0.2, 0.23, 0.27, 0.3, 0.34, 0.37, 0.41};
    TRaceCourse course(20, false, {Whole({0, 0.13, 0.27, 0.41}), Whole(add5, 5), {}});
    EXPECT_EQ(course.StepSeconds(), 5);
    // Ref: 3 steps of 20 s = 12 steps of 5 s; Add1: 12 steps.
    EXPECT_EQ(course.StepCount(), 12);
    for (int s = 0; s <= 9; ++s) {
        const TAnimStep& st = course.ComputeStep(s);
        EXPECT_EQ(Seconds(st.Riders[0].Time), 5 * s) << s;
        // Ref moves on every fourth step, Add1 every step.
        EXPECT_DOUBLE_EQ(st.Riders[0].Distance, std::vector<double>({0, 0.13, 0.27})[static_cast<size_t>(s / 4)]);
        EXPECT_DOUBLE_EQ(st.Riders[1].ChartKm, add5[static_cast<size_t>(s)]);
    }
    // Each new sample with speed counts once in the processed index: Ref
    // has moved on to two of them, Add1 to nine.
    EXPECT_EQ(course.State().Riders[0].SampleIndex, 2);
    EXPECT_EQ(course.State().Riders[1].SampleIndex, 9);
}

TEST(RaceCourse, WithoutAReferenceTourAStepFails) {
    TRaceCourse course(0, false, {});
    try {
        course.ComputeStep(0);
        FAIL() << "no error";
    } catch (const ERovanta& e) {
        EXPECT_EQ(e.Message(), "no REF in Thread.Execute()");
    }
}
