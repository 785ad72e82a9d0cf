/*
 * Checks the JSON form of a tour in two ways. The file-based tests write a small TUR file, run the
 * command on it and compare the parsed output, including exit status and error text when reading
 * fails. The record tests fill the structures in memory and send them through the JSON writer,
 * which reaches values a file would hardly produce. Expected texts are UTF-8, although the tour
 * files hold Windows-1252 bytes.
 */
#include <cmath>
#include <fstream>
#include <limits>

#include "cli/TourJson.h"
#include "CliTestSupport.h"
#include "calc/ExtractTURFile.h"

using nlohmann::ordered_json;

namespace {

// Five samples with hand-checkable values: a repeated time stamp (speed -1),
// a negative temperature, a heart rate above 127, a marker between samples,
// and texts with umlauts and the five bytes Windows-1252 leaves undefined.
turgen::TurFileSpec SmallTour() {
    turgen::TurFileSpec tourFile;
    tourFile.FwMajor = "4", tourFile.FwMinor = "2", tourFile.FwBuild = "17";
    // The literal is split after \xDC because a hex escape takes in all hex digits that follow;
    // the "b" and "e" of "ber" would otherwise become part of it.
    tourFile.TourName = "\xDC" "ber den Pa\xDF";
    tourFile.StartPlace = "Bad Reichenhall";
    tourFile.EndPlace = "K\xF6nigssee \x81\x8D\x8F\x90\x9D \x80";
    tourFile.StartDate = "02.06.2024", tourFile.StartTime = "09:30";
    tourFile.Notes = {"Notiz \xE4\xF6\xFC", "zweite Zeile"};
    tourFile.LastName = "M\xFCller", tourFile.FirstName = "J\xFCrgen", tourFile.BirthDate = "25.07.1978";
    tourFile.Club = "RSV Gr\xFCn-Wei\xDF", tourFile.Material = "Rennrad", tourFile.MaterialWeightLine = "11";
    tourFile.WeightLine = "72", tourFile.MaxPulseLine = "188", tourFile.RestPulseLine = "52";
    // The columns are seconds, distance in units of 10 m, altitude, heart rate, cadence and
    // temperature: a distance of 25 is expected as 0.25 km in the output.
    tourFile.Records = {
        {0, 0, 500, 120, 80, 15},  {20, 10, 502, 130, 82, 14},  {40, 25, 505, 200, 0, -3},
        {40, 30, 505, 150, 90, -3}, {60, 40, 507, 151, 91, -2},
    };
    tourFile.Markers = {{29, "Passh\xF6he \x81\x8D\x8F\x90\x9D"}};
    return tourFile;
}

// These lists fix the order of the keys as well as their names, since ordered_json keeps insertion
// order and vectors compare element by element. Adding, renaming or moving a key in the output
// means changing the list too.
const std::vector<std::string> kTourInfoKeys = {
    "TourName",  "StartTime", "EndTime",      "StartPlace",      "EndPlace", "dDistance",  "dNetUphillAltDiff",
    "NetRideTime", "PauseCount", "Pauses",    "StillStands",     "dAveSpeed", "dAvePower", "dAveSlope",
    "dAltPerHour", "AveHeartRate", "dAveTemperature", "dCED", "Notes", "RecMode", "SampleInterval",
    "IrregularSampleSteps"};
const std::vector<std::string> kBikerInfoKeys = {"LastName", "FirstName", "BirthDate", "BikerWeight", "MaterialWeight",
                                                 "MaxPulse", "RestPulse", "Club",      "Material",    "Firmware"};
const std::vector<std::string> kHacSetKeys = {
    "dDistance",   "Altitude",  "dSpeed",    "dSlope",     "SlopeValid",     "HeartRate",
    "HRValid",     "dTemperature", "TempValid", "dPowerClimb", "dPowerAir",   "dPowerRoll",
    "MarkerText",  "MarkerTime", "dMarkerDistance", "dMarkerAltitude", "dCadence"};
const std::vector<std::string> kStopKeys = {"Number", "dDistance", "Duration"};

// Gives a date as a number of days, to which a time of day is added as a fraction. The result is
// dereferenced unchecked, so pass real calendar dates only.
double Date(int y, int m, int d) { return *TryEncodeDate(y, m, d); }

// Returns the raw text instead of a parsed document, so that a test can also search it for tokens
// that a JSON parser would reject.
std::string WrittenJson(const THacBase& hac, const TTourInfo& tour) {
    std::ostringstream out;
    WriteTourJson(out, "t.tur", std::nullopt, hac, tour, TBikerInfo{});
    return out.str();
}

// Adds nothing to its base but a suite name. GoogleTest does not allow TEST and TEST_F under one
// suite name, which is why the tests without files use TourJsonRecords.
class TourJsonTest : public CliFileTest {};

TEST_F(TourJsonTest, RawRecordsKeyByKey) {
    const std::string path = Write(SmallTour());
    // Without the calculations the output holds just what the reader produces, so the expected
    // values below can be worked out by hand from SmallTour.
    const ordered_json j = Json({"--no-calculations", path});

    EXPECT_EQ(KeysOf(j), (std::vector<std::string>{"file", "error", "tourInfo", "bikerInfo", "hacBase"}));
    EXPECT_EQ(j["file"], path);
    EXPECT_TRUE(j["error"].is_null());

    const ordered_json& t = j["tourInfo"];
    EXPECT_EQ(KeysOf(t), kTourInfoKeys);
    EXPECT_EQ(t["TourName"], "Über den Paß");
    EXPECT_EQ(t["StartPlace"], "Bad Reichenhall");
    EXPECT_EQ(t["EndPlace"], "Königssee \u0081\u008D\u008F\u0090\u009D €");
    const double start = Date(2024, 6, 2) + 9.5 / 24;
    EXPECT_DOUBLE_EQ(t["StartTime"].get<double>(), start);
    // The end is the start plus the time of the last sample, 60 s, expressed as a fraction of a
    // day.
    EXPECT_DOUBLE_EQ(t["EndTime"].get<double>(), start + 60 / 86400.0);
    EXPECT_EQ(t["dDistance"], 0.4);
    // Each note line ends in CRLF, the last one included.
    EXPECT_EQ(t["Notes"], "Notiz äöü\r\nzweite Zeile\r\n");
    EXPECT_EQ(t["RecMode"], 1);
    EXPECT_EQ(t["SampleInterval"], 20);  // steps 20, 20, 0, 20 s: one irregular
    EXPECT_EQ(t["IrregularSampleSteps"], 1);
    EXPECT_EQ(t["PauseCount"], 0);
    EXPECT_EQ(t["Pauses"], ordered_json::array());
    EXPECT_EQ(t["StillStands"], ordered_json::array());
    // The JSON library compares integers and floating-point numbers by value, so the expected 0
    // matches whether the output says 0 or 0.0.
    for (const char* derived : {"dNetUphillAltDiff", "NetRideTime", "dAveSpeed", "dAvePower", "dAveSlope",
                                "dAltPerHour", "AveHeartRate", "dAveTemperature", "dCED"})
        EXPECT_EQ(t[derived], 0) << derived << " is only set by the calculations";

    const ordered_json& b = j["bikerInfo"];
    EXPECT_EQ(KeysOf(b), kBikerInfoKeys);
    EXPECT_EQ(b["LastName"], "Müller");
    EXPECT_EQ(b["FirstName"], "Jürgen");
    EXPECT_EQ(b["BirthDate"], Date(1978, 7, 25));
    EXPECT_EQ(b["BikerWeight"], 72);
    EXPECT_EQ(b["MaterialWeight"], 11);
    EXPECT_EQ(b["MaxPulse"], 188);
    EXPECT_EQ(b["RestPulse"], 52);
    EXPECT_EQ(b["Club"], "RSV Grün-Weiß");
    EXPECT_EQ(b["Material"], "Rennrad");
    EXPECT_EQ(b["Firmware"], "4.2.17");

    const ordered_json& h = j["hacBase"];
    ASSERT_EQ(h.size(), 5u);
    for (const ordered_json& set : h) EXPECT_EQ(KeysOf(set), kHacSetKeys);
    struct Expected { double dist; int alt; double speed; int hr; double temp; double cad; };
    // Speeds: (km difference) / seconds * 3600; the first copies the second,
    // the last the one before it, a repeated time gives -1.
    const Expected rows[] = {{0.0, 500, 18, 120, 15, 80}, {0.1, 502, 18, 130, 14, 82}, {0.25, 505, 27, 200, -3, 0},
                             {0.3, 505, -1, 150, -3, 90}, {0.4, 507, -1, 151, -2, 91}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const ordered_json& s = h[i];
        EXPECT_EQ(s["dDistance"], rows[i].dist);
        EXPECT_EQ(s["Altitude"], rows[i].alt);
        // Speeds come from a subtraction and a division and may differ in the last bits, hence the
        // tolerant comparison; distances must match exactly.
        EXPECT_DOUBLE_EQ(s["dSpeed"].get<double>(), rows[i].speed);
        EXPECT_EQ(s["HeartRate"], rows[i].hr);
        EXPECT_EQ(s["dTemperature"], rows[i].temp);
        EXPECT_EQ(s["dCadence"], rows[i].cad);
        for (const char* flag : {"SlopeValid", "HRValid", "TempValid"}) EXPECT_EQ(s[flag], false) << flag;
        for (const char* zero : {"dSlope", "dPowerClimb", "dPowerAir", "dPowerRoll"}) EXPECT_EQ(s[zero], 0) << zero;
        if (i != 1) {
            EXPECT_EQ(s["MarkerText"], "");
            // Samples without a marker carry this date rather than zero, so an empty MarkerText,
            // not the time, tells that there is no marker.
            EXPECT_EQ(s["MarkerTime"], Date(2003, 1, 1));
        }
    }
    // The marker at 29 s lies on sample 1, 9 s after it at the mean speed of
    // samples 1 and 2 (22.5 km/h); its altitude is interpolated towards 505 m.
    const ordered_json& marker = h[1];
    EXPECT_EQ(marker["MarkerText"], "Passhöhe \u0081\u008D\u008F\u0090\u009D");
    // A marker time is the time since the start as a fraction of a day, not a date.
    EXPECT_DOUBLE_EQ(marker["MarkerTime"].get<double>(), 29 / 86400.0);
    EXPECT_DOUBLE_EQ(marker["dMarkerDistance"].get<double>(), 0.15625);
    // The altitude follows the share of the distance, not of the time: 0.05625 of the 0.15 km to
    // sample 2 is 0.375, and 502 + 0.375 * 3 = 503.125. By time, 9 of 20 s, it would be 503.35.
    EXPECT_DOUBLE_EQ(marker["dMarkerAltitude"].get<double>(), 503.125);
}

// Every number of the output reads back to exactly the double the reader
// produced, not merely to a close one.
TEST_F(TourJsonTest, NumbersReadBackToTheSameDouble) {
    const std::string path = Write(turgen::MakeSyntheticTour(120, 7));
    THacBase hac;
    TTourInfo tour;
    TBikerInfo biker;
    // Reads the same file directly, as the reference with no JSON text in between.
    ExtractTURFile(path, hac, tour, biker, true, TCalcSettings{});
    const ordered_json j = Json({"--no-calculations", path});
    // The sizes must agree before the loop, which indexes the JSON array with the positions of
    // hac.
    ASSERT_EQ(j["hacBase"].size(), hac.size());
    for (size_t i = 0; i < hac.size(); ++i) {
        const ordered_json& s = j["hacBase"][i];
        EXPECT_EQ(s["dDistance"].get<double>(), hac[i].dDistance) << i;
        EXPECT_EQ(s["dSpeed"].get<double>(), hac[i].dSpeed) << i;
        EXPECT_EQ(s["MarkerTime"].get<double>(), hac[i].MarkerTime) << i;
        EXPECT_EQ(s["dMarkerDistance"].get<double>(), hac[i].dMarkerDistance) << i;
        EXPECT_EQ(s["dMarkerAltitude"].get<double>(), hac[i].dMarkerAltitude) << i;
    }
    EXPECT_EQ(j["tourInfo"]["StartTime"].get<double>(), tour.StartTime);
    EXPECT_EQ(j["tourInfo"]["EndTime"].get<double>(), tour.EndTime);
}

// The values are picked to need full precision or an extreme exponent: 0.1 + 0.2 is not the double
// 0.3, and 20.0 / 3 has no short decimal form. A writer that rounds to fewer digits fails the
// exact comparisons.
TEST(TourJsonRecords, StopsAndAwkwardDoubles) {
    TTourInfo tour;
    tour.PauseCount = 1;
    tour.Pauses = {{1, 12.34, 320 / 86400.0}};
    tour.StillStands = {{1, 3.3, 40 / 86400.0}, {2, 20.0 / 3, 60 / 86400.0}};
    tour.dAveSpeed = 0.1 + 0.2;
    tour.dCED = 1e300;
    tour.dAveSlope = 5e-324;  // the smallest subnormal
    THacBase hac(THacBase::Sets(1));
    const ordered_json j = ordered_json::parse(WrittenJson(hac, tour));
    // The written text, parsed again, must equal the document built in memory, so the two output
    // routes cannot drift apart unnoticed.
    EXPECT_EQ(j, TourToJson("t.tur", std::nullopt, hac, tour, TBikerInfo{}));
    const ordered_json& t = j["tourInfo"];
    ASSERT_EQ(t["Pauses"].size(), 1u);
    EXPECT_EQ(KeysOf(t["Pauses"][0]), kStopKeys);
    EXPECT_EQ(t["Pauses"][0]["Number"], 1);
    EXPECT_EQ(t["Pauses"][0]["dDistance"], 12.34);
    EXPECT_EQ(t["Pauses"][0]["Duration"].get<double>(), 320 / 86400.0);
    ASSERT_EQ(t["StillStands"].size(), 2u);
    EXPECT_EQ(KeysOf(t["StillStands"][1]), kStopKeys);
    EXPECT_EQ(t["StillStands"][1]["Number"], 2);
    EXPECT_EQ(t["StillStands"][1]["dDistance"].get<double>(), 20.0 / 3);
    EXPECT_EQ(t["StillStands"][1]["Duration"].get<double>(), 60 / 86400.0);
    EXPECT_EQ(t["dAveSpeed"].get<double>(), 0.1 + 0.2);
    EXPECT_EQ(t["dCED"].get<double>(), 1e300);
    EXPECT_EQ(t["dAveSlope"].get<double>(), 5e-324);
}

// JSON has no NaN or infinity: such a value must still give a text that any
// parser accepts.
TEST(TourJsonRecords, NonFiniteValuesBecomeNull) {
    TTourInfo tour;
    tour.dAvePower = std::numeric_limits<double>::quiet_NaN();
    tour.dCED = std::numeric_limits<double>::infinity();
    THacBase hac(THacBase::Sets(1));
    hac[0].dSpeed = -std::numeric_limits<double>::infinity();
    const std::string text = WrittenJson(hac, tour);
    // The search is case-sensitive, which is why the keys "tourInfo" and "bikerInfo" do not count
    // as "inf". A new key containing one of these tokens would make the test fail.
    for (const char* bad : {"nan", "NaN", "inf", "Infinity"}) EXPECT_EQ(text.find(bad), std::string::npos) << bad;
    const ordered_json j = ordered_json::parse(text);
    EXPECT_TRUE(j["tourInfo"]["dAvePower"].is_null());
    EXPECT_TRUE(j["tourInfo"]["dCED"].is_null());
    EXPECT_TRUE(j["hacBase"][0]["dSpeed"].is_null());
}

// A marker section cut short: exit status 2, the reader's message, and the
// records as far as they were read.
TEST_F(TourJsonTest, ReaderErrorStillPrintsTheRecordsRead) {
    turgen::TurFileSpec tourFile = SmallTour();
    // SmallTour has one marker, so the reader runs out of input after the data block, when all
    // five samples are already in place.
    tourFile.MarkerCountLine = "4";  // more markers than the file holds
    const ordered_json j = Json({Write(tourFile, "cut.tur")}, CliExitReadError);
    EXPECT_EQ(j["error"], "Stream read error");
    EXPECT_EQ(j["tourInfo"]["TourName"], "Über den Paß");
    EXPECT_EQ(j["bikerInfo"]["LastName"], "Müller");
    ASSERT_EQ(j["hacBase"].size(), 5u);
    EXPECT_EQ(j["hacBase"][4]["Altitude"], 507);
    EXPECT_EQ(j["hacBase"][2]["HeartRate"], 200);
}

// A data block cut short is no readable tour: no records, the German line
// before the reader's message, on standard output and standard error.
TEST_F(TourJsonTest, AFileThatIsNoTourGivesNoRecords) {
    turgen::TurFileSpec tourFile = SmallTour();
    tourFile.DataCountLine = "8";  // three more than the file holds
    const std::string path = Write(tourFile, "block.tur");
    const std::string message = "Die Datei \"" + path +
                                "\" ist keine lesbare HAC-Tour und wurde nicht geladen:\n"
                                "Stream read error in \r\nExtractTURFile()";
    // Runs the command directly because standard error has to be checked as well as the JSON.
    const TCliRun run = RunCliCaptured({"json", path});
    EXPECT_EQ(run.Status, CliExitReadError);
    EXPECT_EQ(run.Err, message + "\n");
    const ordered_json j = ordered_json::parse(run.Out);
    // The object holds these two keys and nothing else: the record sections are left out, not
    // written empty.
    EXPECT_EQ(j, (ordered_json{{"file", path}, {"error", message}}));
}

// Unlike a file with a broken data block, a missing file still gives the record sections, with an
// empty hacBase and a tour that shows RecMode 4 where SmallTour gives 1.
TEST_F(TourJsonTest, MissingFileIsAReaderError) {
    const std::string path = (dir_ / "fehlt.tur").string();
    const ordered_json j = Json({path}, CliExitReadError);
    EXPECT_EQ(j["error"], "File \"" + path + "\" not found!\r\nFunction: ExtractTURFile()");
    EXPECT_EQ(j["hacBase"], ordered_json::array());
    EXPECT_EQ(j["tourInfo"]["RecMode"], 4);
}

// A file name that is not UTF-8 still gives valid JSON.
TEST_F(TourJsonTest, FileNameBytesAreMadeUtf8) {
    const std::string path = Write(SmallTour(), "Tour_\xF6.tur");
    const ordered_json j = Json({"--no-calculations", path});
    // The single byte F6 is shown as "ö", so the name in the output need not match the bytes of
    // the name on disk.
    EXPECT_EQ(j["file"], (dir_ / "Tour_ö.tur").string());
}

}  // namespace
