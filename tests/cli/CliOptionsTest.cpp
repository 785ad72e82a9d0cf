/*
 * Checks how command-line arguments become options, and how the program answers arguments it
 * cannot use. Accepted lines go straight to ParseCliOptions and are compared field by field with a
 * table row. Refused lines and help requests go through RunCliCaptured instead, because there the
 * exit status and the split between stdout and stderr are what matters. The tables share no state,
 * so rows can be added or reordered freely.
 */
#include "cli/CliOptions.h"
#include "CliTestSupport.h"

namespace {

struct OptionCase {
    std::vector<std::string> Args;
    TCliCommand Command;
    bool NoCalculations;
    // Holds the complete expected settings, so a row also proves that options it does not mention
    // keep their defaults.
    TCalcSettings Settings;
    // Rows may leave this out. Only the row with "--" sets it, because there "--a.tur" has to
    // arrive as a file name and not as an option.
    std::string FileName = "a.tur";
};

// Starts from default settings and applies one change, so a row names just the fields its options
// affect. The parameter is a plain function pointer, so the lambdas passed in must not capture
// anything.
TCalcSettings With(void (*change)(TCalcSettings&)) {
    TCalcSettings s;
    change(s);
    return s;
}

TEST(CliOptions, ParsesCommandsAndSettings) {
    const OptionCase cases[] = {
        {{"json", "a.tur"}, TCliCommand::Json, false, {}},
        {{"summary", "a.tur"}, TCliCommand::Summary, false, {}},
        {{"json", "--no-calculations", "a.tur"}, TCliCommand::Json, true, {}},
        {{"json", "a.tur", "--min-pause-time", "120"}, TCliCommand::Json, false,
         With([](TCalcSettings& s) { s.MinPauseTimeDiff = 120; })},
        {{"json", "--min-pause-time=0", "a.tur"}, TCliCommand::Json, false,
         With([](TCalcSettings& s) { s.MinPauseTimeDiff = 0; })},
        {{"json", "--upper-filter-limit", "255", "--lower-filter-limit", "0", "a.tur"}, TCliCommand::Json, false,
         With([](TCalcSettings& s) { s.UpperFilterLimit = 255, s.LowerFilterLimit = 0; })},
        {{"json", "--hide-go-down", "5", "--hide-go-up", "1", "--impossible-hr-delta", "20", "a.tur"},
         TCliCommand::Json, false,
         With([](TCalcSettings& s) { s.HideGoDownPulseCount = 5, s.HideGoUpPulseCount = 1, s.ImpossibleHRDelta = 20; })},
        {{"summary", "--", "--a.tur"}, TCliCommand::Summary, false, {}, "--a.tur"},
    };
    for (const OptionCase& c : cases) {
        // The expectations below do not stop the loop, so the trace tells which row a failure
        // belongs to.
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        const TCliOptions o = ParseCliOptions(c.Args);
        EXPECT_EQ(o.Command, c.Command);
        EXPECT_EQ(o.NoCalculations, c.NoCalculations);
        EXPECT_EQ(o.FileName, c.FileName);
        EXPECT_EQ(o.Settings.MinPauseTimeDiff, c.Settings.MinPauseTimeDiff);
        EXPECT_EQ(o.Settings.UpperFilterLimit, c.Settings.UpperFilterLimit);
        EXPECT_EQ(o.Settings.LowerFilterLimit, c.Settings.LowerFilterLimit);
        EXPECT_EQ(o.Settings.HideGoDownPulseCount, c.Settings.HideGoDownPulseCount);
        EXPECT_EQ(o.Settings.HideGoUpPulseCount, c.Settings.HideGoUpPulseCount);
        EXPECT_EQ(o.Settings.ImpossibleHRDelta, c.Settings.ImpossibleHRDelta);
    }
}

// Every usage error ends with exit status 1, the reason and the usage text on
// stderr, and nothing on stdout; no file is read.
TEST(CliOptions, UsageErrorsExitWithOne) {
    const struct {
        std::vector<std::string> Args;
        // Matched as a substring of stderr, so a fragment is enough. The row with 256 marks the
        // upper edge of the filter limit: 255 is accepted in the test above.
        std::string Reason;
    } cases[] = {
        {{}, "Kein Befehl"},
        {{"convert", "a.tur"}, "Unbekannter Befehl \"convert\""},
        {{"json"}, "Keine TUR-Datei"},
        {{"json", "a.tur", "b.tur"}, "Nur eine Datei"},
        {{"json", "--verbose", "a.tur"}, "Unbekannte Option \"--verbose\""},
        {{"json", "a.tur", "--min-pause-time"}, "fehlt ihr Wert"},
        {{"json", "--min-pause-time", "-20", "a.tur"}, "Ungültiger Wert \"-20\""},
        {{"json", "--min-pause-time", "5 min", "a.tur"}, "Ungültiger Wert \"5 min\""},
        {{"json", "--upper-filter-limit", "256", "a.tur"}, "Ungültiger Wert \"256\""},
        {{"json", "--impossible-hr-delta=", "a.tur"}, "Ungültiger Wert \"\""},
        {{"summary", "--hide-go-up", "x", "a.tur"}, "Ungültiger Wert \"x\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        const TCliRun run = RunCliCaptured(c.Args);
        EXPECT_EQ(run.Status, CliExitUsage);
        EXPECT_NE(run.Err.find(c.Reason), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find("Aufruf:"), std::string::npos);
        EXPECT_TRUE(run.Out.empty());
    }
}

TEST(CliOptions, HelpGoesToStdout) {
    // "json" alone is a usage error for want of a file, but with "--help" added it must succeed.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"json", "--help"}}) {
        const TCliRun run = RunCliCaptured(args);
        EXPECT_EQ(run.Status, CliExitOk);
        EXPECT_NE(run.Out.find("--min-pause-time S"), std::string::npos);
        EXPECT_TRUE(run.Err.empty());
    }
}

}  // namespace
