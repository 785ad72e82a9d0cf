// rovanta-cli season: the table on the terminal, CSV, where the failures
// go, the progress line and the exit statuses.
#include "CliTestSupport.h"

namespace {

// The tour is taken by value, so the caller's copy keeps its name and date and a fresh SteadyTour
// can be passed straight in.
turgen::TurFileSpec Named(turgen::TurFileSpec tourFile, const std::string& name, const std::string& date) {
    tourFile.TourName = name;
    tourFile.StartDate = date;
    return tourFile;
}

class SeasonCommand : public CliFileTest {
protected:
    // 36 km/h for 1 h (286.53885 W, 4484.96 kJ) on Sunday, 18 km/h for
    // 30 min (9 km, 51.76 W, 405.12 kJ) the day before; heart rate 140.
    void WriteTwoTours() {
        // 181 records enclose 180 intervals of 20 s, which is 3600 s; the 91 records below give
        // 1800 s. The file names run against the dates: a.tur is the later ride, so a table sorted
        // by file name would show the wrong order.
        Write(Named(SteadyTour(181, 36), "Abendrunde", "02.06.2024"), "a.tur");
        Write(Named(SteadyTour(91, 18), "Kurze Runde", "01.06.2024"), "b.tur");
    }
    std::string Damaged() {
        turgen::TurFileSpec tourFile = SteadyTour(20, 36);
        // 30 records are announced but only 20 written, so reading fails at the end of the file.
        tourFile.DataCountLine = "30";
        return Write(tourFile, "c_kaputt.tur");
    }
};

TEST_F(SeasonCommand, TableOnTheTerminal) {
    WriteTwoTours();
    // The whole output is compared, column widths included. Speed and power in the total row are
    // weighted by ride time: plain means of the two tours would give 27 km/h and 169 W instead of
    // 30 and 208.
    const TCliRun run = RunCliCaptured({"season", dir_.string()});
    EXPECT_EQ(run.Status, CliExitOk) << run.Err;
    EXPECT_TRUE(run.Err.empty());
    // Totals: 45 km in 1.5 h = 30 km/h; (286.53885 * 3600 + 51.7647375 *
    // 1800) / 5400 = 208.28 W; 4484.96 + 405.12 = 4890.07 kJ.
    EXPECT_EQ(run.Out,
              "Datum          Tour               km     hm   Fahrzeit  Ø km/h  Ø Puls     Ø W      kJ  Sterne\n"
              "Sa, 01.06.2024 Kurze Runde      9,00      0   00:30:00    18,0     140      52     405       0\n"
              "So, 02.06.2024 Abendrunde      36,00      0   01:00:00    36,0     140     287    4485       0\n"
              "Summe          2 Touren        45,00      0   01:30:00    30,0     140     208    4890       0\n");
}

TEST_F(SeasonCommand, FailuresFollowTheTableOrGoToStderr) {
    WriteTwoTours();
    const std::string damaged = Damaged();
    // The reader's message has a line break before "ExtractTURFile()"; here it is expected folded
    // into one line, so that each failure takes a single line.
    const std::string reason = "  " + damaged + ": keine lesbare HAC-Tour: Stream read error in ExtractTURFile()\n";

    const TCliRun text = RunCliCaptured({"season", dir_.string()});
    // One unreadable file sets the exit status, yet the readable tours are still listed and
    // summed.
    EXPECT_EQ(text.Status, CliExitReadError);
    EXPECT_NE(text.Out.find("Summe          2 Touren"), std::string::npos) << text.Out;
    EXPECT_NE(text.Out.find("\n\n1 Datei(en) nicht ausgewertet:\n" + reason), std::string::npos) << text.Out;
    EXPECT_TRUE(text.Err.empty());

    // CSV keeps to its rows; the failures go to stderr.
    const TCliRun csv = RunCliCaptured({"season", "--csv", dir_.string()});
    EXPECT_EQ(csv.Status, CliExitReadError);
    EXPECT_EQ(csv.Out.substr(0, 5), "Datum");
    EXPECT_NE(csv.Out.find("\r\n2024-06-01,Kurze Runde,9.00,0,00:30:00,18.0,140,52,405,0,"), std::string::npos)
        << csv.Out;
    // "kaputt" occurs in the damaged file's name, so this shows that no row or message about it
    // got into the CSV.
    EXPECT_EQ(csv.Out.find("kaputt"), std::string::npos);
    // On stderr the list starts at once, without the blank line that separates it from the table
    // in the text output.
    EXPECT_EQ(csv.Err, "1 Datei(en) nicht ausgewertet:\n" + reason);

    // The options may also follow the folder. The total row ends in a separator because its last
    // column is empty.
    const TCliRun german = RunCliCaptured({"season", dir_.string(), "--csv", "--german"});
    EXPECT_NE(german.Out.find("\r\nSumme;2 Touren;45,00;0;01:30:00;30,0;140;208;4890;0;\r\n"), std::string::npos)
        << german.Out;
}

TEST_F(SeasonCommand, CalculationOptionsReachEveryTour) {
    WriteTwoTours();
    // No heart rate of 140 passes an upper limit of 120.
    const TCliRun run = RunCliCaptured({"season", "--csv", "--upper-filter-limit", "120", dir_.string()});
    EXPECT_EQ(run.Status, CliExitOk);
    // The mean heart rate is an empty field, not 0, when no value passes the filter. Distance,
    // power and energy are the same as without the limit.
    EXPECT_NE(run.Out.find("\r\nSumme,2 Touren,45.00,0,01:30:00,30.0,,208,4890,0,\r\n"), std::string::npos)
        << run.Out;
}

TEST_F(SeasonCommand, ProgressOnlyOnATerminalAndForManyFiles) {
    // Counting from 100 keeps the names equally long (t100 to t119) and gives exactly 20 files,
    // the smallest number for which progress is expected here.
    for (int i = 0; i < 20; ++i) Write(SteadyTour(6, 36), "t" + std::to_string(100 + i) + ".tur");
    std::ostringstream out, err;
    // RunCli is called directly because its last argument says whether stderr is a terminal.
    EXPECT_EQ(RunCli({"season", dir_.string()}, out, err, true), CliExitOk);
    std::string expected;
    // Each message starts with "\r" and overwrites the one before. The text never gets shorter
    // from 1/20 to 20/20, so nothing old stays visible. The only line feed comes after the last
    // message.
    for (int i = 1; i <= 20; ++i) expected += "\r" + std::to_string(i) + "/20 Touren gelesen";
    EXPECT_EQ(err.str(), expected + "\n");

    // Not on a terminal (a log file), and not for fewer files.
    std::ostringstream out2, err2;
    EXPECT_EQ(RunCli({"season", dir_.string()}, out2, err2, false), CliExitOk);
    EXPECT_TRUE(err2.str().empty());
    // With one file removed 19 remain, just below the limit, so even a terminal gets no progress.
    std::filesystem::remove(dir_ / "t100.tur");
    std::ostringstream out3, err3;
    EXPECT_EQ(RunCli({"season", dir_.string()}, out3, err3, true), CliExitOk);
    EXPECT_TRUE(err3.str().empty());
}

TEST_F(SeasonCommand, ExitStatuses) {
    const std::string good = Write(SteadyTour(6, 36));
    std::filesystem::create_directory(dir_ / "leer");
    const struct {
        std::vector<std::string> Args;
        int Status;
        std::string Err;
    } cases[] = {
        {{"season", (dir_ / "leer").string()}, CliExitReadError, "Keine TUR-Dateien gefunden."},
        {{"season"}, CliExitUsage, "Kein Ordner und keine TUR-Datei angegeben."},
        {{"season", "--german", good}, CliExitUsage, "--german gilt nur mit --csv"},
        {{"season", "--format", "csv", good}, CliExitUsage, "--format gilt nur für export"},
        {{"season", "--no-calculations", good}, CliExitUsage, "--no-calculations gilt nicht für season"},
        {{"summary", "--csv", good}, CliExitUsage, "--csv gilt nur für season"},
        {{"json", "--german", good}, CliExitUsage, "--german gilt nur für export und season"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        const TCliRun run = RunCliCaptured(c.Args);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_NE(run.Err.find(c.Err), std::string::npos) << run.Err;
        // This holds for the empty folder too: it gives the message alone, without a table that
        // has only a header and a total.
        EXPECT_TRUE(run.Out.empty());
    }
    // Files and folders may be mixed; a missing file is a failure, not a usage error.
    const TCliRun mixed = RunCliCaptured({"season", good, (dir_ / "leer").string(), (dir_ / "fehlt.tur").string()});
    // The missing file decides the status, although the good tour is evaluated and the empty
    // folder beside it does not end the run.
    EXPECT_EQ(mixed.Status, CliExitReadError);
    EXPECT_NE(mixed.Out.find("Summe          1 Tour"), std::string::npos) << mixed.Out;
    EXPECT_NE(mixed.Out.find("fehlt.tur: nicht gefunden\n"), std::string::npos) << mixed.Out;
}

}  // namespace
