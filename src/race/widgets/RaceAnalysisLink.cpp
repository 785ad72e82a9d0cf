/*
 * Passes the start, the steps and the stop of a race on to the analysis windows that are open. The
 * windows are looked up through the host at every event and no pointer is kept, so one opened or
 * closed during the race is taken into account at the next step.
 */
#include "race/widgets/RaceAnalysisLink.h"

#include "app/shell/WindowHost.h"
#include "windows/DistributionForm/DistributionForms.h"
#include "windows/HeartRateZoneForm/HRRangesForm.h"
#include "windows/LeistungsGewichtForm/WKgForm.h"

namespace {

template <class TForm>
TForm* Open(const shell::TWindowHost& Host, shell::TCmd Cmd) {
    // The cast gives null for a window of another class as well as for none, so callers test the
    // result before use.
    return qobject_cast<TForm*>(Host.WindowOf(shell::CommandWindowId(Cmd)));
}

// Slot 0 counts from load state 10, slot 1 from 20, slot 2 from 30; at 20 the first two riders are
// in the race.
bool InRace(int Slot, int LoadState) { return LoadState >= 10 + 10 * Slot; }

}  // namespace

void TRaceAnalysisLink::Started() const {
    if (auto* wkg = Open<TfrmWKg>(host_, shell::TCmd::WKg)) wkg->EnterRaceMode();
}

void TRaceAnalysisLink::Live(const std::array<TLiveValues, 3>& Values, int LoadState) const {
    auto* cadence = Open<TfrmCadence>(host_, shell::TCmd::Cadence);
    auto* speed = Open<TfrmSpeed>(host_, shell::TCmd::Speed);
    auto* temp = Open<TfrmTemp>(host_, shell::TCmd::Temp);
    auto* zones = Open<TfrmHRRanges>(host_, shell::TCmd::HRRanges);
    auto* wkg = Open<TfrmWKg>(host_, shell::TCmd::WKg);
    for (int slot = 0; slot < 3; ++slot) {
        if (!InRace(slot, LoadState)) continue;
        const TLiveValues& v = Values[static_cast<size_t>(slot)];
        if (cadence) cadence->HighlightValue(slot, v.Cadence);
        if (zones) zones->Highlight(slot, v.HeartRate);
        if (speed) speed->HighlightValue(slot, v.Speed);
        if (wkg && v.HasSample) wkg->RacePosition(slot, v.Km);
        // A sample that lacks a temperature leaves the last mark alone; with neither sample nor
        // temperature, -1 is passed.
        if (temp && (!v.HasSample || v.Temperature)) temp->HighlightValue(slot, v.Temperature.value_or(-1));
    }
}

void TRaceAnalysisLink::Stopped() const {
    for (shell::TCmd cmd : {shell::TCmd::Cadence, shell::TCmd::Speed, shell::TCmd::Temp})
        if (auto* window = Open<TfrmDistribution>(host_, cmd)) window->ResetHighlights();
    if (auto* wkg = Open<TfrmWKg>(host_, shell::TCmd::WKg)) wkg->LeaveRaceMode();
}
