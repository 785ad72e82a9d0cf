#pragma once
// The main window for the benchmarks: three 24-hour tours (4 320 data sets
// each) written as TUR files, and one window that loads them through the
// slot operations. Boxes and questions answer themselves.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/MainForm.h"
#include "BenchSupport.h"
#include "turgen/TurWriter.h"

namespace bench {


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

inline TBenchWindow& Bench()
{
    App<QApplication>();
    static TBenchWindow bench;
    return bench;
}

// The three tours into the three slots, as the load commands do it.
inline void LoadThree(TBenchWindow& b)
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

// The benchmarks' main: offscreen unless told otherwise; the window goes
// before the application does.
inline int RunBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Bench().Window.reset();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
