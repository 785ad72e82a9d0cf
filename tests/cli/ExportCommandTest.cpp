// rovanta-cli export: the formats, where the file goes, the calculation
// options and the exit statuses.
#include <QFile>
#include <cstdlib>
#include <fstream>

#include "CliTestSupport.h"

namespace {

// Berlin's summer: 09:00 local is 07:00 UTC.
class ExportCommand : public CliFileTest {
protected:
    // The base fixture is set up first and torn down last, so the zone is switched and restored
    // while it is in place. The old value of TZ is saved before it is overwritten.
    void SetUp() override {
        CliFileTest::SetUp();
        // getenv returns null for an unset variable, and oldTz_ then stays empty. The value is
        // copied into a string because the later setenv may invalidate the pointer.
        if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
        setenv("TZ", "Europe/Berlin", 1);
        // The C library keeps the zone it read last. Without tzset, conversions that do not read
        // TZ themselves could go on using the old one.
        tzset();
    }
    void TearDown() override {
        // A TZ that was unset is removed again instead of being set to "", because an empty TZ
        // means UTC and not the system's zone.
        if (oldTz_) setenv("TZ", oldTz_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        CliFileTest::TearDown();
    }
    // Binary mode keeps every "\r\n" as written, so the result can be compared byte for byte with
    // the captured output. A file that cannot be opened gives an empty string.
    std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::optional<std::string> oldTz_;
};

TEST_F(ExportCommand, ToStandardOutputOrToAFile) {
    // 6 records 20 s apart at 36 km/h, started 01.06.2024 09:00.
    const std::string tour = Write(SteadyTour(6, 36));
    const TCliRun tcx = RunCliCaptured({"export", "--format", "tcx", tour});
    EXPECT_EQ(tcx.Status, CliExitOk) << tcx.Err;
    EXPECT_TRUE(tcx.Err.empty());
    EXPECT_EQ(tcx.Out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    // The last of the 6 records lies 5 * 20 = 100 s after the start: 09:01:40 local time, 07:01:40
    // UTC.
    EXPECT_NE(tcx.Out.find("<Time>2024-06-01T07:01:40Z</Time>"), std::string::npos);

    // -o and --output= write the same bytes to a file, and nothing to stdout.
    const std::string out = (dir_ / "tour.tcx").string();
    // The file exists beforehand, so an export that appended or left it alone would fail the
    // comparison below. The temporary stream is closed at the end of this statement, before the
    // command runs.
    std::ofstream(out) << "old contents";
    const TCliRun toFile = RunCliCaptured({"export", tour, "-o", out, "--format=tcx"});
    EXPECT_EQ(toFile.Status, CliExitOk) << toFile.Err;
    EXPECT_TRUE(toFile.Out.empty());
    EXPECT_EQ(ReadAll(out), tcx.Out);
    const std::string csvOut = (dir_ / "tour.csv").string();
    EXPECT_EQ(RunCliCaptured({"export", "--format", "csv", "--output=" + csvOut, tour}).Status, CliExitOk);
    const std::string csv = ReadAll(csvOut);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "Zeit (UTC),Sekunden seit Start,km,Höhe [m],Geschwindigkeit [km/h],Steigung [%],Puls [bpm],"
              "Trittfrequenz [1/min],Temperatur [°C],Leistung [W],Markierung");
    // 36 km/h is 10 m/s, so 100 s give 1.00 km. The slope and temperature fields are empty. The
    // searched text ends at the comma after the temperature, so power and marker are not compared
    // here.
    EXPECT_NE(csv.find("\r\n2024-06-01T07:01:40Z,100,1.00,400,36.0,,140,85,,"), std::string::npos) << csv;

    // The German form has local time instead of UTC, semicolons between the fields and decimal
    // commas.
    const TCliRun german = RunCliCaptured({"export", "--format", "csv", "--german", tour});
    EXPECT_EQ(german.Status, CliExitOk);
    EXPECT_NE(german.Out.find("\r\n01.06.2024 09:01:40;100;1,00;400;36,0;;140;85;;"), std::string::npos)
        << german.Out;
}

TEST_F(ExportCommand, CalculationOptionsReachTheExport) {
    // Heart rates 130 with a dropout to 0 at records 11 and 12 of 20: the
    // filter masks 3 + 1 sets before it by default (7 to 10), only set 10
    // with --hide-go-down 0.
    turgen::TurFileSpec tourFile = SteadyTour(20, 36);
    for (auto& r : tourFile.Records) r.HeartRate = 130;
    tourFile.Records[11].HeartRate = tourFile.Records[12].HeartRate = 0;
    const std::string tour = Write(tourFile);
    // Finds the row by its seconds field, taking the first match in the whole text. The seconds
    // asked for must therefore not appear as a complete field further up: 130 would hit a heart
    // rate. A row that does not exist makes substr throw.
    const auto heartRateOf = [](const std::string& csv, int seconds) {
        const std::string key = "," + std::to_string(seconds) + ",";
        const size_t row = csv.find(key);
        std::string fields = csv.substr(row, csv.find("\r\n", row) - row);
        // The comma before the seconds, then seconds, km, altitude, speed and
        // slope; the heart rate follows.
        for (int k = 0; k < 6; ++k) fields = fields.substr(fields.find(',') + 1);
        // A masked heart rate is an empty field, so it comes back as "" and not as "0".
        return fields.substr(0, fields.find(','));
    };
    const TCliRun standard = RunCliCaptured({"export", "--format", "csv", tour});
    const TCliRun fewer = RunCliCaptured({"export", "--format", "csv", "--hide-go-down", "0", tour});
    ASSERT_EQ(standard.Status, CliExitOk);
    ASSERT_EQ(fewer.Status, CliExitOk);
    // Sets 7 to 10 (140 s to 200 s) masked, or only set 10.
    EXPECT_EQ(heartRateOf(standard.Out, 120), "130");
    // Both edges of the masked range are checked. By default set 6 (120 s) is the last one kept
    // and set 7 (140 s) the first one masked; with 0 these are set 9 (180 s) and set 10 (200 s).
    EXPECT_EQ(heartRateOf(standard.Out, 140), "");
    EXPECT_EQ(heartRateOf(fewer.Out, 140), "130");
    EXPECT_EQ(heartRateOf(fewer.Out, 180), "130");
    EXPECT_EQ(heartRateOf(fewer.Out, 200), "");
}

TEST_F(ExportCommand, ExitStatuses) {
    const std::string good = Write(SteadyTour(6, 36));
    turgen::TurFileSpec jogging = SteadyTour(6, 36);
    jogging.RecModeLine = "0";
    turgen::TurFileSpec damaged = SteadyTour(6, 36);
    // The file announces 9 records but holds 6, so the reader runs out of data.
    damaged.DataCountLine = "9";
    // Err is a part of the expected message, not the whole of it. The files are written while this
    // table is built, before the first command runs.
    const struct {
        std::vector<std::string> Args;
        int Status;
        std::string Err;
    } cases[] = {
        {{"export", "--format", "tcx", (dir_ / "fehlt.tur").string()}, CliExitReadError,
         "konnte nicht gefunden werden!"},
        {{"export", "--format", "tcx", Write(damaged, "damaged.tur")}, CliExitReadError,
         "ist keine lesbare HAC-Tour und wurde nicht geladen:\nStream read error in \r\nExtractTURFile()"},
        {{"export", "--format", "csv", Write(jogging, "jogging.tur")}, CliExitReadError, "Jogging-Modus"},
        {{"export", "--format", "tcx", good, "-o", (dir_ / "fehlt" / "a.tcx").string()}, CliExitWriteError,
         "konnte nicht geschrieben werden"},
        {{"export", good}, CliExitUsage, "Das Format fehlt"},
        {{"export", "--format", "gpx", good}, CliExitUsage, "Ungültiger Wert \"gpx\" für --format"},
        {{"export", "--format", "tcx", "--german", good}, CliExitUsage, "--german gilt nur für --format csv"},
        {{"export", "--format", "tcx", "--no-calculations", good}, CliExitUsage, "--no-calculations gilt nicht"},
        {{"export", "--format", "tcx", good, "-o"}, CliExitUsage, "Der Option -o fehlt ihr Wert"},
        {{"export", "--format", "tcx", "--csv", good}, CliExitUsage, "--csv gilt nur für season"},
        {{"export", "--format", "tcx", good, good}, CliExitUsage, "Nur eine Datei"},
        {{"summary", "--format", "tcx", good}, CliExitUsage, "--format gilt nur für export"},
        {{"json", good, "-o", "x"}, CliExitUsage, "--output gilt nur für export"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        const TCliRun run = RunCliCaptured(c.Args);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_NE(run.Err.find(c.Err), std::string::npos) << run.Err;
        // Standard output stays empty on every failure, so a redirected export never holds an
        // error text or half a result.
        EXPECT_TRUE(run.Out.empty());
    }
}

}  // namespace
