// Damaged and hostile TUR files: the reader raises its error and never
// crashes, hangs, exhausts memory or lets NaN or infinity into the records.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "TurTestSupport.h"

using turgen::TurFileSpec;
using turtest::ReadBytes;
using turtest::ReadSpec;
using turtest::Rec;
using turtest::TReadTour;

namespace {

// The header lines and the data block name the reader in their errors; the
// notice lines, the count of data sets and the marker section do not.
const std::string kReadError = "Stream read error in \r\nExtractTURFile()";
const std::string kPlainReadError = "Stream read error";

TurFileSpec SmallTour() {
    TurFileSpec tourFile;
    tourFile.Records = turtest::SteadyRide(5);
    tourFile.Notes = {"Notiz"};
    tourFile.Markers = {{29, "A"}, {65, "B"}};
    return tourFile;
}

}  // namespace

TEST(ReaderRobustness, DataCountBeyondTheFileReadsTheWholeRecordsThenFails) {
    // Two billion data sets would need 40 GB; the file holds three records.
    for (const char* count : {"2000000000", "2147483647", "4"}) {
        TurFileSpec tourFile;
        tourFile.Records = {Rec(0, 0, 100), Rec(20, 10, 101), Rec(40, 25, 102)};
        tourFile.DataCountLine = count;
        TReadTour t;
        EXPECT_EQ(ReadSpec(tourFile, t), kReadError) << count;
        ASSERT_EQ(t.HacBase.Length(), 3) << count;
        EXPECT_DOUBLE_EQ(t.HacBase[2].dDistance, 0.25);
        // 150 m in 20 s; the last set takes the speed of the one before it.
        EXPECT_NEAR(t.HacBase[1].dSpeed, 18, 1e-9);
        EXPECT_NEAR(t.HacBase[2].dSpeed, 18, 1e-9);
    }
}

TEST(ReaderRobustness, HugeNoticeAndMarkerCountsEndAtTheEndOfTheData) {
    {
        TurFileSpec tourFile = SmallTour();
        tourFile.NoticeCountLine = "2000000000";
        TReadTour t;
        EXPECT_EQ(ReadSpec(tourFile, t), kPlainReadError);
    }
    {
        TurFileSpec tourFile = SmallTour();
        tourFile.MarkerCountLine = "2147483647";
        TReadTour t;
        EXPECT_EQ(ReadSpec(tourFile, t), kPlainReadError);
        EXPECT_EQ(t.HacBase[1].MarkerText, "A");
        EXPECT_EQ(t.HacBase[3].MarkerText, "B");
    }
}

TEST(ReaderRobustness, MarkerTimesNearTheIntegerLimitAreBeyondTheTour) {
    TurFileSpec tourFile = SmallTour();
    tourFile.Markers = {{INT_MAX, "x"}, {INT_MAX - 9, "y"}, {INT_MAX - 10, "z"}, {29, "ok"}};
    TReadTour t;
    ASSERT_EQ(ReadSpec(tourFile, t), "");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t.HacBase[i].MarkerText, i == 1 ? "ok" : "") << i;
}

// Record values no ride can have are refused; what was read stays finite.
TEST(ReaderRobustness, ExtremeRecordValuesAreRefusedAndStayFinite) {
    TurFileSpec tourFile;
    tourFile.Records = {Rec(INT_MIN, INT_MIN, 100), Rec(INT_MAX, INT_MAX, 100), Rec(0, -5, 100),
                    Rec(20, INT_MAX, 100), Rec(40, INT_MIN, 100)};
    tourFile.Markers = {{10, "a"}, {30, "b"}, {70, "c"}, {79, "d"}};
    TReadTour t;
    const turtest::TReadOutcome outcome = turtest::ReadSpecOutcome(tourFile, t);
    EXPECT_TRUE(outcome.Refused);
    // The first step moves 10 m a second over the longest time step there
    // is (36 km/h); the next one goes back.
    EXPECT_EQ(outcome.Error, "Unplausibler Datensatz 3 von 5: Die Strecke nimmt ab (von 21474836,47 km auf -0,05 km).");
    // The time step from INT_MIN to INT_MAX is positive; 32 bits would wrap.
    EXPECT_DOUBLE_EQ(t.HacBase[1].dSpeed, (INT_MAX / 100.0 - INT_MIN / 100.0) / 4294967295.0 * 3600);
    EXPECT_EQ(t.HacBase[2].dSpeed, -1);
    EXPECT_TRUE(turtest::AllFinite(t));
}

TEST(ReaderRobustness, EveryTruncatedFileRaisesTheReadError) {
    const std::string full = turgen::BuildTurFile(SmallTour());
    // Index of the LF that ends a line (1-based); line 11 is the one notice
    // line, line 55 the count of the five data sets.
    auto lineEnd = [&](int line) {
        size_t pos = std::string::npos;
        for (int k = 0; k < line; ++k) pos = full.find('\n', pos + 1);
        return pos;
    };
    const size_t blockEnd = lineEnd(55) + 1 + 5 * 20;
    TReadTour t;
    ASSERT_EQ(ReadBytes(full, t), "");
    for (size_t len = 0; len < full.size(); ++len) {
        // The read fails in the first line whose LF is cut off.
        const bool named = len <= lineEnd(10) || (len > lineEnd(11) && len <= lineEnd(54)) ||
                           (len > lineEnd(55) && len < blockEnd);
        ASSERT_EQ(ReadBytes(full.substr(0, len), t), named ? kReadError : kPlainReadError) << "length " << len;
        ASSERT_TRUE(turtest::AllFinite(t));
    }
}

TEST(ReaderRobustness, RandomAndMutatedFilesNeverCrash) {
    std::mt19937 rng(20261215);
    const std::string valid = turgen::BuildTurFile(turgen::MakeSyntheticTour(60, 3));
    std::uniform_int_distribution<int> byte(0, 255);
    int read = 0, failed = 0;
    for (int round = 0; round < 600; ++round) {
        std::string data;
        if (round % 3 == 0) {  // pure noise, with LFs now and then
            data.resize(std::uniform_int_distribution<size_t>(0, 3000)(rng));
            for (char& c : data) c = static_cast<char>(byte(rng) < 40 ? '\n' : byte(rng));
        } else {  // a valid tour with a few bytes changed
            data = valid;
            const int flips = std::uniform_int_distribution<int>(1, 8)(rng);
            for (int k = 0; k < flips; ++k)
                data[std::uniform_int_distribution<size_t>(0, data.size() - 1)(rng)] = static_cast<char>(byte(rng));
        }
        for (bool noCalculations : {true, false}) {
            TReadTour t;
            (ReadBytes(data, t, noCalculations).empty() ? read : failed)++;
            ASSERT_TRUE(turtest::AllFinite(t)) << "round " << round;
        }
    }
    // Both outcomes occur, so both paths were exercised.
    EXPECT_GT(read, 0);
    EXPECT_GT(failed, 0);
}
