// Printing the profile of a 24-hour reference tour (4 320 data sets) with
// both footer lines onto one landscape page of a PDF file, as "Drucken..."
// does after its dialog. Wanted: under 300 ms.
//   QT_QPA_PLATFORM=offscreen bench_printing
#include <benchmark/benchmark.h>

#include <QFileInfo>

#include "MainWindowBench.h"
#include "windows/PrintSetupForm/PrintSetupForm.h"

namespace {

using namespace bench;

// The dialog answered at once: a PDF file.
class TPdfSetup : public IPrinterSetup {
public:
    QString Path;
    bool Run(QPrinter& Printer, QWidget*) override {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(Path);
        return true;
    }
};

void BM_PrintDayTourToPdf(benchmark::State& state) {
    TBenchWindow& b = Bench();
    TTourSlots& tours = b.Window->Slots();
    tours.DoLoadRefTUR(b.Files[0], false);
    tours.Ref().FileName = b.Files[0];
    b.Window->UpdateSystemState();
    QApplication::processEvents();
    auto* setup = b.Window->findChild<TfrmPrintSetup*>();
    if (!setup) {
        state.SkipWithError("no print set-up window");
        return;
    }
    TPdfSetup pdf;
    pdf.Path = b.Tours.filePath(QStringLiteral("bench.pdf"));
    setup->Printing().SetPrinterSetup(&pdf);
    for (auto _ : state) setup->Print();
    setup->Printing().SetPrinterSetup(nullptr);
    if (tours.LoadState != 10 || QFileInfo(pdf.Path).size() == 0) state.SkipWithError("nothing printed");
    state.counters["pdf_kB"] = static_cast<double>(QFileInfo(pdf.Path).size()) / 1024.0;
}
BENCHMARK(BM_PrintDayTourToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
