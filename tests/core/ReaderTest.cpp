// Reading TUR files: header, notice lines, data block and markers.
#include <gtest/gtest.h>

#include "TurTestSupport.h"
#include "data/RovantaError.h"
#include "data/TurParser.h"

using turgen::TurFileSpec;
using turtest::ReadSpec;
using turtest::Rec;
using turtest::TReadTour;

namespace {

// The result is dereferenced unchecked, so the arguments must form a date that exists. Table rows
// for impossible dates therefore use std::nullopt instead of calling this.
TDateTime Date(int y, int m, int d) { return *TryEncodeDate(y, m, d); }
// A TDateTime counts in days, so a time of day is a fraction that can be added to a date: 3600 s
// gives 1/24.
TDateTime Secs(double s) { return s / 86400.0; }

// Base input for tests that change only the lines they are about. Five records also clear the
// altitude correction, which fails with fewer than two in the default recording mode.
TurFileSpec SmallTour() {
    TurFileSpec tourFile;
    tourFile.Records = turtest::SteadyRide(5);
    return tourFile;
}

}  // namespace

// The stream keeps its own read position, so the three calls depend on their order. A CR is
// ordinary text and stays in the line, and two LFs in a row give an empty line, not an error.
TEST(ReadStreamLine, SplitsAtLfOnlyAndFailsPastTheEnd) {
    TTurStream s{"a\r\n\nlast", 0};
    EXPECT_EQ(ReadStreamLine(s), "a\r");
    EXPECT_EQ(ReadStreamLine(s), "");
    try {
        ReadStreamLine(s);  // a line without LF is never complete
        // Reached only if the call above returns; without it a missing exception would let the
        // test pass.
        FAIL() << "no read error";
    } catch (const ERovanta& e) {
        EXPECT_EQ(e.Message(), "Stream read error");
    }
}

// The fields get values that differ from each other, so a header line read into the wrong field,
// or one line too early or late, shows up as a mismatch.
TEST(ExtractTURFile, ReadsTheHeaderAndRiderFields) {
    TurFileSpec tourFile = SmallTour();
    tourFile.FwMajor = "4";
    // The leading zero here and the letter in the build line show that the three firmware parts
    // are joined as text and never converted to numbers.
    tourFile.FwMinor = "02";
    tourFile.FwBuild = "x7";
    tourFile.TourName = "Über den Berg";
    tourFile.StartPlace = "Köln";
    tourFile.EndPlace = "Bonn";
    tourFile.StartDate = "01.06.2024";
    tourFile.StartTime = "09:05";
    tourFile.Notes = {"erste Zeile", " zweite "};
    // The line counts units of 10 m, so 4321 becomes 43.21 km.
    tourFile.DistanceLine = "4321";
    tourFile.DurationLine = "90061";  // 1 day 1:01:01
    tourFile.RecModeLine = "2";
    tourFile.LastName = "Muster";
    tourFile.FirstName = "Erika";
    tourFile.BirthDate = "25.07.1978";
    tourFile.Club = "RSV Köln";
    tourFile.WeightLine = "68";
    tourFile.MaxPulseLine = "190";
    tourFile.RestPulseLine = "48";
    tourFile.Material = "Crosser";
    tourFile.MaterialWeightLine = "9";

    TReadTour t;
    ASSERT_EQ(ReadSpec(tourFile, t), "");
    const TDateTime start = Date(2024, 6, 1) + Secs(9 * 3600 + 5 * 60);
    EXPECT_EQ(t.BikerInfo.Firmware, "4.02.x7");
    EXPECT_EQ(t.TourInfo.TourName, "Über den Berg");
    EXPECT_EQ(t.TourInfo.StartPlace, "Köln");
    EXPECT_EQ(t.TourInfo.EndPlace, "Bonn");
    EXPECT_DOUBLE_EQ(t.TourInfo.StartTime, start);
    // 90061 s is 86400 + 3661 s, so the end lies one whole day plus 1:01:01 after the start; the
    // days must not be dropped.
    EXPECT_DOUBLE_EQ(t.TourInfo.EndTime, start + 1 + Secs(3661));
    // CR LF is appended after every notice line, the last one included, and blanks around the text
    // are kept.
    EXPECT_EQ(t.TourInfo.Notes, "erste Zeile\r\n zweite \r\n");
    EXPECT_DOUBLE_EQ(t.TourInfo.dDistance, 43.21);
    EXPECT_EQ(t.TourInfo.RecMode, 2);
    EXPECT_EQ(t.BikerInfo.LastName, "Muster");
    EXPECT_EQ(t.BikerInfo.FirstName, "Erika");
    EXPECT_DOUBLE_EQ(t.BikerInfo.BirthDate, Date(1978, 7, 25));
    EXPECT_EQ(t.BikerInfo.Club, "RSV Köln");
    EXPECT_EQ(t.BikerInfo.BikerWeight, 68);
    EXPECT_EQ(t.BikerInfo.MaxPulse, 190);
    EXPECT_EQ(t.BikerInfo.RestPulse, 48);
    EXPECT_EQ(t.BikerInfo.Material, "Crosser");
    EXPECT_EQ(t.BikerInfo.MaterialWeight, 9);
    EXPECT_EQ(t.HacBase.Length(), 5);
}

