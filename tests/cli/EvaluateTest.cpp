// rovanta-cli evaluate: the summary page, climbs, stars and marker rows the
// window derives, checked against how the tours were made.
#include <cmath>
#include <cstdio>
#include <vector>

#include "CliTestSupport.h"
#include "turgen/KnownRide.h"

using nlohmann::ordered_json;

namespace {

const std::string DemoTour = std::string(ROVANTA_SOURCE_DIR) + "/src/resources/demo/Alpenpass.tur";

// Worked apart from the program, from the samples of "rovanta-cli json" and
// the 20-s power model for a total mass of MassKg: per set the lift over the
// three intervals from one set before to two after, and the mean of those
// four speeds against air and rolling resistance. Of each set the total
// power and the part that grows with each kilogram (lift and rolling).
struct TSetPower {
    double Total;
    double PerKilogram;
};
std::vector<TSetPower> PowersOfSamples(const ordered_json& tour, double massKg) {
    const ordered_json& sets = tour["hacBase"];
    const int n = static_cast<int>(sets.size());
    const auto altitude = [&](int i) { return sets[i]["Altitude"].get<double>(); };
    const auto speed = [&](int i) { return sets[i]["dSpeed"].get<double>(); };
    std::vector<TSetPower> powers(n);
    for (int i = 1; i <= n - 3; ++i) {
        const double v = (speed(i - 1) + speed(i) + speed(i + 1) + speed(i + 2)) / 4 / 3.6;
        const double perKilogram = (altitude(i + 2) - altitude(i - 1)) * 9.81 / 60 + v * 0.0051 * 9.81;
        powers[i] = {perKilogram * massKg + v * v * v * 0.2440125, perKilogram};
    }
    powers[0] = powers[1];
    powers[n - 2] = powers[n - 3];
    powers[n - 1] = powers[n - 2];
    return powers;
}

// The mean of the positive totals times the ride time, over the efficiency
// of 23 %, in kJ.
double CEDOfSamples(const ordered_json& tour, double massKg) {
    double sum = 0;
    int positive = 0;
    for (const TSetPower& p : PowersOfSamples(tour, massKg))
        if (p.Total > 0) sum += p.Total, ++positive;
    const double rideSeconds = std::round(tour["tourInfo"]["NetRideTime"].get<double>() * 86400);
    return sum / positive * rideSeconds / 0.23 / 1000;
}

}  // namespace

// The demo tour is made of a flat valley road, one pass road at 6 to 9 %
// from km 14 up 1115 m, the top, a descent and a rolling valley road of at
// most 2.6 %: it has exactly one climb, and that one is HC.
TEST(Evaluate, TheDemoTourHasOneHCClimbUpThePass) {
    const ordered_json e = Evaluate({DemoTour}, CliExitOk);
    const ordered_json tour = ordered_json::parse(RunCliCaptured({"json", DemoTour}).Out);
    ASSERT_TRUE(e["error"].is_null());
    ASSERT_EQ(e["climbs"].size(), 1u);
    const ordered_json& c = e["climbs"][0];
    EXPECT_EQ(c["code"], 4);
    EXPECT_EQ(c["category"], "HC");
    EXPECT_GE(c["startKm"].get<double>(), 14.0);
    EXPECT_LE(c["startKm"].get<double>(), 14.5);
    EXPECT_GE(c["endKm"].get<double>(), 28.2);  // the pass ("Passhöhe") lies at 28.24 km
    EXPECT_GT(c["heightGain"].get<double>(), 1000);
    EXPECT_GT(c["averageSlope"].get<double>(), 6);
    EXPECT_LT(c["averageSlope"].get<double>(), 9);

    // The climb lies on the samples: its numbers are those of the samples
    // at its indexes, read back to the same doubles.
    const ordered_json& sets = tour["hacBase"];
    const int start = c["startIndex"], end = c["endIndex"];
    EXPECT_EQ(c["startKm"].get<double>(), sets[start]["dDistance"].get<double>());
    EXPECT_EQ(c["endKm"].get<double>(), sets[end]["dDistance"].get<double>());
    EXPECT_EQ(c["startAltitude"].get<double>(), sets[start]["Altitude"].get<double>());
    EXPECT_EQ(c["endAltitude"].get<double>(), sets[end]["Altitude"].get<double>());
    EXPECT_EQ(c["length"].get<double>(), sets[end]["dDistance"].get<double>() - sets[start]["dDistance"].get<double>());
    // The slope curve: a run of untrusted slopes takes the slope between the
    // trusted data sets around it when they lie more than 100 m apart, else
    // it repeats the last trusted slope.
    const auto trusted = [&](int i) { return sets[i]["SlopeValid"].get<bool>(); };
    const auto at = [&](int i, const char* key) { return sets[i][key].get<double>(); };
    std::vector<double> curve;
    double last = at(0, "dSlope");
    int before = -1;
    for (int i = 0; i < static_cast<int>(sets.size()); ++i) {
        if (trusted(i)) {
            curve.push_back(last = at(i, "dSlope"));
            before = i;
            continue;
        }
        int after = i;
        while (after < static_cast<int>(sets.size()) && !trusted(after)) ++after;
        const double metres = after < static_cast<int>(sets.size()) && before >= 0
                                  ? (at(after, "dDistance") - at(before, "dDistance")) * 1000
                                  : 0;
        curve.push_back(metres > 100.000001 ? (at(after, "Altitude") - at(before, "Altitude")) / metres * 100 : last);
    }
    double sum = 0, steepest = 0;
    for (int i = start; i <= end; ++i) {
        sum += curve[static_cast<size_t>(i)];
        steepest = std::max(steepest, curve[static_cast<size_t>(i)]);
    }
    EXPECT_NEAR(c["averageSlope"].get<double>(), sum / (end - start + 1), 1e-12);
    EXPECT_EQ(c["maxSlope"].get<double>(), steepest);

    // The rider of the file weighs 74 + 10 kg; the stars rate the tour for
    // 75 + 10 kg. Worked from the samples: a mean positive power of
    // 179.44 W over 10321 s ride time, 179.44 * 10321 / 0.23 / 1000 = 8052 kJ
    // (7933 kJ at the rider's own 84 kg, the energy the page shows).
    ASSERT_EQ(tour["bikerInfo"]["BikerWeight"], 74);
    ASSERT_EQ(tour["tourInfo"]["NetRideTime"].get<double>() * 86400, 10321);
    EXPECT_NEAR(CEDOfSamples(tour, 84), tour["tourInfo"]["dCED"].get<double>(), 1e-6);  // the model as worked
    const double referenceCED = CEDOfSamples(tour, 85);
    EXPECT_NEAR(referenceCED, 8052.32, 0.005);
    EXPECT_NEAR(e["referenceCED"].get<double>(), referenceCED, 1e-6);
    // One star from 5000 kJ and one per further 2000 kJ, one more for HC:
    // 1 + (8052 - 5000) div 2000 + 1 = 3.
    EXPECT_EQ(e["stars"], 3);
}

