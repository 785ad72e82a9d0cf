// rovanta-cli evaluate with a km range and the rider strip's settings: the
// statistics row of the range and the what-if answers the window shows.
#include "CliTestSupport.h"
#include "cli/CliOptions.h"

using nlohmann::ordered_json;

namespace {

const std::string DemoTour = std::string(ROVANTA_SOURCE_DIR) + "/src/resources/demo/Alpenpass.tur";

}  // namespace

// The range holds the data sets whose km lie within --from .. --to; the
// demo tour has no standstill inside 10 .. 25 km, so the copy keeps them all.
TEST(EvaluateSection, TheRangeIsTheDataSetsWithinItsKilometres) {
    const ordered_json sets = ordered_json::parse(RunCliCaptured({"json", DemoTour}).Out)["hacBase"];
    int first = -1, last = -1;
    for (int i = 0; i < static_cast<int>(sets.size()); ++i) {
        const double km = sets[i]["dDistance"];
        if (km >= 10 && first < 0) first = i;
        if (km <= 25) last = i;
    }
    const ordered_json s = Evaluate({"--from", "10", "--to=25,0", DemoTour})["section"];
    EXPECT_EQ(s["firstIndex"], first);
    EXPECT_EQ(s["lastIndex"], last);
    EXPECT_TRUE(s["error"].is_null());
    const double km = sets[last]["dDistance"].get<double>() - sets[first]["dDistance"].get<double>();
    EXPECT_NEAR(s["panels"]["distance"]["value"].get<double>(), km, 1e-9);
    EXPECT_EQ(s["panels"]["distance"]["text"], GermanFixed(km, 2) + " km");
    // 20 s for every interval but the last, which its own speed gives.
    EXPECT_NEAR(s["panels"]["rideTime"]["value"].get<double>(), (last - first - 1) * 20.0, 20.0);
    const double share = 100.0 * (last - first + 1) / sets.size();
    EXPECT_NEAR(s["share"]["value"].get<double>(), share, 1e-9);
    EXPECT_EQ(s["share"]["text"], GermanFixed(share, 0) + " %");
    EXPECT_EQ(s["panels"]["maxHeartRate"]["hint"],
              "Maximaler Puls bei Kilometer: " + GermanFixed(s["panels"]["maxHeartRate"]["km"], 2));

    // Without a range: the whole tour, as the unzoomed chart.
    const ordered_json whole = Evaluate({DemoTour});
    const ordered_json& w = whole["section"];
    EXPECT_EQ(w["firstIndex"], 0);
    EXPECT_EQ(w["lastIndex"], static_cast<int>(sets.size()) - 1);
    EXPECT_EQ(w["share"]["text"], "100 %");
    EXPECT_EQ(w["panels"]["distance"]["text"], whole["summary"]["distance"]);
    EXPECT_EQ(w["energy"]["text"], whole["summary"]["energy"]);
}

// A flat ride of 200 data sets 200 m apart at 36 km/h (10 m/s) by 75 kg +
// 10 kg: 244.0125 W against the air, 0.50031 W of rolling per kg.
class EvaluateWhatIf : public CliFileTest {
protected:
    std::string Flat() { return Write(SteadyTour(200, 36)); }
};

TEST_F(EvaluateWhatIf, TheRiderStripAsTheUserSetIt) {
    const ordered_json e = Evaluate({"--from", "2", "--to", "10", "--total-weight", "90", "--weight-change", "-5",
                                     "--time-change", "-59", "--more-watts", "20", Flat()});
    const ordered_json& s = e["section"];
    // 41 data sets, 8 km in 800 s.
    EXPECT_EQ(s["lastIndex"].get<int>() - s["firstIndex"].get<int>(), 40);
    EXPECT_EQ(s["panels"]["rideTime"]["text"], "00:13:20 h");
    EXPECT_EQ(s["panels"]["aveSpeed"]["text"], "36,0 km/h");
    // 90 kg: 244.0125 + 10 * 90 * 0.0051 * 9.81 = 289.0404 W.
    EXPECT_NEAR(s["panels"]["avePower"]["value"].get<double>(), 289.0404, 1e-9);
    EXPECT_EQ(s["panels"]["avePower"]["text"], "289 W");
    EXPECT_EQ(s["panels"]["aveHeartRate"]["text"], "140 bpm");
    const ordered_json& w = e["whatIf"];
    EXPECT_EQ(w["totalWeight"]["riderWeight"], 80);
    EXPECT_EQ(w["totalWeight"]["materialWeight"], 10);
    EXPECT_EQ(w["weight"]["header"], " spart");
    EXPECT_EQ(w["weight"]["result"], "2,5 W");
    EXPECT_NEAR(w["weight"]["value"].get<double>(), 5 * 10 * 0.0051 * 9.81, 1e-9);
    // The same work in 800 - 59 * 60 s is not possible: 13 min at most,
    // answered for the whole 13:20 min, which leaves no time: the power stays.
    EXPECT_EQ(w["time"]["change"], ordered_json({{"value", -13}, {"min", -13}, {"max", 13}}));
    EXPECT_EQ(w["time"]["status"], "Angabe für \"WhatIf\"-Zeit wird angepasst!");
    EXPECT_TRUE(w["time"]["statusReset"].get<bool>());
    EXPECT_EQ(w["time"]["header"], " erfordert");
    EXPECT_EQ(w["time"]["result"], "0,0 W");
    // 289.04 W for 800 s: 309.04 W need 748.25 s, 52 s less.
    EXPECT_EQ(w["power"]["header"], " spart");
    EXPECT_EQ(w["power"]["result"], "00:00:52 h");
}

