// The mouse on the charts of the main window with three 24-hour tours (4 320
// data sets each), offscreen: one Ctrl + wheel step with everything that
// follows it (the replots of the four charts and the after-draw cascade with
// every view registered by then, also with the analysis windows open), and
// one mouse move with the crosshair or with the additional information
// window, repaint included. Each iteration is timed on its own; the counter
// median_ms is the median.
//   QT_QPA_PLATFORM=offscreen bench_interaction
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <qcustomplot.h>

#include "MainWindowBench.h"
#include "app/charts/widgets/ChartInteraction.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/shell/WindowHost.h"
#include "windows/ZoomWindow/ZoomMainForm.h"

namespace {

using namespace bench;

// The three tours loaded, all four charts shown with the mountain
// categories (every step of the cascade has work to do), on the chart page.
TBenchWindow& Loaded()
{
    TBenchWindow& b = Bench();
    static const bool once = [&b] {
        LoadThree(b);
        b.Window->Actions()[shell::TCmd::Cat]->setChecked(true);
        for (shell::TCmd c : {shell::TCmd::ShowHR, shell::TCmd::ShowPower, shell::TCmd::ShowFitness})
            if (!b.Window->Actions()[c]->isChecked())
                b.Window->Actions()[c]->trigger();
        b.Window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        b.Window->resize(1280, 900);
        QApplication::processEvents();
        b.Window->Charts()->ReplotNow();
        QApplication::processEvents();
        return true;
    }();
    (void)once;
    return b;
}

QCustomPlot* Plot(TChartId id) { return Bench().Window->Charts()->Chart(id); }

void Report(benchmark::State& state, const std::vector<double>& times)
{
    state.counters["median_ms"] = Median(times);
    state.counters["samples"] = static_cast<double>(Bench().Window->Slots().Add2().HacBase.size());
}

// One Ctrl + wheel step over the profile chart, until the cascade that
// follows the redraw has run; steps alternate in and out.
void WheelStep(benchmark::State& state, bool zoomed)
{
    TBenchWindow& b = Loaded();
    if (b.Window->Slots().LoadState != 30) {
        state.SkipWithError("the three tours did not load");
        return;
    }
    TMainCharts& charts = *b.Window->Charts();
    QCustomPlot* plot = Plot(ctMain);
    const QPointF at = plot->axisRect()->rect().center();
    std::vector<double> times;
    int direction = 120;
    for (auto _ : state) {
        // Every step starts from the same range (not timed).
        if (direction > 0) {
            const int runs = charts.Cascade().Runs();
            if (zoomed)
                charts.SetKmRange(200, 280);
            else
                charts.ResetZoom();
            for (int guard = 0; guard < 100 && charts.Cascade().Runs() == runs; ++guard)
                QApplication::processEvents();
            QApplication::processEvents();
        }
        QElapsedTimer clock;
        clock.start();
        const int runs = charts.Cascade().Runs();
        QWheelEvent e(at, plot->mapToGlobal(at), QPoint(), QPoint(0, direction), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot, &e);
        for (int guard = 0; guard < 100 && charts.Cascade().Runs() == runs; ++guard)
            QApplication::processEvents();
        QApplication::processEvents();  // the paint of what was replotted
        const double ms = clock.nsecsElapsed() / 1e6;
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
        direction = -direction;
    }
    Report(state, times);
    state.counters["km"] = charts.KmRange().Upper - charts.KmRange().Lower;
}
void BM_WheelZoomStepWholeTours(benchmark::State& state) { WheelStep(state, false); }
void BM_WheelZoomStepZoomed(benchmark::State& state) { WheelStep(state, true); }
BENCHMARK(BM_WheelZoomStepWholeTours)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_WheelZoomStepZoomed)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

void SendMove(QWidget* target, QPoint pos, Qt::MouseButtons held)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), QPointF(target->mapToGlobal(pos)), Qt::NoButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// Mouse moves back and forth over the profile chart, each with its repaint.
void Moves(benchmark::State& state, QCustomPlot* plot, Qt::MouseButtons held)
{
    const QPoint centre = plot->axisRect()->rect().center();
    std::vector<double> times;
    int step = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        SendMove(plot, centre + QPoint((step % 200) - 100, (step % 40) - 20), held);
        QApplication::processEvents();
        const double ms = clock.nsecsElapsed() / 1e6;
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
        ++step;
    }
    Report(state, times);
}

