// The real recording of a jogging-mode tour with a notice line and 9 markers.
// Expected values were taken from the file's bytes by hand.
#include <gtest/gtest.h>

#include "TurTestSupport.h"

using turtest::TReadTour;

namespace {

const std::string kRecording = std::string(ROVANTA_FIXTURES) + "/recorded-jogging-markers.tur";

struct MarkerExpect {
    int idx;
    const char* text;
    int secs;
    double km;
    double alt;
};

// Marker times from the file; distance and altitude interpolated from the
// records around them (speeds in km/h from the 10 m distance units).
const MarkerExpect kMarkers[] = {
    {69, "Marke 1;29.09.1998;11:34", 1370, 6.5, 528},
    {207, "Marke 2;29.09.1998;12:21", 4140, 12.54, 555},
    {275, "Marke 3;29.09.1998;12:43", 5490, 18.125, 552.5357142857143},  // 10 s after 18.06 km at 23.4 km/h
    {333, "Marke 4;29.09.1998;13:03", 6660, 24.52, 552},
    {362, "Marke 5;29.09.1998;13:12", 7240, 28.46, 524},
    {513, "Marke 6;29.09.1998;14:03", 10260, 39.39, 460},
    {593, "test;29.09.1998;14:29", 11852, 45.93, 458},  // 12 s after 45.87 km at 18 km/h, flat
    {661, "Marke 7;29.09.1998;14:52", 13220, 53.97, 398},
    {666, "wwwd;29.09.1998;14:54", 13326, 54.309, 404.45},  // 6 s after 54.30 km at 5.4 km/h
};

void ExpectAsRecorded(const TReadTour& t) {
    const TTourInfo& tour = t.TourInfo;
    const TBikerInfo& biker = t.BikerInfo;
    EXPECT_EQ(biker.Firmware, "3.1.1");
    EXPECT_EQ(tour.TourName, "Bsp.-Tour");
    EXPECT_EQ(tour.StartPlace, "");
    EXPECT_EQ(tour.EndPlace, "");
    const TDateTime start = *TryEncodeDate(1998, 9, 29) + (11 * 3600 + 12 * 60) / 86400.0;
    EXPECT_DOUBLE_EQ(tour.StartTime, start);
    EXPECT_DOUBLE_EQ(tour.EndTime, start + 13326 / 86400.0);  // 3:42:06 later
    EXPECT_EQ(tour.Notes, "Hier stehen ihre Notizen\r\n");
    EXPECT_EQ(tour.RecMode, 0);
    EXPECT_EQ(biker.LastName, "Evel");
    EXPECT_EQ(biker.FirstName, "Kneavel");
    EXPECT_DOUBLE_EQ(biker.BirthDate, *TryEncodeDate(1978, 7, 25));
    EXPECT_EQ(biker.Club, "");
    EXPECT_EQ(biker.Material, "");
    EXPECT_EQ(biker.BikerWeight, 75);
    EXPECT_EQ(biker.MaxPulse, 153);
    EXPECT_EQ(biker.RestPulse, 110);
    EXPECT_EQ(biker.MaterialWeight, 8);

    const THacBase& h = t.HacBase;
    ASSERT_EQ(h.Length(), 669);
    EXPECT_EQ(h[0].Altitude, 546);
    EXPECT_EQ(h[0].HeartRate, 121);
    EXPECT_EQ(h[0].dTemperature, 23);
    EXPECT_EQ(h[0].dCadence, 0);
    EXPECT_DOUBLE_EQ(h[2].dDistance, 0.02);
    EXPECT_NEAR(h[2].dSpeed, 3.6, 1e-9);
    EXPECT_DOUBLE_EQ(h[668].dDistance, 54.32);
    EXPECT_EQ(h[668].Altitude, 404);
    EXPECT_EQ(h[668].HeartRate, 166);
    EXPECT_NEAR(h[668].dSpeed, 3.6, 1e-9);  // copied: the last step was 6 s long

    int markers = 0;
    for (const THacSet& s : h) markers += !s.MarkerText.empty();
    EXPECT_EQ(markers, 9);
    for (const MarkerExpect& m : kMarkers) {
        SCOPED_TRACE(m.text);
        EXPECT_EQ(h[m.idx].MarkerText, m.text);
        EXPECT_DOUBLE_EQ(h[m.idx].MarkerTime, m.secs / 86400.0);
        EXPECT_NEAR(h[m.idx].dMarkerDistance, m.km, 1e-9);
        EXPECT_NEAR(h[m.idx].dMarkerAltitude, m.alt, 1e-9);
    }
}

}  // namespace

TEST(RecordedTour, ReadsCompletelyWithoutCalculations) {
    TReadTour t;
    ASSERT_EQ(turtest::ReadFile(kRecording, t, true), "");
    ExpectAsRecorded(t);
    EXPECT_DOUBLE_EQ(t.TourInfo.dDistance, 54.32);
    for (const THacSet& s : t.HacBase) EXPECT_FALSE(s.TempValid || s.HRValid || s.SlopeValid);
}

TEST(RecordedTour, JoggingModeRunsTheCalculationsButKeepsEverySample) {
    TReadTour t;
    ASSERT_EQ(turtest::ReadFile(kRecording, t, false), "");
    ExpectAsRecorded(t);  // zero speeds are not removed in jogging mode
    EXPECT_DOUBLE_EQ(t.TourInfo.dDistance, 54.32);
    // Climbing with the 3 m threshold over the recorded altitudes.
    EXPECT_DOUBLE_EQ(t.TourInfo.dNetUphillAltDiff, 207);
    EXPECT_NEAR(t.TourInfo.dAveSlope, 207 / 54320.0 * 100, 1e-12);
    EXPECT_GT(t.TourInfo.dAvePower, 0);
    EXPECT_GT(t.TourInfo.AveHeartRate, 0);
    // Temperatures: sets 0 to 13 and every zero-speed set with the 15 after
    // it are not trusted.
    int validTemperatures = 0;
    for (const THacSet& s : t.HacBase) validTemperatures += s.TempValid;
    EXPECT_EQ(validTemperatures, 447);
    EXPECT_DOUBLE_EQ(t.TourInfo.dAveTemperature, 8036.0 / 447);
    EXPECT_TRUE(turtest::AllFinite(t));
}
