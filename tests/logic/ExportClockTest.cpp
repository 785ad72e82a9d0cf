// Points in time of exported tours: the local start in the system's time
// zone, summer and winter, across the change of daylight saving time.
#include <gtest/gtest.h>

#include <QDateTime>

#include "ExportTestSupport.h"
#include "app/export/ExportClock.h"
#include "turgen/SteadyRide.h"

using namespace exporttest;

namespace {

TDateTime Local(int y, int mo, int d, int h, int mi) { return *TryEncodeDate(y, mo, d) + *TryEncodeTime(h, mi, 0); }

TEST(ExportClock, LocalStartToUtc) {
    const struct {
        const char* Zone;
        TDateTime Local;
        const char* Utc;
    } cases[] = {
        // Berlin: UTC+2 in summer, UTC+1 in winter.
        {"Europe/Berlin", Local(2024, 6, 1, 9, 0), "2024-06-01T07:00:00Z"},
        {"Europe/Berlin", Local(2024, 1, 15, 9, 0), "2024-01-15T08:00:00Z"},
        // Shortly before the change at 02:00 on 31.03.2024, and after it.
        {"Europe/Berlin", Local(2024, 3, 31, 1, 50), "2024-03-31T00:50:00Z"},
        {"Europe/Berlin", Local(2024, 3, 31, 3, 10), "2024-03-31T01:10:00Z"},
        // 02:30 does not exist that night: the device still ran on winter
        // time, 02:30 + 1 h = 03:30 summer time = 01:30 UTC.
        {"Europe/Berlin", Local(2024, 3, 31, 2, 30), "2024-03-31T01:30:00Z"},
        // 02:30 occurs twice on 27.10.2024; the first is summer time.
        {"Europe/Berlin", Local(2024, 10, 27, 2, 30), "2024-10-27T00:30:00Z"},
        // The day moves back in UTC west of Greenwich and forward in the east.
        {"America/New_York", Local(2024, 6, 1, 22, 15), "2024-06-02T02:15:00Z"},
        {"Asia/Tokyo", Local(2024, 1, 1, 8, 0), "2023-12-31T23:00:00Z"},
        {"UTC", Local(2024, 2, 29, 12, 0), "2024-02-29T12:00:00Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Zone) + " " + FormatDateGerman(c.Local) + " " + FormatTimeHMS(c.Local));
        TScopedTimeZone zone(c.Zone);
        EXPECT_EQ(UtcIsoText(LocalToUtcSeconds(c.Local)), c.Utc);
    }
}

TEST(ExportClock, UtcTextsAroundTheEpochAndLeapDays) {
    // Seconds since 1970 worked out with a calendar: 29.02.2024 12:00 is
    // 19782 days + 12 h = 1709208000 s.
    const struct {
        int64_t Seconds;
        const char* Text;
    } cases[] = {
        {0, "1970-01-01T00:00:00Z"},
        {-1, "1969-12-31T23:59:59Z"},
        {-86400, "1969-12-31T00:00:00Z"},
        {1709208000, "2024-02-29T12:00:00Z"},
        {951868801, "2000-03-01T00:00:01Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(UtcIsoText(c.Seconds), c.Text) << c.Seconds;
}

TEST(ExportClock, ATourAcrossTheChangeToSummerTimeKeepsEvenSteps) {
    TScopedTimeZone berlin("Europe/Berlin");
    TTourFolder folder;
    turgen::TurFileSpec tourFile = turgen::MakeSteadyRide(20, 36, 0);
    tourFile.StartDate = "31.03.2024";
    tourFile.StartTime = "01:50";
    const std::string path = folder.Write(tourFile);

    // 01:50 winter time is 00:50 UTC; the hour of riding runs on in UTC
    // while the clocks jump from 02:00 to 03:00.
    const std::vector<TTcxPoint> points = ReadTcx(ExportOf(path, TExportFormat::Tcx)).Points();
    ASSERT_EQ(points.size(), 181u);
    EXPECT_EQ(points.front().Time, "2024-03-31T00:50:00Z");
    EXPECT_EQ(points[60].Time, "2024-03-31T01:10:00Z");
    EXPECT_EQ(points.back().Time, "2024-03-31T01:50:00Z");
    for (size_t k = 1; k < points.size(); ++k) {
        const auto at = [&](size_t i) { return QDateTime::fromString(QString::fromStdString(points[i].Time), Qt::ISODate); };
        EXPECT_EQ(at(k - 1).secsTo(at(k)), 20) << k;
    }

    // A spreadsheet gets the local clock: 580 s after 01:50 winter time it
    // reads 01:59:40, 20 s later 03:00 summer time.
    const std::vector<std::string> rows = CsvLines(ExportOf(path, TExportFormat::CsvGerman));
    EXPECT_EQ(rows[1].substr(0, 22), "31.03.2024 01:50:00;0;");
    EXPECT_EQ(rows[30].substr(0, 24), "31.03.2024 01:59:40;580;");
    EXPECT_EQ(rows[31].substr(0, 24), "31.03.2024 03:00:00;600;");
}

}  // namespace
