// The demo tour that the program opens without a file must read cleanly and
// show what it is meant to show: a long climb, a pause, short stops, markers.
#include "CliTestSupport.h"

using nlohmann::ordered_json;

TEST(DemoTour, ReadsWithoutErrorAndHasItsFeatures) {
    const std::string path = std::string(ROVANTA_SOURCE_DIR) + "/src/resources/demo/Alpenpass.tur";
    const TCliRun run = RunCliCaptured({"json", path});
    ASSERT_EQ(run.Status, CliExitOk) << run.Err;
    const ordered_json j = ordered_json::parse(run.Out);
    const ordered_json& t = j["tourInfo"];
    EXPECT_EQ(t["TourName"], "Über den Alpenpass");
    EXPECT_EQ(t["RecMode"], 1);
    EXPECT_EQ(t["PauseCount"], 1);
    EXPECT_GT(t["Pauses"][0]["Duration"].get<double>(), 600 / 86400.0);
    EXPECT_GE(t["StillStands"].size(), 3u);
    EXPECT_GT(t["dNetUphillAltDiff"].get<double>(), 1000);
    const double hours = (t["EndTime"].get<double>() - t["StartTime"].get<double>()) * 24;
    EXPECT_GE(hours, 3.0);
    EXPECT_LE(hours, 4.0);
    EXPECT_GT(t["AveHeartRate"].get<int>(), 100);
    EXPECT_GT(t["dAveTemperature"].get<double>(), 5);

    int markers = 0;
    double maxSpeed = 0;
    for (const ordered_json& s : j["hacBase"]) {
        markers += s["MarkerText"] != "";
        maxSpeed = std::max(maxSpeed, s["dSpeed"].get<double>());
    }
    EXPECT_GE(markers, 4);
    EXPECT_LE(markers, 6);
    EXPECT_GT(maxSpeed, 40);
    EXPECT_LT(maxSpeed, 65);
}
