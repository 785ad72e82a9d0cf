// The TCX and CSV export of a small tour worked out by hand (see
// ExportTestSupport.h), point by point.
#include <gtest/gtest.h>

#include "ExportTestSupport.h"
#include <fmt/format.h>

#include "app/export/RecordTimes.h"
#include "data/TurParser.h"

using namespace exporttest;

namespace {

// The sets that remain after the short stop: records 0-5 and 8-13.
const int kRecords[] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13};

// 85 kg at 10 m/s on the flat: 0.2440125 * 10^3 W against the air and
// 10 * 85 * 0.0051 * 9.81 W rolling, 286.53885 W in all, 287 rounded. The
// short stop at 1.20 km (set 6) zeroes the powers of sets 4 to 8.
const int kWatts[] = {287, 287, 287, 287, 0, 0, 0, 0, 0, 287, 287, 287};

// The heart-rate filter: the dropout of sets 9 and 10 masks set 11 after it
// and sets 5 to 8 before it; sets 0-4 keep 120..124.
const std::optional<int> kHeartRates[] = {120, 121, 122, 123, 124, {}, {}, {}, {}, {}, {}, {}};

TEST(TourExport, TcxOfASmallTourPointByPoint) {
    TScopedTimeZone berlin("Europe/Berlin");
    TTourFolder folder;
    const TTcxActivity a = ReadTcx(ExportOf(folder.Write(SmallTour()), TExportFormat::Tcx));
    EXPECT_EQ(a.Sport, "Biking");
    EXPECT_EQ(a.Id, "2024-06-01T07:00:00Z");  // 09:00 summer time
    EXPECT_EQ(a.Notes, "Testtour");

    const std::vector<TTcxPoint> points = a.Points();
    ASSERT_EQ(points.size(), 12u);
    for (size_t k = 0; k < points.size(); ++k) {
        SCOPED_TRACE(k);
        const int record = kRecords[k];
        const int seconds = 20 * record;  // the pause shows as a gap from 100 s to 160 s
        EXPECT_EQ(points[k].Time, fmt::format("2024-06-01T07:{:02}:{:02}Z", seconds / 60, seconds % 60));
        EXPECT_DOUBLE_EQ(points[k].Distance, 200.0 * k);
        EXPECT_EQ(points[k].Altitude, 400);
        EXPECT_EQ(points[k].HeartRate, kHeartRates[k]);
        EXPECT_EQ(points[k].Cadence, record == 13 ? std::nullopt : std::optional<int>(80 + record));
        EXPECT_EQ(points[k].Watts, kWatts[k]);
    }

    // Sections: start to the marker at 60 s (0.60 km), to the marker at
    // 200 s (1.60 km, 160 s of ride time: the stop of 40 s before it does
    // not count), to the finish (2.20 km, ride time 10 * 20 s + 20 s).
    ASSERT_EQ(a.Laps.size(), 3u);
    const struct {
        const char* Start;
        double Seconds, Meters;
        int Calories;
        std::optional<int> Average, Maximum;
        size_t Points;
    } laps[] = {
        // Energy 286.53885 W * 220 s / 0.23 / 1000 = 274.0806 kJ = 65.46 kcal,
        // shared by ride time along the running sum: 60/220 -> 17.85 -> 18,
        // 160/220 -> 47.61 -> 48 (30 more), all -> 65 (17 more).
        {"2024-06-01T07:00:00Z", 60, 600, 18, 121, 122, 3},
        // Valid heart rates 123 and 124: 123.5, the half to the even 124.
        {"2024-06-01T07:01:00Z", 100, 1000, 30, 124, 124, 5},
        {"2024-06-01T07:03:20Z", 60, 600, 17, {}, {}, 4},
    };
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(a.Laps[k].StartTime, laps[k].Start);
        EXPECT_DOUBLE_EQ(a.Laps[k].Seconds, laps[k].Seconds);
        EXPECT_DOUBLE_EQ(a.Laps[k].Meters, laps[k].Meters);
        EXPECT_EQ(a.Laps[k].Calories, laps[k].Calories);
        EXPECT_EQ(a.Laps[k].AverageHeartRate, laps[k].Average);
        EXPECT_EQ(a.Laps[k].MaximumHeartRate, laps[k].Maximum);
        EXPECT_EQ(a.Laps[k].Points.size(), laps[k].Points);
    }
}