// The values 300 and -1 tell a range check from plain truncation to a byte, which would give 44
// and 255. A leading blank is accepted, a trailing one makes the line unreadable, and unreadable
// lines give 0 without raising an error.
TEST(ExtractTURFile, RiderBytesTakeOnly0To255) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0}, {"255", 255}, {"256", 0}, {"300", 0}, {"-1", 0}, {" 75", 75}, {"75 ", 0}, {"x", 0}, {"", 0},
    };
    for (const auto& [line, value] : cases) {
        TurFileSpec tourFile = SmallTour();
        tourFile.WeightLine = tourFile.MaxPulseLine = tourFile.RestPulseLine = tourFile.MaterialWeightLine = line;
        TReadTour t;
        ASSERT_EQ(ReadSpec(tourFile, t), "") << line;
        EXPECT_EQ(t.BikerInfo.BikerWeight, value) << line;
        EXPECT_EQ(t.BikerInfo.MaxPulse, value) << line;
        EXPECT_EQ(t.BikerInfo.RestPulse, value) << line;
        EXPECT_EQ(t.BikerInfo.MaterialWeight, value) << line;
    }
}

// The mode is matched as text, not converted: "01" and " 1" would be 1 as numbers but fall to 4,
// the value for every line that is not exactly 0 to 3. A trailing CR has the same effect.
TEST(ExtractTURFile, RecordingModeComparesTheWholeLine) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"1 ", 4}, {" 1", 4}, {"01", 4}, {"", 4}, {"1\r", 4},
    };
    for (const auto& [line, mode] : cases) {
        TurFileSpec tourFile = SmallTour();
        tourFile.RecModeLine = line;
        TReadTour t;
        ASSERT_EQ(ReadSpec(tourFile, t), "") << line;
        EXPECT_EQ(t.TourInfo.RecMode, mode) << '"' << line << '"';
    }
}

TEST(ExtractTURFile, UnusableDatesDistanceAndDurationGiveDefaults) {
    TurFileSpec tourFile = SmallTour();
    tourFile.StartDate = "irgendwann";
    tourFile.BirthDate = "1978";
    // The distance must be an integer, so a decimal comma makes it unusable and -1 marks it as
    // unknown.
    tourFile.DistanceLine = "12,5";
    tourFile.DurationLine = "-20";  // a negative duration keeps EndTime cleared
    TReadTour t;
    ASSERT_EQ(ReadSpec(tourFile, t), "");
    EXPECT_DOUBLE_EQ(t.TourInfo.StartTime, Date(2003, 1, 1));
    EXPECT_DOUBLE_EQ(t.BikerInfo.BirthDate, Date(2003, 1, 1));
    // The default birth date is itself a valid date, so this flag is what tells an unreadable line
    // from a rider really born on that day.
    EXPECT_TRUE(t.BikerInfo.BirthDateUnreadable);
    EXPECT_EQ(t.TourInfo.dDistance, -1);
    EXPECT_EQ(t.TourInfo.EndTime, 0);

    tourFile.StartDate = "31.12.2023";
    tourFile.StartTime = "23:59";
    tourFile.DurationLine = "120";
    ASSERT_EQ(ReadSpec(tourFile, t), "");
    // 23:59 plus 120 s is 00:01 on the next day, which also crosses the year. The reused record
    // held an EndTime of 0 from the run before, so the value must be computed anew.
    EXPECT_DOUBLE_EQ(t.TourInfo.EndTime, Date(2024, 1, 1) + Secs(60));
}

