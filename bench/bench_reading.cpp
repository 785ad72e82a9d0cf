// The whole reading chain: the file read plus all six calculations, on
// synthetic tours of growing length. Reports samples per second and the
// fitted complexity.
//
// Every read allocates fresh records. Where page faults are dear (virtual
// machines), glibc handing freed memory back to the system after each read
// can dominate the smallest and the largest tours; to measure the code alone:
//   GLIBC_TUNABLES=glibc.malloc.mmap_max=0:glibc.malloc.trim_threshold=4000000000 bench_reading
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "calc/ExtractTURFile.h"
#include "turgen/TurWriter.h"

namespace {

// Each tour is written once and removed at exit.
class TTourFiles {
public:
    ~TTourFiles() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // A tour of the given samples, recorded every interval seconds (the
    // power model's window spans more samples at a short interval); the
    // distances stay those of the 20-s tour, which does not matter here.
    const std::string& Get(int samples, int interval) {
        const std::string name = "tour_" + std::to_string(samples) + "_" + std::to_string(interval) + ".tur";
        auto it = files_.find(name);
        if (it != files_.end()) return it->second;
        std::filesystem::create_directories(dir_);
        const std::string path = (dir_ / name).string();
        turgen::TurFileSpec tour = turgen::MakeSyntheticTour(samples);
        for (size_t i = 0; i < tour.Records.size(); ++i) tour.Records[i].TimeSecs = static_cast<int32_t>(i) * interval;
        turgen::WriteTurFile(path, tour);
        return files_.emplace(name, path).first->second;
    }

private:
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("rovanta_bench_reading_" + std::to_string(getpid()));
    std::map<std::string, std::string> files_;
};

TTourFiles& TourFiles() {
    static TTourFiles files;
    return files;
}

void ReadTour(benchmark::State& state, bool noCalculations, int interval = 20) {
    const int samples = static_cast<int>(state.range(0));
    const std::string& path = TourFiles().Get(samples, interval);
    for (auto _ : state) {
        THacBase hac;
        TTourInfo tour;
        TBikerInfo biker;
        ExtractTURFile(path, hac, tour, biker, noCalculations, TCalcSettings{});
        benchmark::DoNotOptimize(hac.size());
        benchmark::DoNotOptimize(tour.dCED);
    }
    state.SetItemsProcessed(state.iterations() * samples);
    state.SetComplexityN(samples);
}

void BM_ReadAndCalculate(benchmark::State& state) { ReadTour(state, false); }
// The file read alone, to tell the reader's share from the calculations'.
void BM_ReadOnly(benchmark::State& state) { ReadTour(state, true); }
// A recording every second: the power model averages 61 speeds per sample.
void BM_ReadAndCalculateEverySecond(benchmark::State& state) { ReadTour(state, false, 1); }

}  // namespace

BENCHMARK(BM_ReadAndCalculate)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ReadOnly)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ReadAndCalculateEverySecond)->RangeMultiplier(10)->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