TEST(TourExport, CsvOfASmallTourInBothForms) {
    TScopedTimeZone berlin("Europe/Berlin");
    TTourFolder folder;
    const std::string path = folder.Write(SmallTour());
    // Slopes: 0 % on the flat; the first and the last set have none.
    const std::vector<std::string> machine = CsvLines(ExportOf(path, TExportFormat::Csv));
    const std::vector<std::string> expectedMachine = {
        "Zeit (UTC),Sekunden seit Start,km,Höhe [m],Geschwindigkeit [km/h],Steigung [%],Puls [bpm],"
        "Trittfrequenz [1/min],Temperatur [°C],Leistung [W],Markierung",
        "2024-06-01T07:00:00Z,0,0.00,400,36.0,,120,80,,287,",
        "2024-06-01T07:00:20Z,20,0.20,400,36.0,0.0,121,81,,287,",
        "2024-06-01T07:00:40Z,40,0.40,400,36.0,0.0,122,82,,287,",
        "2024-06-01T07:01:00Z,60,0.60,400,36.0,0.0,123,83,,287,\"Brücke, \"\"alt\"\"\"",
        "2024-06-01T07:01:20Z,80,0.80,400,36.0,0.0,124,84,,0,",
        "2024-06-01T07:01:40Z,100,1.00,400,36.0,0.0,,85,,0,",
        "2024-06-01T07:02:40Z,160,1.20,400,36.0,0.0,,88,,0,",
        "2024-06-01T07:03:00Z,180,1.40,400,36.0,0.0,,89,,0,",
        "2024-06-01T07:03:20Z,200,1.60,400,36.0,0.0,,90,,0,Kapelle; Rast",
        "2024-06-01T07:03:40Z,220,1.80,400,36.0,0.0,,91,,287,",
        "2024-06-01T07:04:00Z,240,2.00,400,36.0,0.0,,92,,287,",
        "2024-06-01T07:04:20Z,260,2.20,400,36.0,,,,,287,",
    };
    EXPECT_EQ(machine, expectedMachine);

    // Semicolons, decimal commas and the local clock; the comma no longer
    // needs quotes, the semicolon does.
    const std::vector<std::string> german = CsvLines(ExportOf(path, TExportFormat::CsvGerman));
    ASSERT_EQ(german.size(), 13u);
    EXPECT_EQ(german[0],
              "Zeit;Sekunden seit Start;km;Höhe [m];Geschwindigkeit [km/h];Steigung [%];Puls [bpm];"
              "Trittfrequenz [1/min];Temperatur [°C];Leistung [W];Markierung");
    EXPECT_EQ(german[4], "01.06.2024 09:01:00;60;0,60;400;36,0;0,0;123;83;;287;\"Brücke, \"\"alt\"\"\"");
    EXPECT_EQ(german[9], "01.06.2024 09:03:20;200;1,60;400;36,0;0,0;;90;;0;\"Kapelle; Rast\"");
    EXPECT_EQ(german[12], "01.06.2024 09:04:20;260;2,20;400;36,0;;;;;287;");
}

TEST(TourExport, RecordTimesOfCalculatedAndRawTours) {
    TTourFolder folder;
    const std::string path = folder.Write(SmallTour());
    const TRecordedSets recorded = ReadRecordedSets(LoadTURFile(path));
    ASSERT_EQ(recorded.Times.size(), 14u);

    THacBase hac;
    TTourInfo tour;
    TBikerInfo biker;
    ExtractTURFile(path, hac, tour, biker, false, TCalcSettings{});
    const std::vector<int64_t> calculated{0, 20, 40, 60, 80, 100, 160, 180, 200, 220, 240, 260};
    EXPECT_EQ(RecordTimesOf(hac, recorded), calculated);

    // Without calculations no set is removed.
    THacBase raw;
    ExtractTURFile(path, raw, tour, biker, true, TCalcSettings{});
    std::vector<int64_t> all;
    for (int i = 0; i < 14; ++i) all.push_back(20 * i);
    EXPECT_EQ(RecordTimesOf(raw, recorded), all);

    // Sets that the file does not hold (a changed file, a mirrored profile).
    THacBase changed = hac.Copy();
    changed[7].dDistance += 0.01;
    EXPECT_EQ(RecordTimesOf(changed, recorded), std::nullopt);
    THacBase longer = raw.Copy();
    longer.sets().push_back(raw[13]);
    EXPECT_EQ(RecordTimesOf(longer, recorded), std::nullopt);
}

}  // namespace
