#include "windows/WindowCatalog.h"

#include <QAbstractButton>

#include "app/shell/MainActions.h"
#include "app/shell/WindowHost.h"
#include "windows/Export/ExportCommand.h"
#include "windows/PowerCalcForm/PowerCalcForm.h"
#include "windows/TourDataForm/TourDataForm.h"
#include "windows/ZoomWindow/ZoomMainForm.h"

void RegisterWindows(shell::TWindowHost& Host, const TWindowOpeners& Openers) {
    // Created once and hidden; it shows itself while the view is zoomed in.
    new TfrmZoomMain(Host);
    for (TSlotId slot : {TSlotId::Add1, TSlotId::Add2}) {
        QAbstractButton* info = Openers.InfoToggles[static_cast<size_t>(SlotIndex(slot))];
        Host.AddOpener(TfrmTourData::WindowId(slot), info, [&Host, slot, info](const shell::TWindowContext&) {
            return TfrmTourData::Open(Host, slot, info ? info->parentWidget() : nullptr);
        });
    }
    if (!Openers.Actions) return;
    const shell::TMainActions& A = *Openers.Actions;
    Host.AddCommand(shell::TCmd::PowerCalc, A[shell::TCmd::PowerCalc],
                    [&Host](const shell::TWindowContext&) { return TfrmPowerCalc::Open(Host); });
    Host.AddCommand(shell::TCmd::Export, A[shell::TCmd::Export], [](const shell::TWindowContext& c) -> QWidget* {
        ExportReferenceTour(c);
        return nullptr;
    });
}
