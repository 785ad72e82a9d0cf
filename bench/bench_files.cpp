// How long the tour file list of a folder of 1 000 tours takes to build and
// to sort in each order: the window waits for it when a tour is loaded.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <QTemporaryDir>

#include "app/settings/ErrorLog.h"
#include "app/settings/TurFileList.h"
#include "turgen/TurWriter.h"

namespace {

constexpr int TourCount = 1000;
constexpr int SamplesPerTour = 720;  // four hours

struct TFolder {
    QTemporaryDir Dir;
    TErrorLog Log{Dir.filePath("bench.log")};
    TFolder() {
        for (int i = 0; i < TourCount; ++i) {
            turgen::TurFileSpec tourFile = turgen::MakeSyntheticTour(SamplesPerTour, static_cast<unsigned>(i + 1));
            tourFile.TourName = "Tour " + std::to_string((i * 7919) % TourCount);
            tourFile.StartDate = std::to_string(1 + i % 28) + "." + std::to_string(1 + i % 12) + "." +
                             std::to_string(2000 + i % 20);
            turgen::WriteTurFile(Dir.filePath(QString("tour%1.tur").arg(i, 4, 10, QChar('0'))).toStdString(), tourFile);
        }
    }
    QString AnyFile() const { return Dir.filePath("tour0000.tur"); }
};

TFolder& Folder() {
    static TFolder folder;
    return folder;
}

void BM_FillTURFileList(benchmark::State& state) {
    TFolder& f = Folder();
    QStringList list;
    for (auto _ : state) {
        FillTURFileList(&list, f.AnyFile(), f.Log);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["files"] = static_cast<double>(list.size());
}
BENCHMARK(BM_FillTURFileList)->Unit(benchmark::kMillisecond);

void BM_SortTURFileListBy(benchmark::State& state) {
    TFolder& f = Folder();
    QStringList filled;
    FillTURFileList(&filled, f.AnyFile(), f.Log);
    const auto order = static_cast<TTURSortOrder>(state.range(0));
    for (auto _ : state) {
        QStringList list = filled;
        SortTURFileListBy(order, &list, f.Log);
        benchmark::DoNotOptimize(list.size());
    }
}
// 0 tour date, 1 file date, 2 none, 3 tour name, 4 file name
BENCHMARK(BM_SortTURFileListBy)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
