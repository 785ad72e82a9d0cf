// The options reach the calculations: each changes what the reader derives.
#include "CliTestSupport.h"

using nlohmann::ordered_json;

namespace {

class CliCalculationOptions : public CliFileTest {
protected:
    // 60 samples at 36 km/h (200 m each) with a stop of 8 samples (160 s)
    // after sample 19, at km 3.8.
    std::string StopTour() { return Write(SteadyTour(60, 36, 20, 8)); }
};

TEST_F(CliCalculationOptions, MinPauseTimeSplitsPausesFromShortStops) {
    const std::string path = StopTour();
    const double stop = 160 / 86400.0;

    const ordered_json byDefault = Json({path})["tourInfo"];
    EXPECT_EQ(byDefault["PauseCount"], 0);
    EXPECT_EQ(byDefault["Pauses"], ordered_json::array());
    ASSERT_EQ(byDefault["StillStands"].size(), 1u);
    EXPECT_EQ(byDefault["StillStands"][0]["Number"], 1);
    EXPECT_DOUBLE_EQ(byDefault["StillStands"][0]["dDistance"].get<double>(), 4.0);  // the sample after the stop
    EXPECT_DOUBLE_EQ(byDefault["StillStands"][0]["Duration"].get<double>(), stop);

    // 100 s: the 6th zero-speed sample makes the stop a pause.
    const ordered_json shortPauses = Json({"--min-pause-time", "100", path})["tourInfo"];
    EXPECT_EQ(shortPauses["PauseCount"], 1);
    EXPECT_EQ(shortPauses["StillStands"], ordered_json::array());
    ASSERT_EQ(shortPauses["Pauses"].size(), 1u);
    EXPECT_DOUBLE_EQ(shortPauses["Pauses"][0]["dDistance"].get<double>(), 3.8);  // the sample before the stop
    EXPECT_DOUBLE_EQ(shortPauses["Pauses"][0]["Duration"].get<double>(), stop);
}

TEST_F(CliCalculationOptions, NoCalculationsLeavesTheSamplesRaw) {
    const std::string path = StopTour();
    const ordered_json raw = Json({"--no-calculations", path});
    ASSERT_EQ(raw["hacBase"].size(), 60u);
    for (int i = 20; i < 28; ++i) EXPECT_EQ(raw["hacBase"][i]["dSpeed"], 0) << i;
    EXPECT_DOUBLE_EQ(raw["hacBase"][28]["dSpeed"].get<double>(), 36);
    for (const ordered_json& s : raw["hacBase"]) {
        EXPECT_EQ(s["TempValid"], false);
        EXPECT_EQ(s["HRValid"], false);
        EXPECT_EQ(s["dPowerAir"], 0);
    }
    EXPECT_EQ(raw["tourInfo"]["StillStands"], ordered_json::array());
    EXPECT_EQ(raw["tourInfo"]["NetRideTime"], 0);

    const ordered_json calculated = Json({path});
    ASSERT_EQ(calculated["hacBase"].size(), 52u);  // the 8 zero-speed samples are gone
    for (const ordered_json& s : calculated["hacBase"]) EXPECT_NE(s["dSpeed"], 0);
    EXPECT_DOUBLE_EQ(calculated["tourInfo"]["dDistance"].get<double>(), 10.2);
    EXPECT_EQ(calculated["tourInfo"]["AveHeartRate"], 140);
    EXPECT_EQ(calculated["tourInfo"]["dAveTemperature"], 18);
}

// The heart-rate filter values are passed on: a limit below the constant
// 140 bpm of the tour rejects every sample.
TEST_F(CliCalculationOptions, HeartRateLimitsReachTheFilter) {
    const std::string path = StopTour();
    const struct {
        std::vector<std::string> Args;
        int AveHeartRate;
    } cases[] = {
        {{}, 140},
        {{"--upper-filter-limit", "139"}, 0},
        {{"--lower-filter-limit=141"}, 0},
        {{"--upper-filter-limit", "140", "--lower-filter-limit", "140"}, 140},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        std::vector<std::string> args = c.Args;
        args.push_back(path);
        const ordered_json j = Json(args);
        EXPECT_EQ(j["tourInfo"]["AveHeartRate"], c.AveHeartRate);
        for (const ordered_json& s : j["hacBase"]) EXPECT_EQ(s["HRValid"], c.AveHeartRate != 0);
    }
}

}  // namespace
