#include "windows/WindowCatalog.h"

#include <QAbstractButton>

#include "app/shell/MainActions.h"
#include "app/shell/WindowHost.h"
#include "race/widgets/AnimateForm.h"
#include "windows/DistributionForm/DistributionForms.h"
#include "windows/Donation/DonateForm.h"
#include "windows/Export/ExportCommand.h"
#include "windows/HeartRateZoneForm/HRRangesForm.h"
#include "windows/LeistungsGewichtForm/WKgForm.h"
#include "windows/OptionsForm/OptionsForm.h"
#include "windows/PowerCalcForm/PowerCalcForm.h"
#include "windows/PrintSetupForm/PrintSetupForm.h"
#include "windows/SortOrderForm/TURSortOrderForm.h"
#include "windows/StartWindow/StartScreenWindows.h"
#include "windows/TourDataForm/TourDataForm.h"
#include "windows/ZoomWindow/ZoomMainForm.h"

using shell::TCmd;

void RegisterWindows(shell::TWindowHost& Host, const TWindowOpeners& Openers) {
    const shell::TMainActions& actions = *Openers.Actions;
    // Created once and hidden; it shows itself while the view is zoomed in.
    new TfrmZoomMain(Host);

    // The tour data window of each comparison tour, opened by its "Info...".
    for (TSlotId slot : {TSlotId::Add1, TSlotId::Add2}) {
        QAbstractButton* info = Openers.InfoToggles[static_cast<size_t>(SlotIndex(slot))];
        Host.AddOpener(TfrmTourData::WindowId(slot), info, [&Host, slot, info](const shell::TWindowContext&) {
            return TfrmTourData::Open(Host, slot, info ? info->parentWidget() : nullptr);
        });
    }
    // The heart-rate zones and the power to weight.
    Host.AddCommand(TCmd::HRRanges, actions[TCmd::HRRanges],
                    [&Host](const shell::TWindowContext&) { return TfrmHRRanges::Open(Host); });
    Host.AddCommand(TCmd::WKg, actions[TCmd::WKg],
                    [&Host](const shell::TWindowContext&) { return TfrmWKg::Open(Host); });
    // The distributions of cadence, speed and temperature.
    Host.AddCommand(TCmd::Cadence, actions[TCmd::Cadence],
                    [&Host](const shell::TWindowContext&) { return TfrmCadence::Open(Host); });
    Host.AddCommand(TCmd::Speed, actions[TCmd::Speed],
                    [&Host](const shell::TWindowContext&) { return TfrmSpeed::Open(Host); });
    Host.AddCommand(TCmd::Temp, actions[TCmd::Temp],
                    [&Host](const shell::TWindowContext&) { return TfrmTemp::Open(Host); });
    // The race mode.
    Host.AddCommand(TCmd::Animation, actions[TCmd::Animation],
                    [&Host](const shell::TWindowContext&) { return TfrmAnimate::Open(Host); });
    Host.AddCommand(TCmd::PowerCalc, actions[TCmd::PowerCalc],
                    [&Host](const shell::TWindowContext&) { return TfrmPowerCalc::Open(Host); });
    Host.AddCommand(TCmd::Export, actions[TCmd::Export], [](const shell::TWindowContext& c) -> QWidget* {
        ExportReferenceTour(c);
        return nullptr;
    });

    // Created once and hidden; "Druckmenü..." shows it, its button and
    // "Drucken..." print.
    auto* printSetup = new TfrmPrintSetup(Host);
    Host.AddCommand(TCmd::PrintSetup, actions[TCmd::PrintSetup], [printSetup](const shell::TWindowContext&) {
        printSetup->show();
        return nullptr;
    });
    Host.AddCommand(TCmd::Print, actions[TCmd::Print], [printSetup, action = actions[TCmd::Print]](
                                                           const shell::TWindowContext&) {
        printSetup->Print(action);
        return nullptr;
    });
    printSetup->OnPrintRequest = [&Host] { Host.Open(shell::CommandWindowId(TCmd::Print)); };

    // The modal options dialog.
    Host.AddOpener(QStringLiteral("actOptions"), actions.actOptions, [](const shell::TWindowContext& c) {
        TfrmOptions::Execute(c);
        return nullptr;
    });

    // The sort-order window of each slot's file list; its command closes it again.
    for (int slot = 0; slot < 3; ++slot) {
        const TCmd cmd = std::array{TCmd::SortRef, TCmd::SortAdd1, TCmd::SortAdd2}[static_cast<size_t>(slot)];
        Host.AddCommand(cmd, actions[cmd], [&Host, slot, action = actions[cmd]](const shell::TWindowContext& c) {
            return TfrmTURSortOrder::Command(Host, slot, action);
        });
    }

    // "Info..." (the about box) and "Spenden".
    Host.AddCommand(TCmd::Info, actions[TCmd::Info], RunAboutBox);
    Host.AddCommand(TCmd::Donate, actions[TCmd::Donate],
                    [&Host](const shell::TWindowContext&) { return new TfrmDonate(Host); });
}
