#pragma once
// Everything the slot operations and the load commands do in the main window
// goes through this interface. The main window implements it; tests record
// the calls in order. Other windows follow the slots through TSessionEvents.
#include <QString>
#include <array>
#include <optional>

#include "app/settings/RiderNames.h"  // TRiderPulse
#include "app/slots/SessionEvents.h"
#include "app/slots/TourSlot.h"

// The options that steer the loads (section "APPLICATION").
struct TSlotLoadOptions {
    bool SynchronizeDialogs = true;
    bool UnzoomAfterLoad = true;
    bool AutoZoomWindow = true;
    TCalcSettings Calc;  // the tours are read with these
};

class ITourSlotView {
public:
    virtual ~ITourSlotView() = default;

    // --- options -----------------------------------------------------------
    virtual TSlotLoadOptions LoadOptions() const = 0;
    // Reads the options record anew from the INI file. The rider entries
    // follow the loaded tours and the tour just read into ReadSlot, which
    // LoadState does not count yet. May raise the range error of a one-byte key.
    virtual void RefreshOptions(TSlotId ReadSlot) = 0;

    // --- charts and pages --------------------------------------------------
    // Zoom all four charts to their full range.
    virtual void UnzoomAll() = 0;
    // Info text, every series of the four charts, the heart-rate chart's
    // title hidden, the profile chart's title text, the marker list.
    virtual void ClearAllViews() = 0;
    virtual void ClearMoveUndoList() = 0;
    // The three what-if questions to 0 (called while WhatIfUpdating is set).
    virtual void ResetWhatIfEdits() = 0;
    // A comparison slot's series in all four charts (profile, marker, slope,
    // extreme values, heart rate, power, effectiveness).
    virtual void ClearSlotSeries(TSlotId Slot) = 0;
    virtual void HideHeartRateTitle() = 0;
    // Reference: start row of the marker list, the series of the four charts,
    // the marker rows (from TTourSlots::RefMarkers) and the destination row.
    // Comparison: profile, marker, slope and effectiveness series with the
    // start and end markers, heart-rate and power series (plain or trend).
    virtual void BuildSlotSeries(TSlotId Slot, const TRiderPulse& Pulse) = 0;
    // First x of the slot's profile series; none when the series is empty.
    virtual std::optional<double> FirstProfileX(TSlotId Slot) const = 0;
    virtual void SetProfileTitle(const QString& Title) = 0;
    // Summary page of the reference tour.
    virtual void FillSummaryPage() = 0;
    // Difficulty stars (runs the climb search).
    virtual void ShowDifficultyStars() = 0;
    // Extreme-value markers of a slot when its "max" toggle is down.
    virtual bool IsMaxToggleDown(TSlotId Slot) const = 0;
    virtual void ShowExtremeMarkers(TSlotId Slot) = 0;

    // --- rider strip -------------------------------------------------------
    virtual void SetRiderName(TSlotId Slot, const QString& Name) = 0;
    // Total-weight spin edit (called while WhatIfUpdating is set).
    virtual void SetRiderWeight(TSlotId Slot, int TotalWeight) = 0;
    virtual void SetEnergyLabel(TSlotId Slot, const QString& Text, const QString& Hint) = 0;
    // The weight, time and watts change handlers, in this order.
    virtual void RunWhatIfHandlers() = 0;
    // The read-only file-name text of a comparison slot: one line and a hint.
    virtual void SetAddFileNameText(TSlotId Slot, const QString& Line, const QString& Hint) = 0;

    // --- shell -------------------------------------------------------------
    // Updates slRefFile and rebuilds the recent-file menu.
    virtual void RememberRefFile(const QString& FileName) = 0;
    virtual void UpdateSystemState() = 0;
    virtual void RepaintStatusBar() = 0;
    virtual void Repaint() = 0;
};
