// TfrmMain: the extreme-value markers on the profile chart. A slot's markers
// show while the pointer rests on its statistics row (with "autom.
// min./max. Punkte") and stay while its "max" toggle is pressed.
#include <QAction>
#include <QToolButton>

#include "app/MainForm.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/shell/WhatIfStrip.h"

using shell::TCmd;

void TfrmMain::ConnectExtremeMarkers()
{
    connect(actions_[TCmd::AddMinMax], &QAction::triggered, this, [this](bool on) { ViewAddMinMaxExecute(on); });
    slots_->Events().OptionsChanged.Subscribe([this] { RefillExtremeMarkers(); });
}

TExtremeChoice TfrmMain::ExtremeChoice() const
{
    const TOptions& o = options_;
    return {o.ShowMaxHR,    o.ShowMaxPower,   o.ShowMaxSlope, o.ShowMaxHeight,
            o.ShowMaxSpeed, o.ShowMaxCadence, o.ShowMaxTemp,  o.ShowMinTemp};
}

void TfrmMain::ShowExtremeMarkers(TSlotId Slot)
{
    charts_->ShowExtremeMarkers(SlotIndex(Slot), slots_->Slot(Slot).HacBase, ExtremeChoice());
}

void TfrmMain::MaxToggleClicked(TSlotId Slot, bool Down)
{
    if (Down && SlotLoaded(slots_->LoadState, Slot))
        ShowExtremeMarkers(Slot);
    // A released toggle's markers go with the next move over the window.
    ApplyChartVisibility();
}

void TfrmMain::ExtremeMarkersHover(int Slot)
{
    const TSlotId id = kAllSlots[static_cast<size_t>(Slot)];
    if (slots_->LoadState < kLoadStateRef || !actions_[TCmd::AddMinMax]->isChecked())
        return;
    if (SlotLoaded(slots_->LoadState, id) && !IsMaxToggleDown(id))
        ShowExtremeMarkers(id);
}

void TfrmMain::ExtremeMarkersLeave()
{
    for (TSlotId id : kAllSlots)
        if (!IsMaxToggleDown(id))
            charts_->ClearExtremeMarkers(SlotIndex(id));
}

void TfrmMain::ViewAddMinMaxExecute(bool Checked)
{
    for (TSlotId id : kAllSlots) {
        if (Checked)
            ExtremeMarkersHover(SlotIndex(id));
        else
            MaxToggleClicked(id, IsMaxToggleDown(id));
    }
    UpdateSystemState();
}

void TfrmMain::RefillExtremeMarkers()
{
    const TChartSet& set = charts_->Series();
    for (TSlotId id : kAllSlots)
        if (SlotLoaded(slots_->LoadState, id) && set.Series(ctMain, sr::MarkerInfosOf(SlotIndex(id))).Active)
            ShowExtremeMarkers(id);
}
