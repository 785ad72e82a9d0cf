/*
 * Checks the German text summary of a tour at three levels: the number and duration formatting,
 * the summary built from records filled in memory, and the command run on TUR files with its exit
 * status and error texts. Times are held in days throughout, so the tests convert from seconds.
 * Most checks pick out one labelled line, while the lists of stops, markers and notes are compared
 * as whole blocks of text.
 */
#include "cli/GermanFormat.h"
#include "cli/TourSummary.h"
#include "CliTestSupport.h"
#include "turgen/KnownRide.h"

#include <limits>

namespace {

double Date(int y, int m, int d) { return *TryEncodeDate(y, m, d); }
// Converts seconds to a fraction of a day, the unit of the tour times and of the durations given
// to the formatter.
double Secs(double s) { return s / 86400.0; }

// The value written after "Label:" on its own line; "<none>" if there is no
// such line.
std::string ValueOf(const std::string& text, const std::string& label) {
    // The leading line break ties the label to the start of a line, so "Temperatur" does not match
    // "Min. Temperatur". The text gets one in front as well, so that its first line can match.
    const std::string key = "\n" + label + ":";
    const size_t at = ("\n" + text).find(key);
    if (at == std::string::npos) return "<none>";
    // The position was found in the text with one character put in front, hence the -1. For
    // "Start: 8" the key has 7 characters and is found at 0, so begin is 6, right behind the
    // colon.
    size_t begin = at + key.size() - 1;
    const size_t end = text.find('\n', begin);
    // Skips the padding that aligns the values. If nothing follows the colon, this stops at the
    // line break and the result is empty.
    begin = text.find_first_not_of(' ', begin);
    return text.substr(begin, end - begin);
}

TEST(GermanFormat, FixedPointWithDecimalComma) {
    // Thousands are not grouped, a negative value that rounds to zero loses its minus sign, and
    // not-a-number becomes a dash.
    const struct { double Value; int Decimals; const char* Text; } cases[] = {
        {1234.5, 2, "1234,50"}, {0.04, 1, "0,0"},   {-0.04, 1, "0,0"}, {-3.26, 1, "-3,3"},
        {17.26, 1, "17,3"},     {4186.8, 0, "4187"}, {7, 0, "7"},      {std::numeric_limits<double>::quiet_NaN(), 1, "–"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixedDe(c.Value, c.Decimals), c.Text) << c.Value;
}

TEST(GermanFormat, DurationsKeepTheirHoursBeyondADay) {
    // Hours do not wrap at 24: 90020 s is 25 h and 20 s. The sign is decided after rounding, so
    // -0.0004 s shows no minus.
    const struct { double Seconds; const char* Text; } durations[] = {
        {0, "00:00:00"}, {20, "00:00:20"}, {3661, "01:01:01"}, {90020, "25:00:20"}, {-2400, "-00:40:00"},
        {-0.0004, "00:00:00"},
    };
    for (const auto& c : durations) EXPECT_EQ(FormatDurationHMS(Secs(c.Seconds)), c.Text) << c.Seconds;
    // Durations of any size keep every hour (10^18 days are 2.4 * 10^19 h,
    // beyond 64-bit integers); not a number has no clock reading.
    EXPECT_EQ(FormatDurationHMS(1e18), "24000000000000000000:00:00");
    EXPECT_EQ(FormatDurationHMS(-1e18), "-24000000000000000000:00:00");
    EXPECT_EQ(FormatDurationHMS(std::numeric_limits<double>::infinity()), "--:--:--");
    // 20 s as a fraction of a day is not exact; it must not show as 19 s.
    EXPECT_EQ(FormatDurationHMS(Secs(20) * 3 - Secs(40)), "00:00:20");
}

// One set of records for the summary tests, with texts in Windows-1252 as the reader delivers them
// and numbers chosen so that rounding shows, such as 1234.6 m becoming 1235.
struct SummaryRecords {
    THacBase Hac{THacBase::Sets(5)};
    TTourInfo Tour;
    TBikerInfo Biker;

    SummaryRecords() {
        Tour.TourName = "\xDC" "ber den Pa\xDF";
        Tour.StartPlace = "Bad Reichenhall";
        Tour.EndPlace = "K\xF6nigssee";
        Tour.StartTime = Date(2024, 6, 2) + Secs(8 * 3600 + 5 * 60 + 9);
        Tour.EndTime = Tour.StartTime + Secs(4 * 3600);
        // The pause time in the summary is the total less this, 4:00 - 3:20 = 0:40 h. It is not
        // the sum of the stops below, which comes to 11:40 min.
        Tour.NetRideTime = Secs(3 * 3600 + 20 * 60);
        Tour.dDistance = 1234.5;
        Tour.dNetUphillAltDiff = 1234.6;
        Tour.dAveSlope = 2.14;
        Tour.dAltPerHour = 370.38;
        Tour.dAveSpeed = 17.26;
        Tour.dAveTemperature = 14.04;
        Tour.AveHeartRate = 142;
        Tour.dAvePower = 187.4;
        Tour.dCED = 4186.8;
        Tour.PauseCount = 1;
        Tour.Pauses = {{1, 12.3, Secs(600)}};
        // The second stop shares its distance with the pause, which tests the order of equal
        // entries in the merged list.
        Tour.StillStands = {{1, 5.0, Secs(60)}, {2, 12.3, Secs(40)}};
        Tour.Notes = "Sonnig und warm\r\nR\xFC" "ckenwind\r\n";
        // The lowest and the highest temperature are marked invalid, so a summary that ignored the
        // flags would report -5 and 30 instead of 8 and 21.
        const double temps[] = {-5, 8, 21, 12, 30};
        const bool valid[] = {false, true, true, true, false};
        for (int i = 0; i < 5; ++i) Hac[i].dTemperature = temps[i], Hac[i].TempValid = valid[i];
        Hac[1].MarkerText = "Einkehr im Gasthof \"L\xF6wen\"";
        // 3662 s is 01:01:02, with a different value in each place so that swapped fields would be
        // noticed.
        Hac[1].MarkerTime = Secs(3662);
        Hac[1].dMarkerDistance = 12.3456;
        Hac[3].MarkerText = "Passh\xF6he";
        Hac[3].MarkerTime = Secs(7200);
        Hac[3].dMarkerDistance = 30.0;
        Biker.FirstName = "J\xFCrgen";
        Biker.LastName = "M\xFCller";
        Biker.BikerWeight = 72;
        Biker.MaterialWeight = 11;
    }
};

// The summary as the command prints it: with the page of the same records.
std::string SummaryOf(const SummaryRecords& r) {
    // The locale is given explicitly, so the page does not depend on the settings of the machine.
    // The page is a local object that lives until the text has been built from its evaluation.
    const TTourPage page(r.Hac, r.Tour, r.Biker, QLocale(QLocale::German, QLocale::Germany));
    return TourSummaryText(r.Hac, r.Tour, r.Biker, page.Evaluation);
}

TEST(TourSummary, ValuesInGermanNotation) {
    const SummaryRecords r;
    const std::string text = SummaryOf(r);
    // The title is the first line and has no label, so it is cut off directly instead of through
    // ValueOf.
    EXPECT_EQ(text.substr(0, text.find('\n')), "Über den Paß");
    const struct { const char* Label; const char* Value; } rows[] = {
        {"Datum", "So, 02.06.2024"},
        {"Start", "08:05:09 h in Bad Reichenhall"},
        {"Ziel", "12:05:09 h in Königssee"},
        {"Strecke", "1234,50 km"},
        {"Höhenmeter", "1235 hm"},
        {"Ø Steigung", "2,1 %"},
        {"Fahrzeit (netto)", "03:20:00 h"},
        {"Pausenzeit", "00:40:00 h"},
        {"Gesamtzeit", "04:00:00 h"},
        {"Ø Geschwindigkeit", "17,3 km/h"},
        {"Höhenmeter pro Std.", "370 hm/h"},
        {"Ø Temperatur", "14,0 °C"},
        {"Min. Temperatur", "8,0 °C"},   // only the valid samples count
        {"Max. Temperatur", "21,0 °C"},
        {"Ø Puls", "142 bpm"},
        {"Ø Leistung", "187 W"},
        {"Energieverbrauch", "4187 kJ = 1000 kcal (1 kcal = 4,187 kJ)"},  // the page's 4,187 kJ
        {"Fahrer", "Jürgen Müller, 72 kg + 11 kg Material"},
    };
    // The energy row traces as 4186.8 kJ / 4.187 = 999.95, shown as 1000 kcal, while the kJ value
    // itself rounds to 4187.
    for (const auto& row : rows) EXPECT_EQ(ValueOf(text, row.Label), row.Value) << row.Label;
}

TEST(TourSummary, StopsMergedByDistanceThenMarkersAndNotes) {
    const SummaryRecords r;
    const std::string text = SummaryOf(r);
    // Stops are sorted by distance, with the pause before the short stop at 12,30 km. The CRLF of
    // the notes becomes a plain line break, and the one at the end adds no blank line.
    const std::string expectedTail =
        "\n1 Pause(n) und 2 Kurzstopp(s)\n"
        "       km     Dauer  Art\n"
        "     5,00  00:01:00  Kurzstopp\n"
        "    12,30  00:10:00  Pause\n"
        "    12,30  00:00:40  Kurzstopp\n"
        "\n2 Markierung(en)\n"
        "       km      Zeit  Text\n"
        "    12,35  01:01:02  Einkehr im Gasthof \"Löwen\"\n"
        "    30,00  02:00:00  Passhöhe\n"
        "\nNotizen\n"
        "Sonnig und warm\n"
        "Rückenwind\n";
    // Must hold before the next line: with a shorter text the unsigned subtraction would wrap
    // around and substr would throw.
    ASSERT_GE(text.size(), expectedTail.size());
    EXPECT_EQ(text.substr(text.size() - expectedTail.size()), expectedTail);
}

TEST(TourSummary, EmptyPartsAndLongRides) {
    SummaryRecords r;
    for (THacSet& s : r.Hac) s.TempValid = false, s.MarkerText.clear();
    // PauseCount stays at 1, yet the summary is expected to say 0 pauses: the number printed comes
    // from the list.
    r.Tour.Pauses.clear();
    r.Tour.StillStands.clear();
    // Notes made of nothing but blanks and line breaks count as no notes.
    r.Tour.Notes = "  \r\n";
    r.Tour.TourName = "";
    // 26 h in total less 25:00:20 of riding leaves the 00:59:40 expected as pause time.
    r.Tour.NetRideTime = Secs(25 * 3600 + 20);
    r.Tour.EndTime = r.Tour.StartTime + Secs(26 * 3600);
    const std::string text = SummaryOf(r);
    EXPECT_EQ(text.substr(0, text.find('\n')), "–");
    EXPECT_EQ(ValueOf(text, "Fahrzeit (netto)"), "25:00:20 h");
    EXPECT_EQ(ValueOf(text, "Pausenzeit"), "00:59:40 h");
    // Without a valid sample this single line stands in place of the minimum, rather than a
    // minimum taken from distrusted values.
    EXPECT_EQ(ValueOf(text, "Temperatur"), "keine gültigen Messwerte");
    EXPECT_EQ(ValueOf(text, "Min. Temperatur"), "<none>");
    EXPECT_NE(text.find("\n0 Pause(n) und 0 Kurzstopp(s)\n\n0 Markierung(en)\n\nNotizen\n<keine Notizen>\n"),
              std::string::npos)
        << text;
}

class SummaryCommand : public CliFileTest {};

TEST_F(SummaryCommand, ReadsAndSummarisesATour) {
    // At 36 km/h a step of 20 s covers 0.2 km. The stop expected at 4,00 km for 2:40 min takes 8
    // of the 59 steps, which leaves 51 * 0.2 = 10.2 km.
    turgen::TurFileSpec tourFile = SteadyTour(60, 36, 20, 8);
    tourFile.StartDate = "07.06.2024", tourFile.StartTime = "10:15";
    tourFile.Markers = {{600, "Br\xFC" "cke"}};
    const TCliRun run = RunCliCaptured({"summary", Write(tourFile)});
    ASSERT_EQ(run.Status, CliExitOk) << run.Err;
    EXPECT_TRUE(run.Err.empty());
    EXPECT_EQ(ValueOf(run.Out, "Datum"), "Fr, 07.06.2024");
    EXPECT_EQ(ValueOf(run.Out, "Start"), "10:15:00 h in Start");
    EXPECT_EQ(ValueOf(run.Out, "Ziel"), "10:34:40 h in Ziel");  // 59 samples of 20 s
    EXPECT_EQ(ValueOf(run.Out, "Strecke"), "10,20 km");
    EXPECT_EQ(ValueOf(run.Out, "Ø Puls"), "140 bpm");
    // The average counts riding time alone: 10.2 km in 51 * 20 = 1020 s is 36 km/h, where the full
    // 1180 s would give about 31.
    EXPECT_EQ(ValueOf(run.Out, "Ø Geschwindigkeit"), "36,0 km/h");
    EXPECT_NE(run.Out.find("     4,00  00:02:40  Kurzstopp\n"), std::string::npos) << run.Out;
    // The marker was set at 600 s but is listed without the 160 s of standing before it: 440 s, or
    // 00:07:20, which at 36 km/h is 4.4 km.
    EXPECT_NE(run.Out.find("     4,40  00:07:20  Brücke\n"), std::string::npos) << run.Out;
}

// The known ride of turgen (worked out by hand in KnownRide.h): an hour of
// riding, 11:40 standing, 36 km. A recording at 5 s once gave a ride time of
// four hours and a negative pause time; every interval now gives the same
// times, and an interval other than 20 s is named.
TEST_F(SummaryCommand, ToursRecordedAtOtherIntervalsGiveTheirTimes) {
    for (int interval : {1, 5, 20}) {
        SCOPED_TRACE(interval);
        const TCliRun run = RunCliCaptured({"summary", Write(turgen::MakeKnownRide(interval))});
        ASSERT_EQ(run.Status, CliExitOk) << run.Err;
        EXPECT_EQ(ValueOf(run.Out, "Fahrzeit (netto)"), "01:00:00 h");
        EXPECT_EQ(ValueOf(run.Out, "Pausenzeit"), "00:11:40 h");
        EXPECT_EQ(ValueOf(run.Out, "Gesamtzeit"), "01:11:40 h");
        EXPECT_EQ(ValueOf(run.Out, "Ø Geschwindigkeit"), "36,0 km/h");
        EXPECT_EQ(ValueOf(run.Out, "Höhenmeter pro Std."), "240 hm/h");
        EXPECT_NE(run.Out.find("00:10:00  Pause\n"), std::string::npos) << run.Out;
        EXPECT_NE(run.Out.find("00:01:40  Kurzstopp\n"), std::string::npos) << run.Out;
        // The interval line is absent at 20 s, so ValueOf has to report that it found none.
        const std::string named = interval == 20 ? "<none>" : std::to_string(interval) + " s";
        EXPECT_EQ(ValueOf(run.Out, "Aufzeichnungsintervall"), named);
    }
    turgen::TurFileSpec gaps = turgen::MakeKnownRide(5);
    // Taking out one record leaves a single step of twice the length, so 5 s is still assumed and
    // one deviating step is reported.
    gaps.Records.erase(gaps.Records.begin() + 10);
    const TCliRun run = RunCliCaptured({"summary", Write(gaps, "gaps.tur")});
    ASSERT_EQ(run.Status, CliExitOk) << run.Err;
    EXPECT_NE(run.Out.find("\nAufzeichnungsintervall: 5 s (angenommen, 1 Zeitschritt weicht ab)\n"),
              std::string::npos) << run.Out;
}

// 01.01.1850 at 10:00 for an hour: shown as the file gives it.
TEST_F(SummaryCommand, DatesBefore1900) {
    turgen::TurFileSpec tourFile = SteadyTour(60, 36);
    tourFile.StartDate = "01.01.1850", tourFile.StartTime = "10:00";
    // This line sets the end of the tour: the 60 samples, 20 s apart, would by themselves end
    // after 19:40 min instead of an hour.
    tourFile.DurationLine = "3600";
    const TCliRun run = RunCliCaptured({"summary", Write(tourFile)});
    ASSERT_EQ(run.Status, CliExitOk) << run.Err;
    EXPECT_EQ(ValueOf(run.Out, "Datum"), "Di, 01.01.1850");
    EXPECT_EQ(ValueOf(run.Out, "Start"), "10:00:00 h in Start");
    EXPECT_EQ(ValueOf(run.Out, "Ziel"), "11:00:00 h in Ziel");
    EXPECT_EQ(ValueOf(run.Out, "Gesamtzeit"), "01:00:00 h");
}

TEST_F(SummaryCommand, RefusedOrUnreadableFilesGoToStderr) {
    turgen::TurFileSpec jogging = SteadyTour(30, 10);
    jogging.RecModeLine = "0";
    turgen::TurFileSpec noCount = SteadyTour(30, 10);
    noCount.DataCountLine = "viele";
    turgen::TurFileSpec noWeight = SteadyTour(30, 10);
    // The data of this file can be read, but the power calculation refuses a zero weight. That
    // counts as a read error too, and no partial summary is printed.
    noWeight.WeightLine = "0";
    // Writing the files is part of setting up the table. The last path is never written, which
    // gives the case of the missing file.
    const struct {
        std::string Path;
        std::string Message;
    } cases[] = {
        {Write(jogging, "jogging.tur"),
         "Es werden keine TUR-Dateien unterstützt, die im\"Jogging-Modus\" aufgezeichnet wurden!\n"},
        {Write(noCount, "nocount.tur"), "Die Datei \"" + (dir_ / "nocount.tur").string() +
                                            "\" ist keine lesbare HAC-Tour und wurde nicht geladen:\n"
                                            "Invalid number of dataset lines\r\nFunction: ExtractTURFile()\n"},
        {Write(noWeight, "nogewicht.tur"), "Die Tour-Datei \"" + (dir_ / "nogewicht.tur").string() +
                                               "\" konnte nicht vollständig gelesen werden:\n"
                                               "Weight of biker is zero!\r\nFunction: CalculatePowersAndCED() in "
                                               "\r\nExtractTURFile()\n"},
        {(dir_ / "fehlt.tur").string(), "Angegebene Datei \"" + (dir_ / "fehlt.tur").string() +
                                            "\" konnte nicht gefunden werden!\nFile \"" +
                                            (dir_ / "fehlt.tur").string() +
                                            "\" not found!\r\nFunction: ExtractTURFile()\n"},
    };
    for (const auto& c : cases) {
        const TCliRun run = RunCliCaptured({"summary", c.Path});
        EXPECT_EQ(run.Status, CliExitReadError) << c.Path;
        EXPECT_EQ(run.Err, c.Message);
        // Nothing may reach standard output on failure, so a caller that redirects it never stores
        // half a summary.
        EXPECT_TRUE(run.Out.empty()) << run.Out;
    }
}

}  // namespace