TEST(ExtractTURFile, BirthDateWithDotsSlashesOrDashes) {
    // The member Date hides the helper function only inside the struct; the initializers below
    // still call the function.
    const struct {
        const char* Line;
        std::optional<TDateTime> Date;  // none: unreadable
    } cases[] = {
        {"16.10.1976", Date(1976, 10, 16)},
        {"16/10/1976", Date(1976, 10, 16)},
        {"16-10-1976", Date(1976, 10, 16)},
        {" 1 / 2 / 1950", Date(1950, 2, 1)},  // blanks before the numbers and separators, as with dots
        {"16/10.1976", std::nullopt},          // one kind of separator
        {"16/10/76", std::nullopt},            // the year runs into the hour, as with dots
        {"31/02/1976", std::nullopt},
        {"1976-10-16", std::nullopt},          // day first
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        TurFileSpec tourFile = SmallTour();
        tourFile.BirthDate = c.Line;
        TReadTour t;
        ASSERT_EQ(ReadSpec(tourFile, t), "") << c.Line;
        // A row without a date expects the default of 1 January 2003, and the next check expects
        // the flag to be set for exactly these rows.
        EXPECT_DOUBLE_EQ(t.BikerInfo.BirthDate, c.Date.value_or(Date(2003, 1, 1))) << c.Line;
        EXPECT_EQ(t.BikerInfo.BirthDateUnreadable, !c.Date) << c.Line;
    }
    // The start date of the header keeps its dots.
    TurFileSpec tourFile = SmallTour();
    // Slashes are accepted for the birth date only. The same style in the start date counts as
    // unreadable and gives the default date.
    tourFile.StartDate = "16/10/2024";
    TReadTour t;
    ASSERT_EQ(ReadSpec(tourFile, t), "");
    EXPECT_DOUBLE_EQ(t.TourInfo.StartTime, Date(2003, 1, 1));
}

// The count line alone decides how many lines are consumed. A CR inside a notice line is kept and
// CR LF still follows it, so "c\r" ends up with two CRs.
TEST(ExtractTURFile, NoticeLines) {
    struct Case { const char* count; std::vector<std::string> lines; const char* notes; };
    const Case cases[] = {
        {"0", {}, ""},
        {"-5", {}, ""},  // any count below 0 except -1 reads no line
        {"1", {"Hallo"}, "Hallo\r\n"},
        {"3", {"a", "", "c\r"}, "a\r\n\r\nc\r\r\n"},
    };
    for (const Case& c : cases) {
        TurFileSpec tourFile = SmallTour();
        tourFile.NoticeCountLine = c.count;
        tourFile.Notes = c.lines;
        tourFile.DistanceLine = "777";  // shows that the following lines stay in step
        TReadTour t;
        ASSERT_EQ(ReadSpec(tourFile, t), "") << c.count;
        EXPECT_EQ(t.TourInfo.Notes, c.notes) << c.count;
        // The distance comes after the notices in the file. One notice line too many or too few
        // would put another line here, and 777 would not arrive as 7.77 km.
        EXPECT_DOUBLE_EQ(t.TourInfo.dDistance, 7.77) << c.count;
        EXPECT_EQ(t.BikerInfo.LastName, "Muster") << c.count;
    }
}

// A count of -1 gets the same error as text that cannot be converted, whereas -5 is accepted as no
// lines. "2\r" fails because the CR is part of the line and spoils the conversion.
TEST(ExtractTURFile, RejectsAnUnusableNoticeCount) {
    for (const char* count : {"-1", "x", "", "2\r"}) {
        TurFileSpec tourFile = SmallTour();
        tourFile.NoticeCountLine = count;
        TReadTour t;
        EXPECT_EQ(ReadSpec(tourFile, t), "Invalid number of notice lines\r\nFunction: ExtractTURFile()") << count;
    }
}

