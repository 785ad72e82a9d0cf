#include "windows/WindowCatalog.h"

#include "app/shell/MainActions.h"
#include "app/shell/WindowHost.h"
#include "windows/OptionsForm/OptionsForm.h"
#include "windows/ZoomWindow/ZoomMainForm.h"

using shell::TCmd;

void RegisterWindows(shell::TWindowHost& Host, const TWindowOpeners& Openers) {
    const shell::TMainActions& actions = *Openers.Actions;
    // Created once and hidden; it shows itself while the view is zoomed in.
    new TfrmZoomMain(Host);

    // The modal options dialog.
    Host.AddOpener(QStringLiteral("actOptions"), actions.actOptions, [](const shell::TWindowContext& c) {
        TfrmOptions::Execute(c);
        return nullptr;
    });
}