TEST_F(EvaluateWhatIf, ARangeWithoutDataSetsShowsPlaceholders) {
    // Between the data sets at 2.0 and 2.2 km.
    const ordered_json e = Evaluate({"--from", "2.05", "--to", "2.15", "--weight-change", "3", Flat()});
    const ordered_json& s = e["section"];
    EXPECT_EQ(s["error"], "keinen Darstellungsbereich gefunden");
    EXPECT_EQ(s["firstIndex"], -1);
    EXPECT_EQ(s["panels"]["distance"], ordered_json({{"value", nullptr}, {"text", "---,-- km"}, {"hint", "Distanz"}}));
    EXPECT_EQ(s["panels"]["aveHeartRate"]["text"], "--- bpm");
    EXPECT_EQ(s["panels"]["maxSlope"]["text"], "--,- %");
    EXPECT_TRUE(s["energy"]["text"].is_null());
    EXPECT_EQ(e["whatIf"]["weight"]["result"], "--,- W");
    EXPECT_EQ(e["whatIf"]["power"]["result"], " --:--:-- h");
    EXPECT_TRUE(e["whatIf"]["weight"]["value"].is_null());
}

TEST_F(EvaluateWhatIf, ATotalWeightTheEditRefusesChangesNothing) {
    const std::string flat = Flat();
    for (const char* typed : {"300", "1"}) {
        const ordered_json w = Evaluate({"--total-weight", typed, flat})["whatIf"]["totalWeight"];
        EXPECT_EQ(w["riderWeight"], 75) << typed;
        EXPECT_EQ(w["status"], "") << typed;
    }
    const ordered_json w = Evaluate({"--total-weight", "neunzig", flat})["whatIf"]["totalWeight"];
    EXPECT_EQ(w["status"], "ungültiger Wert für Gesamtgewicht (?)");
    EXPECT_EQ(w["riderWeight"], 75);
}

TEST(EvaluateSection, OptionsAndTheirUsageErrors) {
    const TCliOptions o = ParseCliOptions({"evaluate", "--from=1,5", "--to", "3", "--time-change", "-7",
                                           "--total-weight", "82", "a.tur"});
    EXPECT_EQ(o.Evaluate.FromKm, 1.5);
    EXPECT_EQ(o.Evaluate.ToKm, 3.0);
    EXPECT_EQ(o.Evaluate.TimeChange, -7);
    EXPECT_EQ(o.Evaluate.TotalWeight, "82");
    const struct {
        std::vector<std::string> Args;
        std::string Reason;
    } cases[] = {
        {{"evaluate", "--from", "1", "a.tur"}, "--from und --to gehören zusammen"},
        {{"evaluate", "--from", "9", "--to", "3", "a.tur"}, "--from darf nicht hinter --to liegen"},
        {{"evaluate", "--from", "km5", "--to", "8", "a.tur"}, "Ungültiger Wert \"km5\" für --from"},
        {{"evaluate", "--weight-change", "51", "a.tur"}, "Ungültiger Wert \"51\" für --weight-change"},
        {{"evaluate", "--time-change", "60", "a.tur"}, "ganze Zahl von -59 bis 59"},
        {{"evaluate", "--more-watts", "-301", "a.tur"}, "ganze Zahl von -300 bis 300"},
        {{"json", "--from", "1", "--to", "2", "a.tur"}, "Die Option --from gilt nur für evaluate"},
        {{"summary", "--more-watts", "5", "a.tur"}, "Die Option --more-watts gilt nur für evaluate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        const TCliRun run = RunCliCaptured(c.Args);
        EXPECT_EQ(run.Status, CliExitUsage);
        EXPECT_NE(run.Err.find(c.Reason), std::string::npos) << run.Err;
    }
    EXPECT_NE(RunCliCaptured({"--help"}).Out.find("--more-watts W"), std::string::npos);
}
