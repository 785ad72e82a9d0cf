// The four main charts with three 24-hour tours (4 320 data sets each):
// building every series of the three slots, and replotting the charts
// offscreen (QCustomPlot's own replot time; median over the repetitions).
//   QT_QPA_PLATFORM=offscreen bench_charts
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <qcustomplot.h>

#include "../tests/charts/SampleTours.h"
#include "app/charts/widgets/MainCharts.h"
#include "BenchSupport.h"

namespace {

using namespace bench;


// Hand-built tours, or tours written as TUR files and read and cleaned by
// the reader.
struct TBenchTours {
    THacBase Tours[SlotCount];
    TTourInfo Info = charttest::TourInfo("Tagestour", "Start", "Ziel");
    TBikerInfo Biker = charttest::Biker();
    explicit TBenchTours(bool fromReader) {
        for (int i = 0; i < SlotCount; ++i) {
            if (!fromReader) {
                Tours[i] = charttest::SyntheticTour(DaySamples, i + 1, 0.8 + 0.2 * i);
                continue;
            }
            TTourInfo info;
            TBikerInfo biker;
            ReadDayTour(static_cast<unsigned>(i + 1), Tours[i], info, biker);
        }
    }
};

const TBenchTours& Tours(bool fromReader = false) {
    static const TBenchTours built(false), read(true);
    return fromReader ? read : built;
}

// All series of the four charts for the three slots, as data.
void BuildSeries(benchmark::State& state, bool fromReader) {
    const TBenchTours& t = Tours(fromReader);
    TChartSeriesOptions options;
    options.RefTrendLines = true;
    TChartSet set;
    for (auto _ : state) {
        BuildRefSeries(set, t.Tours[0], t.Info, t.Biker, options, 190, 55, {true, true});
        BuildAddSeries(set, SlotAdd1, t.Tours[1], t.Info, t.Biker, options, 185, 60, {true, true});
        BuildAddSeries(set, SlotAdd2, t.Tours[2], t.Info, t.Biker, options, 195, 50, {true, true});
        benchmark::DoNotOptimize(set.Charts[ctHR][0].Points.data());
    }
}
void BM_BuildSeriesOfThreeTours(benchmark::State& state) { BuildSeries(state, false); }
void BM_BuildSeriesOfThreeReaderTours(benchmark::State& state) { BuildSeries(state, true); }
BENCHMARK(BM_BuildSeriesOfThreeTours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSeriesOfThreeReaderTours)->Unit(benchmark::kMillisecond);

// The extreme-value markers of the three tours with every option, as a
// hover over the statistics rows makes them anew.
void BM_ExtremeMarkersOfThreeTours(benchmark::State& state) {
    const TBenchTours& t = Tours(true);
    TChartSeriesOptions options;
    TChartSet set;
    BuildRefSeries(set, t.Tours[0], t.Info, t.Biker, options, 190, 55, {true, true});
    BuildAddSeries(set, SlotAdd1, t.Tours[1], t.Info, t.Biker, options, 185, 60, {true, true});
    BuildAddSeries(set, SlotAdd2, t.Tours[2], t.Info, t.Biker, options, 195, 50, {true, true});
    for (auto _ : state) {
        for (int slot : {SlotRef, SlotAdd1, SlotAdd2}) {
            set.Series(ctMain, sr::MarkerInfosOf(slot)).Clear();
            FillExtremeMarkers(set, slot, t.Tours[slot], TExtremeChoice{});
        }
        benchmark::DoNotOptimize(set.Series(ctMain, sr::MarkerInfosRef).Points.data());
    }
}
BENCHMARK(BM_ExtremeMarkersOfThreeTours)->Unit(benchmark::kMicrosecond);

// The same through the widget: series, visibility, scaling, queued replot.
void BM_ShowThreeTours(benchmark::State& state) {
    App<QApplication>();
    const TBenchTours& t = Tours();
    TMainCharts charts;
    charts.resize(1280, 900);
    TChartVisibility v;
    v.HR = v.Power = v.Fitness = v.RefTrend = true;
    charts.ApplyVisibility(v);
    charts.SetHRChartWishes({true, true});
    charts.show();
    TChartSeriesOptions options;
    options.RefTrendLines = true;
    for (auto _ : state) {
        charts.ShowSlot(SlotRef, t.Tours[0], t.Info, t.Biker, options, 190, 55);
        charts.ShowSlot(SlotAdd1, t.Tours[1], t.Info, t.Biker, options, 185, 60);
        charts.ShowSlot(SlotAdd2, t.Tours[2], t.Info, t.Biker, options, 195, 50);
        charts.ResetZoom();
    }
}
BENCHMARK(BM_ShowThreeTours)->Unit(benchmark::kMillisecond);

// One replot of the four charts, whole tours or a zoomed km range; the
// iteration time is the sum of the four charts' replotTime().
void Replot(benchmark::State& state, bool zoomed, bool empty = false, bool fromReader = false) {
    App<QApplication>();
    const TBenchTours& t = Tours(fromReader);
    TMainCharts charts;
    charts.resize(1280, 900);
    TChartVisibility v;
    v.HR = v.Power = v.Fitness = v.RefTrend = true;
    charts.ApplyVisibility(v);
    charts.SetHRChartWishes({true, true});
    charts.show();
    QApplication::processEvents();
    TChartSeriesOptions options;
    options.RefTrendLines = true;
    if (!empty) {
        charts.ShowSlot(SlotRef, t.Tours[0], t.Info, t.Biker, options, 190, 55);
        charts.ShowSlot(SlotAdd1, t.Tours[1], t.Info, t.Biker, options, 185, 60);
        charts.ShowSlot(SlotAdd2, t.Tours[2], t.Info, t.Biker, options, 195, 50);
    }
    charts.ResetZoom();
    if (zoomed) charts.SetKmRange(100, 180);
    QApplication::processEvents();
    std::vector<double> times;
    std::vector<double> perChart[ChartCount];
    for (auto _ : state) {
        double ms = 0;
        for (TChartId c : {ctMain, ctHR, ctPower, ctFitness}) {
            charts.Chart(c)->replot(QCustomPlot::rpImmediateRefresh);
            ms += charts.Chart(c)->replotTime();
            perChart[c].push_back(charts.Chart(c)->replotTime());
        }
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["median_ms"] = Median(times);
    const char* names[ChartCount] = {"ctMain", "ctHR", "ctPower", "ctFitness"};
    for (int c = 0; c < ChartCount; ++c) state.counters[names[c]] = Median(perChart[c]);
    state.counters["km"] = charts.KmRange().Upper - charts.KmRange().Lower;
}
void BM_ReplotFourChartsWholeTours(benchmark::State& state) { Replot(state, false); }
void BM_ReplotFourChartsZoomed(benchmark::State& state) { Replot(state, true); }
// Axes, grids and titles alone, for comparison.
void BM_ReplotFourChartsEmpty(benchmark::State& state) { Replot(state, false, true); }
BENCHMARK(BM_ReplotFourChartsEmpty)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ReplotFourChartsWholeTours)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ReplotFourChartsZoomed)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
void BM_ReplotFourChartsReaderTours(benchmark::State& state) { Replot(state, false, false, true); }
BENCHMARK(BM_ReplotFourChartsReaderTours)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
