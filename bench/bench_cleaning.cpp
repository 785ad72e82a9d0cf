// Cost of cleaning a tour of many samples: the removal of zero-speed sets has
// to stay linear in the number of sets, however many stops and markers there are.
#include <benchmark/benchmark.h>

#include "calc/ConvertFuncs.h"

namespace {

// A ride with a stop of 1 to 20 sets after every 30 sets of riding and a
// marker on every 7th set, stops included.
THacBase StopAndGoTour(int n) {
    THacBase base;
    base.SetLength(n);
    double km = 0;
    for (int i = 0; i < n; ++i) {
        const bool stopped = i % 50 >= 30 && i % 50 < 30 + 1 + i / 50 % 20;
        base[i].dSpeed = stopped ? 0 : 25;
        if (!stopped) km += 25 / 3.6 * 20 / 1000;
        base[i].dDistance = km;
        base[i].Altitude = static_cast<int16_t>(200 + i % 300);
        if (i % 7 == 0) {
            base[i].MarkerText = "Marke";
            base[i].MarkerTime = i * 20 / 86400.0;
        }
    }
    return base;
}

void BM_DeleteZeroSpeeds(benchmark::State& state) {
    const THacBase tour = StopAndGoTour(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        THacBase base = tour.Copy();
        TTourInfo info;
        info.RecMode = 1;
        state.ResumeTiming();
        DeleteZeroSpeeds(base, info, 300);
        benchmark::DoNotOptimize(info.NetRideTime);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeleteZeroSpeeds)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity(benchmark::oN);

void BM_FilterInvalidHeartRates(benchmark::State& state) {
    THacBase tour = StopAndGoTour(static_cast<int>(state.range(0)));
    for (int i = 0; i < tour.Length(); ++i) tour[i].HeartRate = static_cast<int16_t>(i % 97 == 0 ? 0 : 120 + i % 13);
    TTourInfo info;
    info.RecMode = 1;
    for (auto _ : state) {
        FilterInvalidHeartRates(tour, info, 200, 70, 3, 3, 35);
        benchmark::DoNotOptimize(info.AveHeartRate);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FilterInvalidHeartRates)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