// The text lines before the notice count accept a trailing CR as content, so the count is the
// first line where CR LF endings raise an error.
TEST(ExtractTURFile, CrLfFileFailsAtTheNoticeCountKeepingWhatWasRead) {
    TurFileSpec tourFile = SmallTour();
    tourFile.LineEnd = "\r\n";
    TReadTour t;
    EXPECT_EQ(ReadSpec(tourFile, t), "Invalid number of notice lines\r\nFunction: ExtractTURFile()");
    EXPECT_EQ(t.TourInfo.TourName, "Testtour\r");  // no roll back
    // Each of the three firmware lines brings its own CR into the joined text.
    EXPECT_EQ(t.BikerInfo.Firmware, "3\r.1\r.1\r");
}

// Unlike the distance line, these lines have no default: text that is not an integer ends the
// read. The message quotes the offending line, and fields read earlier keep their values.
TEST(ExtractTURFile, LinesThatMustConvertRaiseTheConversionError) {
    {
        TurFileSpec tourFile = SmallTour();
        tourFile.DurationLine = "1h";
        TReadTour t;
        EXPECT_EQ(ReadSpec(tourFile, t), "'1h' is not a valid integer value in \r\nExtractTURFile()");
        EXPECT_EQ(t.TourInfo.TourName, "Testtour");
    }
    {
        TurFileSpec tourFile = SmallTour();
        tourFile.UnusedDurationLine = "";
        TReadTour t;
        EXPECT_EQ(ReadSpec(tourFile, t), "'' is not a valid integer value in \r\nExtractTURFile()");
        EXPECT_EQ(t.BikerInfo.MaterialWeight, 10);  // read before the failing line
    }
}

// Every negative count is refused here, unlike the notice count, where only -1 is, and the marker
// count, where a negative value just skips the section.
TEST(ExtractTURFile, RejectsAnUnusableDataCount) {
    for (const char* count : {"-1", "-7", "x", "3.5", ""}) {
        TurFileSpec tourFile = SmallTour();
        tourFile.DataCountLine = count;
        TReadTour t;
        EXPECT_EQ(ReadSpec(tourFile, t), "Invalid number of dataset lines\r\nFunction: ExtractTURFile()") << count;
    }
}

TEST(ExtractTURFile, ReadsTheRecordsAndDerivesSpeeds) {
    TurFileSpec tourFile;
    tourFile.Records = {Rec(0, 0, -12, 255), Rec(20, 10, 799, 0), Rec(20, 30, 300), Rec(10, 40, 300),
                    Rec(30, 60, 300), Rec(50, 61, 300)};
    tourFile.Records[0].Cadence = -5;
    tourFile.Records[0].Temperature = -20;
    tourFile.Records[1].Cadence = 127;
    tourFile.Records[1].Temperature = 45;
    TReadTour t;
    t.HacBase.SetLength(50);  // a longer array from an earlier tour
    // Set 3 lies within the six sets of the new tour, so merely shortening the array would keep
    // these old values. The loop at the end checks that they were reset.
    t.HacBase[3].SlopeValid = t.HacBase[3].TempValid = t.HacBase[3].HRValid = true;
    t.HacBase[3].dPowerAir = 7;
    ASSERT_EQ(ReadSpec(tourFile, t), "");
    ASSERT_EQ(t.HacBase.Length(), 6);
    const THacBase& h = t.HacBase;
    EXPECT_EQ(h[0].Altitude, -12);
    EXPECT_EQ(h[0].HeartRate, 255);  // unsigned byte
    EXPECT_EQ(h[0].dCadence, -5);    // signed bytes
    EXPECT_EQ(h[0].dTemperature, -20);
    EXPECT_EQ(h[1].Altitude, 799);
    EXPECT_EQ(h[1].HeartRate, 0);
    EXPECT_EQ(h[1].dCadence, 127);
    EXPECT_EQ(h[1].dTemperature, 45);
    EXPECT_DOUBLE_EQ(h[1].dDistance, 0.1);
    EXPECT_DOUBLE_EQ(h[5].dDistance, 0.61);
    // 100 m in 20 s; equal and backward time steps give -1; the ends copy
    // their neighbour.
    const double expected[] = {18, 18, -1, -1, 36, 36};
    // Set 4 covers 200 m in 20 s, which is 36 km/h. Set 5 repeats that although its own step of 10
    // m in 20 s would give 1.8. Set 2 has a time step of 0 s and set 3 one of -10 s, hence -1.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(h[i].dSpeed, expected[i], 1e-9) << i;
    for (const THacSet& s : h) {
        EXPECT_FALSE(s.SlopeValid || s.TempValid || s.HRValid);
        EXPECT_EQ(s.MarkerText, "");
        EXPECT_DOUBLE_EQ(s.MarkerTime, Date(2003, 1, 1));  // the reader's "no marker" time
        EXPECT_EQ(Pges(s), 0);
        EXPECT_EQ(s.dSlope, 0);
        EXPECT_EQ(s.dMarkerDistance, 0);
    }
}

