// The main window with three 24-hour tours (4 320 data sets each): loading
// them through the slot operations (reading, calculations, every series of
// the four charts, command states) and replotting the whole window's charts.
//   QT_QPA_PLATFORM=offscreen bench_main
#include <benchmark/benchmark.h>

#include <qcustomplot.h>

#include "MainWindowBench.h"
#include "app/charts/widgets/MainCharts.h"

namespace {

using namespace bench;

// Reading and computing the three tours, building every series of the four
// charts and the command states: what a user waits for after "Öffnen".
void BM_LoadThreeDayTours(benchmark::State& state)
{
    TBenchWindow& b = Bench();
    for (auto _ : state) {
        LoadThree(b);
        benchmark::DoNotOptimize(b.Window->Slots().LoadState);
    }
    if (b.Window->Slots().LoadState != 30)
        state.SkipWithError("the three tours did not load");
    // What was loaded: samples per tour and points of all chart series.
    state.counters["samples"] = static_cast<double>(b.Window->Slots().Add2().HacBase.size());
    double points = 0;
    for (const auto& chart : b.Window->Charts()->Series().Charts)
        for (const TChartSeries& series : chart)
            points += static_cast<double>(series.Points.size());
    state.counters["points"] = points;
}
BENCHMARK(BM_LoadThreeDayTours)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ShowRefTour of a loaded 24-hour reference tour: every series of the four
// charts, the summary page with the 85 kg reference rider, the marker rows
// and the difficulty stars with their climb rating.
void BM_ShowRefTour(benchmark::State& state)
{
    TBenchWindow& b = Bench();
    TTourSlots& tours = b.Window->Slots();
    tours.DoLoadRefTUR(b.Files[0], false);
    b.Window->Actions()[shell::TCmd::Cat]->setChecked(true);
    for (auto _ : state) {
        tours.ShowRefTour();
        benchmark::DoNotOptimize(tours.LoadState);
    }
    if (tours.LoadState != 10)
        state.SkipWithError("the reference tour did not load");
}
BENCHMARK(BM_ShowRefTour)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A replot of the four charts with the three tours and all their curves.
void BM_ReplotFourCharts(benchmark::State& state)
{
    TBenchWindow& b = Bench();
    LoadThree(b);
    b.Window->Actions()[shell::TCmd::ShowHR]->setChecked(true);
    b.Window->Actions()[shell::TCmd::ShowPower]->setChecked(true);
    b.Window->Actions()[shell::TCmd::ShowFitness]->setChecked(true);
    QApplication::processEvents();
    for (auto _ : state) {
        for (TChartId id : {ctMain, ctHR, ctPower, ctFitness})
            b.Window->Charts()->Chart(id)->replot(QCustomPlot::rpImmediateRefresh);
    }
}
BENCHMARK(BM_ReplotFourCharts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunBenchmarks(argc, argv);
}
