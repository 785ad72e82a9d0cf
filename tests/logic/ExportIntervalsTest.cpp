// Exports of tours recorded at 1, 5 and 20 s: every trackpoint carries its
// own record's time and distance, the stops are gaps in time.
#include <gtest/gtest.h>

#include <QDateTime>
#include <map>

#include "ExportTestSupport.h"
#include "turgen/KnownRide.h"
#include "turgen/SteadyRide.h"

using namespace exporttest;

namespace {

// Seconds after 07:00 UTC (09:00 in Berlin's summer, the tours' start).
int64_t SecondsOf(const std::string& time) {
    const QDateTime start(QDate(2024, 6, 1), QTime(7, 0), Qt::UTC);
    return start.secsTo(QDateTime::fromString(QString::fromStdString(time), Qt::ISODate));
}

// The known ride (turgen/KnownRide.h): 36 km/h is 10 m a second; standing
// from 1200 to 1300 s and from 2500 to 3100 s.
bool Standing(int t) { return (t > 1200 && t <= 1300) || (t > 2500 && t <= 3100); }
int Metres(int t) { return 10 * (t <= 1200 ? t : t <= 2500 ? t - 100 : t - 700); }
int Altitude(int t) { return t <= 1300 ? 400 : t <= 2500 ? 400 + (t - 1300) / 5 : 640 - (t - 3100) / 5; }

TEST(ExportIntervals, KnownRideTrackpointsAndLaps) {
    TScopedTimeZone berlin("Europe/Berlin");
    for (const int interval : {1, 5, 20}) {
        SCOPED_TRACE(interval);
        TTourFolder folder;
        const std::string path = folder.Write(turgen::MakeKnownRide(interval));
        const TTcxActivity a = ReadTcx(ExportOf(path, TExportFormat::Tcx));
        std::vector<int> expected;
        for (int t = 0; t <= 4300; t += interval)
            if (!Standing(t)) expected.push_back(t);
        const std::vector<TTcxPoint> points = a.Points();
        ASSERT_EQ(points.size(), expected.size());
        for (size_t k = 0; k < points.size(); ++k) {
            const int t = expected[k];
            ASSERT_EQ(SecondsOf(points[k].Time), t) << k;
            EXPECT_DOUBLE_EQ(points[k].Distance, Metres(t)) << t;
            EXPECT_EQ(points[k].Altitude, Altitude(t)) << t;
            EXPECT_EQ(points[k].Cadence, 85) << t;
        }
        // Markers at 600, 1250 (moved to the set before the stop), 2000 and
        // 4290 s: five sections. They add up to the tour: 36 km in 3600 s of
        // riding (4300 s less the stops of 100 s and 600 s).
        ASSERT_EQ(a.Laps.size(), 5u);
        double seconds = 0, metres = 0;
        for (const TTcxLap& lap : a.Laps) seconds += lap.Seconds, metres += lap.Meters;
        EXPECT_NEAR(seconds, 3600, 1e-9);
        EXPECT_NEAR(metres, 36000, 1e-9);
        EXPECT_EQ(SecondsOf(a.Laps[1].StartTime), 600);
        EXPECT_EQ(SecondsOf(a.Laps[3].StartTime), 2000);
    }
}

TEST(ExportIntervals, KnownRideCsvTemperaturesWhereTrusted) {
    // 30 °C while the sensor settles (masked), 20 °C from 280 s on, 10 °C
    // while standing (removed with the stop).
    for (const int interval : {1, 5, 20}) {
        SCOPED_TRACE(interval);
        TTourFolder folder;
        const std::vector<std::string> rows =
            CsvLines(ExportOf(folder.Write(turgen::MakeKnownRide(interval)), TExportFormat::Csv));
        int trusted = 0;
        for (size_t k = 1; k < rows.size(); ++k) {
            // Temperature is the ninth field.
            std::vector<std::string> fields;
            size_t from = 0;
            for (size_t at; (at = rows[k].find(',', from)) != std::string::npos; from = at + 1)
                fields.push_back(rows[k].substr(from, at - from));
            ASSERT_GE(fields.size(), 9u);
            if (!fields[8].empty()) {
                EXPECT_EQ(fields[8], "20") << rows[k];
                ++trusted;
            }
        }
        EXPECT_GT(trusted, 0);
    }
}

TEST(ExportIntervals, UnevenStepsAndAStopOfFiveMinutes) {
    // 25 km/h does not divide into 10-m steps: at 1 s a record moves on by
    // 0 or 10 m. Each trackpoint keeps its own record's distance, and only
    // the stop leaves a gap.
    TScopedTimeZone berlin("Europe/Berlin");
    for (const int interval : {1, 5, 20}) {
        SCOPED_TRACE(interval);
        const turgen::TurFileSpec tourFile = turgen::MakeSteadyRide(interval, 25, 2, 300);
        std::map<int64_t, int> metresAt;
        for (const turgen::TurRecord& r : tourFile.Records) metresAt[r.TimeSecs] = r.Distance10m * 10;
        TTourFolder folder;
        const std::vector<TTcxPoint> points = ReadTcx(ExportOf(folder.Write(tourFile), TExportFormat::Tcx)).Points();
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(SecondsOf(points.front().Time), 0);
        EXPECT_EQ(SecondsOf(points.back().Time), 3900);
        int gaps = 0;
        for (size_t k = 0; k < points.size(); ++k) {
            const int64_t t = SecondsOf(points[k].Time);
            ASSERT_EQ(metresAt.count(t), 1u) << points[k].Time;
            EXPECT_DOUBLE_EQ(points[k].Distance, metresAt[t]) << t;
            if (k == 0) continue;
            const int64_t step = t - SecondsOf(points[k - 1].Time);
            if (step == interval) continue;
            // The stop: 300 s standing after 1800 s, plus at most the 20 s
            // before it without a new 10 m.
            ++gaps;
            EXPECT_GE(step, 300 + interval);
            EXPECT_LE(step, 320 + interval);
            EXPECT_LE(SecondsOf(points[k - 1].Time), 1800);
            EXPECT_GE(t, 2100 + interval);
        }
        EXPECT_EQ(gaps, 1);
    }
}

}  // namespace
