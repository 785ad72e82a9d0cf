#include "windows/WindowCatalog.h"

#include "app/shell/MainActions.h"
#include "app/shell/WindowHost.h"
#include "windows/HeartRateZoneForm/HRRangesForm.h"
#include "windows/LeistungsGewichtForm/WKgForm.h"
#include "windows/ZoomWindow/ZoomMainForm.h"

void RegisterWindows(shell::TWindowHost& Host, const TWindowOpeners& Openers) {
    // Created once and hidden; it shows itself while the view is zoomed in.
    new TfrmZoomMain(Host);

    const shell::TMainActions& actions = *Openers.Actions;
    Host.AddCommand(shell::TCmd::HRRanges, actions[shell::TCmd::HRRanges],
                    [&Host](const shell::TWindowContext&) { return TfrmHRRanges::Open(Host); });
    Host.AddCommand(shell::TCmd::WKg, actions[shell::TCmd::WKg],
                    [&Host](const shell::TWindowContext&) { return TfrmWKg::Open(Host); });
}
