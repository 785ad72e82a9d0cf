// The race mode: the worker's CPU time while a race at factor 1 runs for
// 10 s (target under 1 % of one core), and with three 24-hour tours at
// factor 10 000 (a step every 2 ms) the steps reached per second (target
// 500), how often the window shows them and the main thread's longest
// stall meanwhile (target under 20 ms). Real time and the real clock: the
// figures are the point.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <sys/resource.h>

#include "MainWindowBench.h"
#include "app/shell/WindowHost.h"
#include "race/HACThreads.h"
#include "race/MainThreadPost.h"
#include "race/widgets/AnimateForm.h"
#include "race/widgets/TimeFactorEdit.h"

namespace {

double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for Ms. Watched: the longest gap between two turns
// of a 1-ms timer tells how long the main thread was held up at most (the
// timer's own millisecond included).
double RunEventLoop(int Ms, bool Watched) {
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QElapsedTimer since;
    since.start();
    qint64 longest = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, since.nsecsElapsed());
        since.restart();
    });
    if (Watched) tick.start(1);
    QTimer::singleShot(Ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    return longest / 1e6;
}

// The worker alone at factor 1: one step every 20 s, so for 10 s it should
// sleep; the process's CPU time over those 10 s (the main thread idles in
// its event loop) is an upper bound of the worker's.
void BM_RaceWorkerCpuAtFactor1(benchmark::State& state) {
    bench::App<QApplication>();
    bench::TBenchWindow& b = bench::Bench();
    bench::LoadThree(b);
    TAnimateParams p;
    p.LoadState = 30;
    p.TimeFactor = 1;
    for (int i = 0; i < 3; ++i) p.FileNames[static_cast<size_t>(i)] = QFile::encodeName(b.Files[i]).toStdString();
    p.Max = 1e6;
    for (auto _ : state) {
        std::unique_ptr<TAnimateThread> thread;
        int steps = 0;
        TMainThreadPost post([&] {
            if (thread) thread->DeliverPending();
        });
        thread = std::make_unique<TAnimateThread>(p, std::make_shared<TSteadyRaceClock>(), [&post] { post.Post(); });
        thread->OnStep = [&steps](const TAnimStep&) { ++steps; };
        const double cpu0 = ProcessCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        thread->Resume();
        RunEventLoop(10000, false);
        thread->Terminate();
        const double cpu = ProcessCpuSeconds() - cpu0;
        state.SetIterationTime(wall.nsecsElapsed() / 1e9);
        state.counters["cpu_percent_of_one_core"] = 100 * cpu / (wall.nsecsElapsed() / 1e9);
        state.counters["steps"] = steps;
    }
}
BENCHMARK(BM_RaceWorkerCpuAtFactor1)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The whole window at factor 10 000 on three 24-hour tours for 5 s.
void BM_RaceStepsAtFactor10000(benchmark::State& state) {
    bench::TBenchWindow& b = bench::Bench();
    bench::LoadThree(b);
    for (auto _ : state) {
        b.Window->Actions()[shell::TCmd::Animation]->trigger();
        QApplication::processEvents();
        auto* race = qobject_cast<TfrmAnimate*>(
            b.Window->Windows().WindowOf(shell::CommandWindowId(shell::TCmd::Animation)));
        if (!race) {
            state.SkipWithError("no race window");
            return;
        }
        race->TimeFactorEdit()->SetText(QStringLiteral("10000"));
        race->actStart->trigger();
        QElapsedTimer wall;
        wall.start();
        const double stall = RunEventLoop(5000, true);
        const double seconds = wall.nsecsElapsed() / 1e9;
        const int steps = race->StepsTaken();
        const int shown = race->DisplayUpdates();
        state.counters["step_count"] = race->Thread() ? race->Thread()->StepCount() : 0;
        race->close();
        QApplication::processEvents();
        state.SetIterationTime(seconds);
        state.counters["steps_per_s"] = steps / seconds;
        state.counters["shown_per_s"] = shown / seconds;
        state.counters["longest_stall_ms"] = stall;
    }
}
BENCHMARK(BM_RaceStepsAtFactor10000)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