TEST(ExtractTURFile, SpeedsAreTheNearestDoubleOfTheExactQuotient) {
    // Evaluated step by step in double, each of these lands one unit off
    // (89.99999999999999 instead of 90 km/h). Steady steps, so that the
    // window of at least 20 s (four steps at 6 s, one at 20 s) has the speed
    // of one step.
    struct Case { int32_t distance10m, secs; double speed; };
    // Distances are in units of 10 m: 15 units in 6 s are 150 m, so 25 m/s or 90 km/h; 11 units in
    // 20 s are 5.5 m/s or 19.8 km/h.
    const Case cases[] = {{15, 6, 90}, {19, 6, 114}, {21, 6, 126}, {11, 20, 19.8}, {22, 20, 39.6}};
    for (const Case& c : cases) {
        TurFileSpec tourFile;
        // Six records are needed because at 6 s steps the window for set 1 spans four steps, from
        // record 0 to record 4.
        for (int i = 0; i < 6; ++i) tourFile.Records.push_back(Rec(i * c.secs, i * c.distance10m, 100));
        TReadTour t;
        ASSERT_EQ(ReadSpec(tourFile, t), "");
        // From the first record on: later windows start at a distance that
        // is itself the nearest double of a decimal.
        EXPECT_EQ(t.HacBase[1].dSpeed, c.speed) << c.distance10m << " in " << c.secs << " s";
        // Compared for exact equality, since a tolerance would hide the one-unit error this test
        // is about. Set 0 copies set 1 and must match it bit for bit.
        EXPECT_EQ(t.HacBase[0].dSpeed, c.speed) << c.distance10m << " in " << c.secs << " s";
    }
}

TEST(ExtractTURFile, NoOrOneDataSetFailsTheAltitudeCorrectionUnlessJogging) {
    // The high index is the length minus one, so an empty tour reports -1.
    const std::string info0 = "\r\n\r\nInfo: \r\nHacBase-Length: 0\r\nHacBase-Low: 0\r\nHacBase-High: -1";
    const std::string info1 = "\r\n\r\nInfo: \r\nHacBase-Length: 1\r\nHacBase-Low: 0\r\nHacBase-High: 0";
    const std::string prefix = "Too less datasets in: \r\nCompensateAltitudes() in \r\nExtractTURFile()";
    for (int count : {0, 1}) {
        TurFileSpec tourFile;
        tourFile.Records = turtest::SteadyRide(count);
        TReadTour t;
        EXPECT_EQ(ReadSpec(tourFile, t), prefix + (count == 0 ? info0 : info1));
        // The records are stored before the altitude correction fails, and they stay.
        EXPECT_EQ(t.HacBase.Length(), count);
        if (count == 1) {
            EXPECT_EQ(t.HacBase[0].dSpeed, 0);  // no neighbour to copy from
        }

        tourFile.RecModeLine = "0";
        tourFile.Markers = {{0, "Start"}};
        // Mode 0 skips the altitude correction, so the marker decides. With no set, second 0 is
        // already beyond the tour and the marker is dropped without error; with one set it lands
        // on set 0, but its position cannot be worked out from a single set.
        EXPECT_EQ(ReadSpec(tourFile, t), count == 0 ? "" : "Too less datasets in \r\nExtractTURFile()");
        EXPECT_EQ(t.HacBase.Length(), count);
    }
}

