#include "windows/WindowCatalog.h"

#include "app/shell/MainActions.h"
#include "app/shell/WindowHost.h"
#include "windows/Donation/DonateForm.h"
#include "windows/StartWindow/StartScreenWindows.h"
#include "windows/ZoomWindow/ZoomMainForm.h"

void RegisterWindows(shell::TWindowHost& Host, const TWindowOpeners& Openers) {
    // Created once and hidden; it shows itself while the view is zoomed in.
    new TfrmZoomMain(Host);
    Host.AddCommand(shell::TCmd::Info, (*Openers.Actions)[shell::TCmd::Info], RunAboutBox);
    Host.AddCommand(shell::TCmd::Donate, (*Openers.Actions)[shell::TCmd::Donate],
                    [&Host](const shell::TWindowContext&) { return new TfrmDonate(Host); });
}
