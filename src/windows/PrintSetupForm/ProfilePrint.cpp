/*
 * Runs one print of the profile chart in a single pass: ask for the printer, read the six figures,
 * force landscape, draw. The hint panel ends with one text after a cancelled dialog and another
 * after a finished print. The printer object is a member, so what the dialog set in it is there
 * again at the next call.
 */
#include "windows/PrintSetupForm/ProfilePrint.h"

#include <QPrintDialog>

#include "app/charts/PrintLayout.h"
#include "app/charts/widgets/ChartPrinter.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/shell/UnhandledError.h"
#include "app/shell/WindowHost.h"

namespace {
const QString kNotPrinted = QStringLiteral("Druck nicht ausgeführt");
const QString kPrinted = QStringLiteral("Tour wird gedruckt");
}  // namespace

bool TPlatformPrinterSetup::Run(QPrinter& Printer, QWidget* Parent) {
    QPrintDialog dialog(&Printer, Parent);
    return dialog.exec() == QDialog::Accepted;
}

TProfilePrint::TProfilePrint(const shell::TWindowContext& Context) : context_(Context) {}

void TProfilePrint::Execute(int ContentMode, int PrintResolution, const QObject* Sender) {
    const shell::TWindowContext& c = context_;
    c.ResetStatusBar();
    if (!setup_->Run(printer_, c.MainWindow)) {
        c.Messages->SetStatusText(StatusPanelHint, kNotPrinted);
        return;
    }
    const auto shown = [&c](TStatPanel panel) { return c.StatisticsText(0, panel); };
    const TPrintFigures figures{shown(spDist),   shown(spRideTime),   shown(spAveSpeed),
                                shown(spUphill), shown(spAveVUphill), shown(spAveSlope)};
    // Landscape whatever the dialog was set to.
    printer_.setPageOrientation(QPageLayout::Landscape);
    TMainCharts& charts = *c.Charts;
    // A failing print ends in a warning box instead of an exception to the caller. The early
    // return skips the success text, so the status bar does not claim a print that failed.
    try {
        PrintChart(*charts.Chart(ctMain), printer_, QStringLiteral("ctMain"),
                   PrintFooterLines(ContentMode, figures), PrintResolution);
    } catch (const std::exception& e) {
        c.Messages->ShowMessage(TMessageKind::Warning, shell::UnhandledErrorText(Sender, e));
        return;
    }
    charts.SetChartTitle(ctMain, charts.ChartTitle(ctMain).Text, true);
    c.Messages->SetStatusText(StatusPanelHint, kPrinted);
}