TEST(ExtractTURFile, CorrectsHighAltitudesAlsoWithoutCalculations) {
    TurFileSpec tourFile;
    tourFile.Records = {Rec(0, 0, 800), Rec(20, 10, 801), Rec(40, 20, 1000)};
    TReadTour t;
    // Passing true switches the calculations off, yet 801 still becomes 802 and 1000 becomes 1002,
    // while 800 stays. The correction thus belongs to reading itself.
    ASSERT_EQ(ReadSpec(tourFile, t, true), "");
    EXPECT_EQ(t.HacBase[0].Altitude, 800);
    EXPECT_EQ(t.HacBase[1].Altitude, 802);
    EXPECT_EQ(t.HacBase[2].Altitude, 1002);
}

// The target set is (seconds + 10) div 20: 29 gives 1, 30 gives 2, 65 gives 3 and 90 gives 5, past
// the last index 4. The position is measured from the set at or before the marker, seconds div 20,
// so the marker at 30 s sits on set 2 but is calculated from set 1.
TEST(ExtractTURFile, PlacesMarkersOnTheNearestSample) {
    // Speeds 18, 18, 36, 54, 54 km/h (the last copied from the one before).
    TurFileSpec tourFile;
    tourFile.Records = {Rec(0, 0, 100), Rec(20, 10, 110), Rec(40, 30, 130), Rec(60, 60, 120), Rec(80, 70, 125)};
    tourFile.Markers = {{29, "A"},      // 39 div 20: set 1, 9 s after it
                    {30, "B"},      // set 2, 10 s after set 1
                    {-3, "", false},  // no text line
                    {55, "C1"},     // set 3 ...
                    {90, "weg"},    // beyond the last set: text consumed
                    {65, "C2"},     // ... overwritten by the later marker
                    {85, "E"}};     // after the last set: extrapolated
    TReadTour t;
    ASSERT_EQ(ReadSpec(tourFile, t), "");
    const THacBase& h = t.HacBase;
    struct Expect { int idx; const char* text; int secs; double km; double alt; };
    // Distance is the base set's distance plus the elapsed time at the mean speed of that set and
    // the next: for A, (18 + 36) / 2 = 27 km/h over 9 s is 0.0675 km. Altitude follows the
    // gradient of that step: 20 m per 0.2 km adds 6.75 m. E has no next set, so it uses the last
    // speed and the gradient of the last step.
    const Expect expected[] = {
        {1, "A", 29, 0.1 + 9 / 3600.0 * 27, 110 + 20 / 0.2 * (9 / 3600.0 * 27)},    // 0.1675 km, 116.75 m
        {2, "B", 30, 0.1 + 10 / 3600.0 * 27, 110 + 20 / 0.2 * (10 / 3600.0 * 27)},  // 0.175 km, 117.5 m
        {3, "C2", 65, 0.6 + 5 / 3600.0 * 54, 120 + 5 / 0.1 * 0.075},                 // 0.675 km, 123.75 m
        {4, "E", 85, 0.7 + 5 / 3600.0 * 54, 125 + 5 / 0.1 * 0.075},                  // 0.775 km, 128.75 m
    };
    // The marker at -3 s would land here by the rounding rule, as 7 div 20 is 0, so an empty text
    // shows that negative times are skipped.
    EXPECT_EQ(h[0].MarkerText, "");
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(h[e.idx].MarkerText, e.text);
        EXPECT_DOUBLE_EQ(h[e.idx].MarkerTime, Secs(e.secs));
        EXPECT_NEAR(h[e.idx].dMarkerDistance, e.km, 1e-12);
        EXPECT_NEAR(h[e.idx].dMarkerAltitude, e.alt, 1e-9);
    }
    // Plain numbers as a cross-check, because the table above repeats the formula under test.
    EXPECT_NEAR(h[1].dMarkerAltitude, 116.75, 1e-9);
    EXPECT_NEAR(h[4].dMarkerAltitude, 128.75, 1e-9);
}

