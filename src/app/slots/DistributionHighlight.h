#pragma once
// The race mode marks each rider's current value in the distribution: the
// point of that value stands out in a light colour until the rider's value
// changes; a reset gives every point its slot colour back.
#include <QColor>
#include <array>
#include <optional>

#include "app/slots/Distribution.h"

// Colours of the slots' distribution points, and of a marked point.
QColor DistSlotColour(int Slot);      // black, #FF8000, #0000FF
QColor DistHighlightColour(int Slot); // white, yellow, aqua

class TDistributionHighlight {
public:
    // The value as the window compares it: cadence as an integer, speed and
    // temperature rounded to one decimal.
    static double HighlightedValue(TDistKind Kind, double Value);

    // Marks Value in the slot's points when it differs from the slot's last
    // marked value and lies within their x range. True when it was marked.
    bool Highlight(TDistKind Kind, int Slot, double Value, const TDistPoints& Points);
    // Every point back in its slot colour; the last values are forgotten.
    void Reset();

    // Something was marked since the last reset (the cadence bars then
    // change their outlines).
    bool Active() const { return active_; }
    std::optional<double> Last(int Slot) const { return last_[static_cast<size_t>(Slot)]; }
    // The colour of the slot's point at X.
    QColor PointColour(int Slot, double X) const;

private:
    std::array<std::optional<double>, 3> last_{};
    bool active_ = false;
};