TEST(Evaluate, TheDemoTourPageTextByText) {
    const ordered_json e = Evaluate({DemoTour}, CliExitOk);
    const ordered_json tour = ordered_json::parse(RunCliCaptured({"json", DemoTour}).Out)["tourInfo"];
    const ordered_json& s = e["summary"];
    EXPECT_EQ(s["title"], "Über den Alpenpass");
    EXPECT_EQ(s["date"], "Sa, 14.06.2025");  // 14 June 2025 was a Saturday
    EXPECT_EQ(s["start"], "Start: 08:42:00 h");
    EXPECT_EQ(s["distance"], GermanFixed(tour["dDistance"], 2) + " km");
    EXPECT_EQ(s["climbing"], GermanFixed(tour["dNetUphillAltDiff"], 0) + " hm");
    EXPECT_EQ(s["aveSpeed"], GermanFixed(tour["dAveSpeed"], 1) + " km/h");
    // A 12 min 40 s stop at the inn and four short stops of 40 to 100 s.
    EXPECT_EQ(s["pauseHint"], "insgesamt 1 Pause(n) und 4 Kurzstopp(s)");
    EXPECT_EQ(s["notes"],
              "Herrliches Wetter, oben am Pass etwas windig und frisch.\r\n"
              "Kette nach der Abfahrt geölt, Bremsen quietschen leicht.\r\n"
              "Nächstes Mal früher starten – im Tal wird es mittags heiß.\r\n");
    // The reference rider's 8052 kJ and three stars, worked out above.
    EXPECT_EQ(s["starsLine1"], "* * *");
    EXPECT_EQ(s["starsLine2"], "");
    EXPECT_EQ(s["categoryHint"], "für einen 85 kg schweren Referenzfahrer: CED = 8052 kJ");
    EXPECT_EQ(s["energy"], std::to_string(std::lround(tour["dCED"].get<double>())) + " kJ");
    const std::string temperature = s["temperature"];
    EXPECT_EQ(s["temperatureHint"].get<std::string>().rfind("durchschnittliche Temperatur: " + temperature + "\r\nMin.: ", 0),
              0u);

    // Start, the six markers of the ride, the finish.
    const ordered_json& rows = e["markerRows"];
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], "START: Bad Reichenhall~T00:00:00~D0,00~A470");
    const std::string rideTime = s["rideTime"].get<std::string>().substr(0, 8);
    const std::string finish = "ZIEL: Berchtesgaden~T" + rideTime + "~D" + GermanFixed(tour["dDistance"], 2) + "~A";
    EXPECT_EQ(rows[7].get<std::string>().rfind(finish, 0), 0u);
}

