#include "windows/WindowCatalog.h"

#include "app/shell/MainActions.h"
#include "app/shell/WindowHost.h"
#include "windows/ZoomWindow/ZoomMainForm.h"

void RegisterWindows(shell::TWindowHost& Host, const TWindowOpeners& Openers) {
    // Created once and hidden; it shows itself while the view is zoomed in.
    new TfrmZoomMain(Host);
    (void)Openers;
}
