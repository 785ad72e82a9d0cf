// Climbs and the summary page of a 24-hour tour (4 320 data sets written as
// a TUR file and read and cleaned by the reader): rating the climbs of the
// whole tour, drawing the category bar, computing the summary page.
//   QT_QPA_PLATFORM=offscreen bench_climbs --benchmark_repetitions=9
// The reports' medians are the figures to compare with the targets
// (climbs and bar under 1 ms each, the page well under 5 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <qcustomplot.h>

#include "app/charts/ChartScaling.h"
#include "app/charts/SeriesBuilders.h"
#include "app/charts/widgets/ClimbCategoryBar.h"
#include "app/slots/PageEvaluation.h"
#include "BenchSupport.h"

namespace {

using namespace bench;


struct TDayTour {
    THacBase HacBase;
    TTourInfo TourInfo;
    TBikerInfo BikerInfo;
    TChartSet Series;
    TValueRange Km;
    TDayTour() {
        ReadDayTour(1, HacBase, TourInfo, BikerInfo);
        BuildRefSeries(Series, HacBase, TourInfo, BikerInfo, TChartSeriesOptions{}, 190, 55, THRChartWishes{});
        Km = *FullKmRange(Series);
    }
    const TChartSeries& Profile() const { return Series.Series(ctMain, sr::Profile); }
    const TChartSeries& Slope() const { return Series.Series(ctMain, sr::SlopeRef); }
};

const TDayTour& Tour() {
    static const TDayTour tour;
    return tour;
}

void BM_RateClimbsOfADayTour(benchmark::State& state) {
    const TDayTour& t = Tour();
    size_t climbs = 0;
    for (auto _ : state) {
        const std::vector<TClimb> list = RateClimbsInView(t.Profile(), t.Slope(), t.Km.Lower, t.Km.Upper);
        climbs = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["climbs"] = static_cast<double>(climbs);
}
BENCHMARK(BM_RateClimbsOfADayTour)->Unit(benchmark::kMicrosecond);

// Repainting the bar's own layer with the climbs of the whole tour, the
// way a new climb list reaches the screen.
void BM_DrawCategoryBar(benchmark::State& state) {
    App<QApplication>();
    const TDayTour& t = Tour();
    QCustomPlot plot;
    plot.resize(1280, 400);
    QCPGraph* profile = plot.addGraph();
    for (const TSeriesPoint& p : t.Profile().Points) profile->addData(p.X, p.Y);
    plot.xAxis->setRange(t.Km.Lower, t.Km.Upper);
    plot.yAxis->rescale();
    plot.show();
    auto* bar = new TClimbCategoryBar(&plot);
    bar->SetShown(true);
    plot.replot();
    bar->SetClimbs(RateClimbsInView(t.Profile(), t.Slope(), t.Km.Lower, t.Km.Upper), t.Profile());
    plot.replot();
    QCPLayer* layer = plot.layer(QStringLiteral("climbbar"));
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        layer->replot();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.counters["climbs"] = static_cast<double>(bar->Climbs().size());
}
BENCHMARK(BM_DrawCategoryBar)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every text of the page, the reference rider's energy (the power model on
// copies), the climbs with the stars and the marker rows.
void BM_SummaryPageOfADayTour(benchmark::State& state) {
    const TDayTour& t = Tour();
    for (auto _ : state) {
        const TPageEvaluation e = EvaluateSummaryPage(t.HacBase, t.TourInfo, t.BikerInfo, t.Profile(), t.Slope(),
                                                      t.Km.Lower, t.Km.Upper);
        benchmark::DoNotOptimize(e.Stars.Stars);
    }
}
BENCHMARK(BM_SummaryPageOfADayTour)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