// One kilogram more or less on the whole demo tour at its 84 kg: the sets
// with positive power at 84 kg need, worked from the samples as above, on
// average 1.4607 W more per kg. The answer is that, both ways, though sets
// on gentle descents cross zero at 85 kg.
TEST(Evaluate, OneKilogramMoreOrLessOnTheDemoTour) {
    const ordered_json tour = ordered_json::parse(RunCliCaptured({"json", DemoTour}).Out);
    double sum = 0;
    int counted = 0;
    for (const TSetPower& p : PowersOfSamples(tour, 84))
        if (p.Total > 0) sum += p.PerKilogram, ++counted;
    const double perKilogram = sum / counted;
    EXPECT_NEAR(perKilogram, 1.4607, 0.00005);
    const struct {
        const char* Change;
        const char* Header;
        double Saved;
    } cases[] = {{"1", " erfordert", -perKilogram}, {"-1", " spart", perKilogram}};
    for (const auto& c : cases) {
        const ordered_json e = Evaluate({"--weight-change", c.Change, DemoTour}, CliExitOk);
        const ordered_json& weight = e["whatIf"]["weight"];
        EXPECT_EQ(weight["header"], c.Header) << c.Change;
        EXPECT_NEAR(weight["value"].get<double>(), c.Saved, 1e-9) << c.Change;
        EXPECT_EQ(weight["result"], "1,5 W") << c.Change;
    }
}

TEST(Evaluate, CalculationOptionsReachThePage) {
    // The 760 s at the inn are no pause when a pause must last 1000 s.
    const ordered_json e = Evaluate({"--min-pause-time", "1000", DemoTour}, CliExitOk);
    EXPECT_EQ(e["summary"]["pauseHint"], "insgesamt 0 Pause(n) und 5 Kurzstopp(s)");
}

class EvaluateFiles : public CliFileTest {};

TEST_F(EvaluateFiles, AJoggingRecordingIsRefusedLikeTheWindowRefusesIt) {
    const ordered_json e =
        Evaluate({std::string(ROVANTA_FIXTURES) + "/recorded-jogging-markers.tur"}, CliExitReadError);
    EXPECT_EQ(e["error"], "Es werden keine TUR-Dateien unterstützt, die im\"Jogging-Modus\" aufgezeichnet wurden!");
    EXPECT_TRUE(e["summary"].is_null());
    EXPECT_TRUE(e["stars"].is_null());
    EXPECT_EQ(e["climbs"], ordered_json::array());
    EXPECT_EQ(e["markerRows"], ordered_json::array());
}

// A fault behind the data block (here a weight of 0 kg) still shows what
// was read; a file that is no readable tour and a missing file show nothing.
TEST_F(EvaluateFiles, ReaderErrorsStillShowWhatWasReadAnUnreadableOrMissingFileNothing) {
    turgen::TurFileSpec damaged = SteadyTour(30, 30);
    damaged.TourName = "Halbe Tour";
    damaged.WeightLine = "0";
    const ordered_json e = Evaluate({Write(damaged)}, CliExitReadError);
    EXPECT_EQ(e["error"], "Weight of biker is zero!\r\nFunction: CalculatePowersAndCED() in \r\nExtractTURFile()");
    EXPECT_EQ(e["summary"]["title"], "Halbe Tour");
    EXPECT_EQ(e["stars"], 0);

    turgen::TurFileSpec noCount = SteadyTour(30, 30);
    noCount.DataCountLine = "viele";
    const std::string unreadable = Write(noCount, "keine.tur");
    const ordered_json refused = Evaluate({unreadable}, CliExitReadError);
    EXPECT_EQ(refused["error"], "Die Datei \"" + unreadable +
                                    "\" ist keine lesbare HAC-Tour und wurde nicht geladen:\n"
                                    "Invalid number of dataset lines\r\nFunction: ExtractTURFile()");
    EXPECT_TRUE(refused["summary"].is_null());
    EXPECT_TRUE(refused["stars"].is_null());
    EXPECT_EQ(refused["climbs"], ordered_json::array());

    const ordered_json missing = Evaluate({(dir_ / "nicht-da.tur").string()}, CliExitReadError);
    EXPECT_EQ(missing["error"].get<std::string>().rfind("File \"", 0), 0u);
    EXPECT_TRUE(missing["summary"].is_null());
}

// The known ride of turgen (KnownRide.h): an hour of riding and 11:40
// standing, whatever the interval; only an interval other than 20 s is named.
TEST_F(EvaluateFiles, ThePageNamesARecordingIntervalOtherThanTwentySeconds) {
    const struct {
        int Interval;
        const char* Named;
    } cases[] = {{5, "Aufzeichnungsintervall: 5 s"}, {20, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Interval);
        const ordered_json e = Evaluate({Write(turgen::MakeKnownRide(c.Interval))}, CliExitOk);
        EXPECT_EQ(e["summary"]["sampleInterval"], c.Named);
        EXPECT_EQ(e["summary"]["rideTime"].get<std::string>().substr(0, 8), "01:00:00");
        EXPECT_EQ(e["summary"]["aveSpeed"], "36,0 km/h");
    }
}

TEST(Evaluate, UsageErrors) {
    EXPECT_EQ(RunCliCaptured({"evaluate"}).Status, CliExitUsage);
    EXPECT_EQ(RunCliCaptured({"evaluate", "--gibt-es-nicht", DemoTour}).Status, CliExitUsage);
    EXPECT_NE(RunCliCaptured({"--help"}).Out.find("rovanta-cli evaluate"), std::string::npos);
}
