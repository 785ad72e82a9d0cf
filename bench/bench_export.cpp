// Export of a 24-hour tour (TCX with the record times read from the file
// again, and CSV) at 20 s and at 1 s, and the season table over 1000 tours
// of three hours each, read and evaluated as rovanta-cli season does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <unistd.h>
#include <variant>

#include "BenchSupport.h"
#include "app/export/Season.h"
#include "app/export/TourExport.h"

namespace {

namespace fs = std::filesystem;

// Files written once per run and removed at exit.
class TBenchFolder {
public:
    TBenchFolder() { fs::create_directories(dir_); }
    ~TBenchFolder() {
        std::error_code ec;
        // The overload with an error code doesn't throw, so a file that can't be deleted doesn't
        // end the program from within a destructor.
        fs::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Root() const { return dir_.string(); }

private:
    // The process id keeps two runs at the same time from writing into, or deleting, each other's
    // folder.
    fs::path dir_ = fs::temp_directory_path() / ("rovanta_bench_export_" + std::to_string(getpid()));
};

TBenchFolder& Folder() {
    // Built on the first call and destroyed at program exit, so the paths handed out stay usable
    // for the whole run.
    static TBenchFolder folder;
    return folder;
}

// A 24-hour tour recorded every Interval seconds, written and read once.
struct TDayTour {
    std::string Path;
    THacBase HacBase;
    TTourInfo TourInfo;
    TBikerInfo BikerInfo;
    // The path is kept because ExportTour gets it along with the data; the file has to outlive the
    // constructor.
    explicit TDayTour(int interval) : Path(Folder().Path("day_" + std::to_string(interval) + ".tur")) {
        turgen::TurFileSpec tourFile = turgen::MakeSyntheticTour(24 * 3600 / interval);
        for (size_t i = 0; i < tourFile.Records.size(); ++i) {
            tourFile.Records[i].TimeSecs = static_cast<int32_t>(i) * interval;
            // Scales each distance from 20 s steps to the interval: at 1 s a value of 4000 becomes
            // 200, at 20 s it stays. Multiplying first matters, as interval / 20 alone would be 0
            // in integers at 1 s.
            tourFile.Records[i].Distance10m = tourFile.Records[i].Distance10m * interval / 20;
        }
        turgen::WriteTurFile(Path, tourFile);
        ExtractTURFile(Path, HacBase, TourInfo, BikerInfo, false, TCalcSettings{});
    }
};

void Export(benchmark::State& state, int interval, TExportFormat format) {
    // One tour per interval, kept between calls: the library may call a benchmark repeatedly to
    // settle its iteration count, and both 20 s benchmarks share one entry. Building happens
    // before the timed loop.
    static std::map<int, std::unique_ptr<TDayTour>> tours;
    auto& tour = tours[interval];
    if (!tour) tour = std::make_unique<TDayTour>(interval);
    for (auto _ : state) {
        const auto bytes = ExportTour(tour->HacBase, tour->TourInfo, tour->Path, format);
        if (!std::holds_alternative<QByteArray>(bytes)) state.SkipWithError("export failed");
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["sets"] = static_cast<double>(tour->HacBase.size());
}

void BM_ExportDayTcx20s(benchmark::State& state) { Export(state, 20, TExportFormat::Tcx); }
void BM_ExportDayCsv20s(benchmark::State& state) { Export(state, 20, TExportFormat::Csv); }
void BM_ExportDayTcx1s(benchmark::State& state) { Export(state, 1, TExportFormat::Tcx); }
BENCHMARK(BM_ExportDayTcx20s)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportDayCsv20s)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportDayTcx1s)->Unit(benchmark::kMillisecond);

void BM_Season1000Tours(benchmark::State& state) {
    // Written once, outside the timing: 540 samples per tour, with seeds 1 to 1000.
    static const std::vector<std::string> files = [] {
        const std::string folder = Folder().Path("season");
        fs::create_directories(folder);
        for (unsigned i = 0; i < 1000; ++i)
            turgen::WriteTurFile(folder + "/tour" + std::to_string(i) + ".tur",
                                 turgen::MakeSyntheticTour(3 * 3600 / 20, i + 1));
        return SeasonFiles({folder});
    }();
    for (auto _ : state) {
        const TSeason season = ReadSeason(files, TCalcSettings{});
        // A file that could not be read counts too, so 990 tours and 10 failures pass; only a
        // total other than 1000 is reported.
        if (season.Tours.size() + season.Failures.size() != 1000) state.SkipWithError("tours missing");
        benchmark::DoNotOptimize(season);
    }
}
// A fixed count replaces the library's own search for one.
BENCHMARK(BM_Season1000Tours)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
