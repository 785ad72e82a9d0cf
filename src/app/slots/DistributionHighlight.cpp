/*
 * Remembers one marked value per slot and derives point colours from it. Highlight rounds a new
 * value, compares it with the remembered one and stores it if it lies within the points;
 * PointColour then compares each point's X with the stored value. Reset clears the three values
 * and the active flag together.
 */
#include "app/slots/DistributionHighlight.h"

#include <algorithm>
#include <cmath>

#include "data/Numbers.h"

namespace {

// Bin values are whole rpm or tenths; closer than this they are the same bin.
constexpr double kSameBin = 1e-6;

bool SlotInRange(int Slot) { return Slot >= 0 && Slot < 3; }

}  // namespace

QColor DistSlotColour(int Slot) {
    static const QColor colours[3] = {QColor(0, 0, 0), QColor(0xFF, 0x80, 0x00), QColor(0x00, 0x00, 0xFF)};
    return colours[std::clamp(Slot, 0, 2)];
}

QColor DistHighlightColour(int Slot) {
    static const QColor colours[3] = {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0xFF, 0xFF)};
    return colours[std::clamp(Slot, 0, 2)];
}

// Rounding comes before any comparison, so 23.46 and 23.54 are both 23.5 and the second one marks
// nothing new.
double TDistributionHighlight::HighlightedValue(TDistKind Kind, double Value) {
    if (Kind == TDistKind::Cadence) return RoundHalfEven(Value);
    return RoundHalfEven(Value * 10) / 10;
}

bool TDistributionHighlight::Highlight(TDistKind Kind, int Slot, double Value, const TDistPoints& Points) {
    if (!SlotInRange(Slot) || Points.empty() || !IsFiniteNumber(Value)) return false;
    const double v = HighlightedValue(Kind, Value);
    std::optional<double>& last = last_[static_cast<size_t>(Slot)];
    if (last && std::fabs(*last - v) < kSameBin) return false;
    // The points needn't be sorted by X. The list isn't empty here, which the dereferencing below
    // relies on.
    const auto [lo, hi] = std::minmax_element(Points.begin(), Points.end(),
                                              [](const TDistPoint& a, const TDistPoint& b) { return a.X < b.X; });
    // Returns before anything is stored, so an earlier mark stays.
    if (v < lo->X - kSameBin || v > hi->X + kSameBin) return false;
    last = v;
    active_ = true;
    return true;
}

void TDistributionHighlight::Reset() {
    last_ = {};
    active_ = false;
}

QColor TDistributionHighlight::PointColour(int Slot, double X) const {
    if (!SlotInRange(Slot)) return DistSlotColour(0);
    const std::optional<double>& last = last_[static_cast<size_t>(Slot)];
    // Compared with a tolerance because both sides are computed tenths; a slot without a mark uses
    // its plain colour.
    return last && std::fabs(*last - X) < kSameBin ? DistHighlightColour(Slot) : DistSlotColour(Slot);
}
