#pragma once
// What the heart-rate zone window computes and remembers for the three
// slots: the zones of each rider by the chosen formula, the distribution of
// the visible range, the pictures' texts and the slice colours, and the
// highlight of a rider's current heart rate during the race mode.
#include <array>
#include <optional>
#include <vector>

#include "app/slots/HRZoneDistribution.h"
#include "app/slots/HRZoneTexts.h"

struct THRZoneSlot {
    THacBase Samples;  // the visible range; shares the slot's copy
    TBikerInfo Biker;
    THRZones Zones = DefaultHRZones();
    THRZoneDistribution Distribution;
    std::vector<TZoneInfoText> Info;
    // The colour of each slice now, and as the last computation left it.
    std::vector<QColor> Colours;
    std::optional<std::vector<QColor>> Saved;
    int LastHighlighted = -1;
};

// The selector's index for a stored calculation type: the age formula for
// 1, the pulse formula for everything else.
uint8_t CalcTypeIndex(uint8_t HRZoneCalcType);

class THRZoneEvaluation {
public:
    THRZoneEvaluation();

    void SetOptions(const TOptions& Options) { options_ = Options; }
    const TOptions& Options() const { return options_; }
    // 0 pulse formula, 1 age formula.
    void SetCalcType(uint8_t CalcType) { calcType_ = CalcTypeIndex(CalcType); }
    uint8_t CalcType() const { return calcType_; }
    // The day the ages are counted to.
    void SetNow(TDateTime Now) { now_ = Now; }

    // A lower state drops the data of the slots it no longer counts.
    void SetLoadState(int LoadState);
    int LoadState() const { return loadState_; }
    // The visible-range samples and the rider of a slot (shared, not copied).
    void SetSlotData(int Slot, const THacBase& Visible, const TBikerInfo& Biker);

    // Every loaded slot; raises the range error of a zone limit beyond a byte.
    void Compute();
    void ComputeSlot(int Slot);

    // The slot's zones by the current options and formula.
    THRZones ZonesOf(int Slot) const;

    // Race mode: the slice of the zone of HeartRate is lightened, the
    // others get their computed colours back. Nothing happens for the heart
    // rate highlighted last or one without a zone. True when the colours
    // were set.
    bool Highlight(int Slot, int HeartRate);

    const THRZoneSlot& Slot(int Slot) const { return slots_[static_cast<size_t>(Slot)]; }

private:
    TOptions options_;
    uint8_t calcType_ = 0;
    TDateTime now_ = 0;
    int loadState_ = 0;
    std::array<THRZoneSlot, 3> slots_;
};