void BM_MouseMoveWithCrosshair(benchmark::State& state)
{
    TBenchWindow& b = Loaded();
    b.Window->Charts()->ResetZoom();
    QApplication::processEvents();
    QCustomPlot* plot = Plot(ctMain);
    const QPoint centre = plot->axisRect()->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(centre), QPointF(plot->mapToGlobal(centre)), Qt::LeftButton,
                      Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(plot, &press);
    if (!b.Window->Interaction()->Crosshair().Active)
        state.SkipWithError("the crosshair did not start");
    Moves(state, plot, Qt::LeftButton);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(centre), QPointF(plot->mapToGlobal(centre)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &release);
}
BENCHMARK(BM_MouseMoveWithCrosshair)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);

void BM_MouseMoveWithAdditionalInformation(benchmark::State& state)
{
    TBenchWindow& b = Loaded();
    b.Window->Charts()->ResetZoom();
    QAction* addInfo = b.Window->Actions()[shell::TCmd::AddInfo];
    if (!addInfo->isChecked())
        addInfo->trigger();
    QApplication::processEvents();
    Moves(state, Plot(ctMain), Qt::NoButton);
    addInfo->trigger();
}
BENCHMARK(BM_MouseMoveWithAdditionalInformation)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);

// One move of the zoom window's frame while it is dragged: the frame placed
// anew, the main charts' range set, their replot and the after-draw cascade
// (whose zoom-window step skips the redraw the frame caused). Moves go back
// and forth by 4 px.
void BM_ZoomFrameDragStep(benchmark::State& state)
{
    TBenchWindow& b = Loaded();
    TMainCharts& charts = *b.Window->Charts();
    auto* zoom = b.Window->findChild<TfrmZoomMain*>();
    if (!zoom || b.Window->Slots().LoadState != 30) {
        state.SkipWithError("no zoom window or tours");
        return;
    }
    charts.SetKmRange(200, 280);
    for (int guard = 0; guard < 100 && !zoom->isVisible(); ++guard)
        QApplication::processEvents();
    TZoomFrame* frame = zoom->Frame();
    const QPoint grip(4, 4);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(grip), QPointF(frame->mapToGlobal(grip)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &press);
    SendMove(frame, grip + QPoint(1, 0), Qt::LeftButton);  // takes hold
    std::vector<double> times;
    int dx = 4;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const int runs = charts.Cascade().Runs();
        SendMove(frame, grip + QPoint(dx, 0), Qt::LeftButton);
        for (int guard = 0; guard < 100 && charts.Cascade().Runs() == runs; ++guard)
            QApplication::processEvents();
        QApplication::processEvents();
        const double ms = clock.nsecsElapsed() / 1e6;
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
        dx = -dx;
    }
    Report(state, times);
}
BENCHMARK(BM_ZoomFrameDragStep)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);

// The wheel step again with the analysis windows of the "Auswertung" menu
// open: each recomputes from the visible-range copies in the cascade and
// repaints. The windows close again afterwards.
void BM_WheelZoomStepWithAnalysisWindows(benchmark::State& state)
{
    TBenchWindow& b = Loaded();
    const shell::TCmd windows[] = {shell::TCmd::HRRanges, shell::TCmd::Cadence, shell::TCmd::Speed,
                                   shell::TCmd::WKg, shell::TCmd::Temp};
    int open = 0;
    for (shell::TCmd c : windows) {
        b.Window->Actions()[c]->trigger();
        QApplication::processEvents();
        open += b.Window->Windows().IsOpen(c);
    }
    WheelStep(state, false);
    state.counters["windows"] = open;
    for (shell::TCmd c : windows)
        b.Window->Windows().Close(shell::CommandWindowId(c));
    for (shell::TCmd c : windows)
        b.Window->Actions()[c]->setChecked(false);
    QApplication::processEvents();
}
BENCHMARK(BM_WheelZoomStepWithAnalysisWindows)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunBenchmarks(argc, argv);
}
