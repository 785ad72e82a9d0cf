#pragma once
// Runs rovanta-cli in-process on TUR files written to a private temp folder.
#include <filesystem>
#include <unistd.h>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/CliMain.h"
#include "turgen/TurWriter.h"

struct TCliRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

inline TCliRun RunCliCaptured(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    TCliRun run;
    run.Status = RunCli(args, out, err);
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

class CliFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs of the same test from different builds apart.
        dir_ = std::filesystem::temp_directory_path() / (std::string("rovanta_cli_") + info->test_suite_name() + "_" +
                                                         info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const turgen::TurFileSpec& tourFile, const std::string& name = "tour.tur") {
        const std::string path = (dir_ / name).string();
        turgen::WriteTurFile(path, tourFile);
        return path;
    }

    // Runs "json" and parses what it printed.
    nlohmann::ordered_json Json(const std::vector<std::string>& args, int expectedStatus = 0) {
        std::vector<std::string> all{"json"};
        all.insert(all.end(), args.begin(), args.end());
        const TCliRun run = RunCliCaptured(all);
        EXPECT_EQ(run.Status, expectedStatus) << run.Err;
        return nlohmann::ordered_json::parse(run.Out);
    }

    std::filesystem::path dir_;
};

// The keys of a JSON object in their order.
inline std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// A tour ridden at a constant pace on the flat: 20 s samples, Speed km/h,
// with zero-speed samples from StopFrom for StopCount samples.
inline turgen::TurFileSpec SteadyTour(int samples, double speedKmh, int stopFrom = -1, int stopCount = 0) {
    turgen::TurFileSpec tourFile;
    double distance10m = 0;
    for (int i = 0; i < samples; ++i) {
        const bool stopped = i >= stopFrom && i < stopFrom + stopCount;
        if (i > 0 && !stopped) distance10m += speedKmh / 3.6 * 20 / 10;
        turgen::TurRecord r;
        r.TimeSecs = i * 20;
        r.Distance10m = static_cast<int32_t>(distance10m + 0.5);
        r.Altitude = 400;
        r.HeartRate = 140;
        r.Cadence = stopped ? 0 : 85;
        r.Temperature = 18;
        tourFile.Records.push_back(r);
    }
    return tourFile;
}
