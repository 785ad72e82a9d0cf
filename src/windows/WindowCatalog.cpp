#include "windows/WindowCatalog.h"

#include "app/shell/MainActions.h"
#include "app/shell/WindowHost.h"
#include "windows/DistributionForm/DistributionForms.h"
#include "windows/ZoomWindow/ZoomMainForm.h"

void RegisterWindows(shell::TWindowHost& Host, const TWindowOpeners& Openers) {
    // Created once and hidden; it shows itself while the view is zoomed in.
    new TfrmZoomMain(Host);
    const shell::TMainActions& actions = *Openers.Actions;
    Host.AddCommand(shell::TCmd::Cadence, actions[shell::TCmd::Cadence],
                    [&Host](const shell::TWindowContext&) { return TfrmCadence::Open(Host); });
    Host.AddCommand(shell::TCmd::Speed, actions[shell::TCmd::Speed],
                    [&Host](const shell::TWindowContext&) { return TfrmSpeed::Open(Host); });
    Host.AddCommand(shell::TCmd::Temp, actions[shell::TCmd::Temp],
                    [&Host](const shell::TWindowContext&) { return TfrmTemp::Open(Host); });
}
