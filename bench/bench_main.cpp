// The main window with three 24-hour tours (4 320 data sets each): loading
// them through the slot operations (reading, calculations, every series of
// the four charts, command states) and replotting the whole window's charts.
//   QT_QPA_PLATFORM=offscreen bench_main
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <qcustomplot.h>

#include "app/MainForm.h"
#include "app/charts/widgets/MainCharts.h"
#include "turgen/TurWriter.h"

namespace {

constexpr int DaySamples = 24 * 3600 / 20;

QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_main";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Boxes and questions answer themselves; nothing may block a benchmark.
class TSilentBoxes : public IMessageSink {
public:
    void ShowMessage(TMessageKind, const QString&) override {}
    bool Confirm(const QString&) override { return true; }
    void SetStatusText(int, const QString&) override {}
};

struct TBenchWindow {
    QTemporaryDir Config, Tours;
    QString Files[3];
    TSilentBoxes Boxes;
    std::unique_ptr<TfrmMain> Window;

    TBenchWindow()
    {
        qputenv("ROVANTA_CONFIG_DIR", Config.path().toUtf8());
        for (int i = 0; i < 3; ++i) {
            turgen::TurFileSpec tourFile = turgen::MakeSyntheticTour(DaySamples, 11 + i);
            tourFile.TourName = "Tagestour " + std::to_string(i + 1);
            Files[i] = Tours.filePath(QStringLiteral("tag%1.tur").arg(i + 1));
            turgen::WriteTurFile(QFile::encodeName(Files[i]).toStdString(), tourFile);
        }
        Window = std::make_unique<TfrmMain>();
        Window->SetMessageBoxes(&Boxes);
        Window->resize(1280, 800);
        Window->show();
        Window->MyIdle();
        QApplication::processEvents();
    }
};

TBenchWindow& Bench()
{
    App();
    static TBenchWindow bench;
    return bench;
}

void LoadThree(TBenchWindow& b)
{
    TTourSlots& tours = b.Window->Slots();
    tours.DoLoadRefTUR(b.Files[0], false);
    tours.Ref().FileName = b.Files[0];
    tours.DoLoadAdd1TUR(b.Files[1]);
    tours.AssignAddFileName(TSlotId::Add1, b.Files[1]);
    tours.DoLoadAdd2TUR(b.Files[2]);
    tours.AssignAddFileName(TSlotId::Add2, b.Files[2]);
    b.Window->UpdateSystemState();
}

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Bench().Window.reset();
    benchmark::Shutdown();
    return 0;
}
