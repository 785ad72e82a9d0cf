// The step after every redraw of the profile chart with three 24-hour tours
// loaded (4 320 data sets each, written as TUR files and read and cleaned by
// the reader): the statistics of the visible range of all three, then the
// three what-if answers of the reference. The whole tours are visible, the
// largest copies the step makes.
//   bench_statistics --benchmark_repetitions=9
// The reports' median is the figure to compare with the target of 3 ms.
#include <benchmark/benchmark.h>

#include "app/charts/ChartScaling.h"
#include "app/charts/SeriesBuilders.h"
#include "app/slots/VisibleStatistics.h"
#include "app/slots/WhatIfPanel.h"
#include "BenchSupport.h"

namespace {


struct TDayTours {
    std::array<TTourSlot, 3> Slots;
    TChartSet Series;
    TValueRange Km;
    TDayTours() {
        for (int s = 0; s < 3; ++s) {
            TTourSlot& slot = Slots[static_cast<size_t>(s)];
            bench::ReadDayTour(static_cast<unsigned>(1 + s), slot.HacBase, slot.TourInfo, slot.BikerInfo);
            if (s == 0)
                BuildRefSeries(Series, slot.HacBase, slot.TourInfo, slot.BikerInfo, {}, 190, 55, {});
            else
                BuildAddSeries(Series, s, slot.HacBase, slot.TourInfo, slot.BikerInfo, {}, 190, 55, {});
        }
        Km = *FullKmRange(Series);
    }
};

void BM_VisibleStatisticsOfThreeDayToursAndTheWhatIfAnswers(benchmark::State& state) {
    static TDayTours tours;
    TTourSlot& ref = tours.Slots[0];
    const uint8_t recMode = ref.TourInfo.RecMode;
    TWhatIfPanel whatIf;
    whatIf.WeightChange.SetValue(-5);
    whatIf.TimeChange.SetValue(-12);
    whatIf.MoreWatts.SetValue(20);
    for (auto _ : state) {
        for (int s = 0; s < 3; ++s) {
            const TSlotStatistics r = VisibleStatistics(tours.Slots[static_cast<size_t>(s)], s, ref, tours.Series,
                                                        tours.Km.Lower, tours.Km.Upper, recMode);
            if (!r.Ok) state.SkipWithError(r.Error.toStdString().c_str());
        }
        whatIf.WeightChangeChanged(ref);
        whatIf.TimeChangeChanged(ref, recMode, false);
        whatIf.MoreWattsChanged(ref, recMode);
        benchmark::DoNotOptimize(whatIf.Power.Value);
    }
    state.counters["dataSets"] = static_cast<double>(3 * ref.HacBase.size());
}
BENCHMARK(BM_VisibleStatisticsOfThreeDayToursAndTheWhatIfAnswers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
