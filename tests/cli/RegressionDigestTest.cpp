// The results of rovanta-cli on tours recorded at 20 s stay exactly what an
// earlier version printed. tests/fixtures/regression-20s-digests.txt holds the
// digests of that version's output for the varied tours of turgen, the demo
// tour and the shared recording; tools/regress/tur_digests.cpp says how it
// was made. Each tour is generated again from its seed and run here.
#include <fstream>
#include <sstream>

#include "CliTestSupport.h"
#include "regress/TourDigest.h"
#include "turgen/VariedTours.h"

namespace {

struct TDigests {
    std::string Json, Raw, Summary;
};

class RegressionDigestTest : public CliFileTest {
protected:
    TDigests Run(const std::string& path, const std::vector<std::string>& options) {
        auto args = [&](const char* command, bool raw) {
            std::vector<std::string> a{command};
            if (raw) a.push_back("--no-calculations");
            a.insert(a.end(), options.begin(), options.end());
            a.push_back(path);
            return a;
        };
        TDigests d;
        d.Json = regress::JsonDigest(RunCliCaptured(args("json", false)).Out, path);
        d.Raw = regress::JsonDigest(RunCliCaptured(args("json", true)).Out, path);
        const TCliRun summary = RunCliCaptured(args("summary", false));
        d.Summary = regress::SummaryDigest(summary.Status, summary.Out, summary.Err, path);
        return d;
    }
};

TEST_F(RegressionDigestTest, TwentySecondToursGiveTheResultsOfTheEarlierVersion) {
    std::ifstream fixture(ROVANTA_FIXTURES "/regression-20s-digests.txt");
    ASSERT_TRUE(fixture) << "fixture missing";
    const std::map<std::string, std::string> files = {
        {"demo", ROVANTA_SOURCE_DIR "/src/resources/demo/Alpenpass.tur"},
        {"recorded", ROVANTA_FIXTURES "/recorded-jogging-markers.tur"}};
    int tours = 0;
    std::string line;
    while (std::getline(fixture, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        TDigests expected;
        fields >> name >> expected.Json >> expected.Raw >> expected.Summary;
        TDigests actual;
        if (const auto file = files.find(name); file != files.end()) {
            actual = Run(file->second, {});
        } else {
            const turgen::VariedTour tour = turgen::MakeVariedTour(static_cast<unsigned>(std::stoul(name)));
            actual = Run(Write(tour.File), tour.Options);
        }
        EXPECT_EQ(actual.Json, expected.Json) << "json of " << name;
        EXPECT_EQ(actual.Raw, expected.Raw) << "json --no-calculations of " << name;
        EXPECT_EQ(actual.Summary, expected.Summary) << "summary of " << name;
        ++tours;
    }
    EXPECT_EQ(tours, 302);  // 300 generated tours, the demo tour and the recording
}

}  // namespace