// Sets 1 and 2 share the same distance, so the gradient would divide by zero; the marker takes the
// 110 m of set 1 instead. Its distance still advances by 5 s at 9 km/h, to 0.1125 km.
TEST(ExtractTURFile, MarkerWithoutDistanceStepTakesTheSampleAltitude) {
    TurFileSpec tourFile;
    tourFile.Records = {Rec(0, 0, 100), Rec(20, 10, 110), Rec(40, 10, 120), Rec(60, 20, 125)};
    tourFile.Markers = {{25, "Ampel"}};
    TReadTour t;
    ASSERT_EQ(ReadSpec(tourFile, t), "");
    EXPECT_EQ(t.HacBase[1].MarkerText, "Ampel");
    EXPECT_NEAR(t.HacBase[1].dMarkerDistance, 0.1 + 5 / 3600.0 * 9, 1e-12);  // mean of 18 and 0 km/h
    EXPECT_EQ(t.HacBase[1].dMarkerAltitude, 110);
}

TEST(ExtractTURFile, MarkerSectionCountAndEnd) {
    TurFileSpec tourFile = SmallTour();
    // The data block has a fixed size and no line end of its own, so the reader must move past the
    // next LF before it looks for the marker count.
    tourFile.AfterRecords = "Rest der Zeile\n";  // skipped up to its LF
    tourFile.Markers = {{20, "M1"}, {40, "M2"}};
    TReadTour t;
    ASSERT_EQ(ReadSpec(tourFile, t), "");
    EXPECT_EQ(t.HacBase[1].MarkerText, "M1");
    EXPECT_EQ(t.HacBase[2].MarkerText, "M2");

    // An unusable marker count is no error, unlike the other two counts. The record is reused, so
    // the empty text also shows that markers of the previous read are gone.
    for (const char* count : {"x", "-1", "-9", ""}) {  // the marker section is skipped
        tourFile.MarkerCountLine = count;
        ASSERT_EQ(ReadSpec(tourFile, t), "") << count;
        EXPECT_EQ(t.HacBase[1].MarkerText, "") << count;
    }

    tourFile.MarkerCountLine = "3";  // announces more markers than the file holds
    EXPECT_EQ(ReadSpec(tourFile, t), "Stream read error");  // a reading error of the section: as it is
    EXPECT_EQ(t.HacBase[2].MarkerText, "M2");  // what was read stays
}

// Mode 0 lets a single set get past the altitude correction. The marker at 5 s belongs to set 0
// and its text, time and distance are stored before the lack of a second set raises the error.
TEST(ExtractTURFile, MarkerOnTheOnlySetOfAJoggingTourFailsAfterTakingItsText) {
    TurFileSpec tourFile;
    tourFile.RecModeLine = "0";
    tourFile.Records = {Rec(0, 50, 100)};
    tourFile.Markers = {{5, "Los"}};
    TReadTour t;
    EXPECT_EQ(ReadSpec(tourFile, t), "Too less datasets in \r\nExtractTURFile()");
    EXPECT_EQ(t.HacBase[0].MarkerText, "Los");
    EXPECT_DOUBLE_EQ(t.HacBase[0].MarkerTime, Secs(5));
    EXPECT_DOUBLE_EQ(t.HacBase[0].dMarkerDistance, 0.5);  // speed 0
}

TEST(ExtractTURFile, MissingFileIsReportedWithItsName) {
    const std::string missing = turtest::TempPath("gibt-es-nicht.tur");
    TReadTour t;
    // A sentinel value: it would be lost if the reader reset the tour before checking that the
    // file exists.
    t.TourInfo.TourName = "vorher";
    EXPECT_EQ(turtest::ReadFile(missing, t), "File \"" + missing + "\" not found!\r\nFunction: ExtractTURFile()");
    EXPECT_EQ(t.TourInfo.TourName, "vorher");  // checked before anything is cleared

    // A path that names a directory is reported in the same way as a missing file.
    const std::string dir = turtest::TempPath("");
    EXPECT_EQ(turtest::ReadFile(dir, t), "File \"" + dir + "\" not found!\r\nFunction: ExtractTURFile()");
}
