/*
 * Relates power to weight for three slots and turns the result into texts, gauge positions and
 * scale marks. SetLoadState and SetSlotData supply the data, Compute derives the averages from it,
 * and RacePosition replaces a slot's text by the value at the position reached. During race mode
 * the average's text waits in SavedText until LeaveRaceMode puts it back.
 */
#include "app/slots/PowerToWeight.h"

#include <algorithm>
#include <cmath>

#include "app/charts/ChartSeries.h"
#include "app/common/DisplayText.h"
#include "data/Numbers.h"

int WKgWeight(const TBikerInfo& Biker, uint8_t RelatedTo) {
    // The sum is formed as int before the cap, so 200 + 80 gives 255 and does not wrap around.
    const int weight = Biker.BikerWeight + (RelatedTo == 0 ? 0 : Biker.MaterialWeight);
    return std::min(weight, 255);
}

double WKgValue(double Power, int Weight) { return Weight == 0 ? 0 : Power / Weight; }

int WKgGaugeMax(uint8_t MaxAxisValue) { return 100 * MaxAxisValue; }

int WKgGaugePosition(double Value) {
    if (!std::isfinite(Value)) return 10;
    // Limited before the cast, because converting a double beyond the range of int is undefined. A
    // value of 3.456 gives 346 + 10 = 356; a non-finite one gets 10, the position of zero.
    const double hundredfold = std::clamp(Value * 100, -1e9, 1e9);
    return static_cast<int>(RoundHalfEven(hundredfold)) + 10;
}

QString WKgValueText(double Value, const QLocale& Locale) { return FixedText(Value, 1, Locale); }

QString WKgRiderName(const TBikerInfo& Biker) {
    const QString last = TourText(Biker.LastName), first = TourText(Biker.FirstName);
    if (last.trimmed().isEmpty() && first.trimmed().isEmpty()) return QStringLiteral("<n.a.>");
    return last + QLatin1Char(' ') + first;
}

QString WKgPowerLabel(double AvePower, const QLocale& Locale) {
    return QStringLiteral("-P: ") + FixedText(AvePower, 0, Locale) + QStringLiteral(" W");
}

std::vector<TWKgScaleMark> WKgScaleMarks(int Width, int MaxAxisValue) {
    std::vector<TWKgScaleMark> marks;
    if (MaxAxisValue <= 0) return marks;
    // Whole pixels only: a width of 400 with a maximum of 7 gives steps of 57, so the last mark
    // lies at 399.
    const int step = Width / MaxAxisValue;
    for (int i = 0; i <= MaxAxisValue; ++i) {
        const QString cls = i == 3 ? QStringLiteral("Hobby") : i == 6 ? QStringLiteral("Profi") : QString();
        marks.push_back({i * step, 6, QString::number(i), cls});
        if (i < MaxAxisValue) marks.push_back({i * step + step / 2, 4, QString(), QString()});
    }
    return marks;
}

double WKgAtPosition(const THacBase& Samples, double Km, int Weight) {
    const int i = FindIndexByDistance(Samples, Km);
    if (i < 0) return 0;
    // The window shrinks evenly on both sides near the ends, which keeps it centred: index 2 gives
    // e = 2 and the mean of samples 0 to 4.
    const int e = std::min({i, Samples.High() - i, 5});
    double power = 0;
    for (int j = i - e; j <= i + e; ++j) power += Pges(Samples[static_cast<size_t>(j)]);
    return WKgValue(power / (2 * e + 1), Weight);
}

int WKgRaceBarLength(double Value, int Width, int MaxAxisValue) {
    if (MaxAxisValue <= 0 || !std::isfinite(Value)) return 0;
    const double length = std::clamp(Value * Width / MaxAxisValue, -1e9, 1e9);
    return std::clamp(static_cast<int>(RoundHalfEven(length)), 0, Width);
}

void TWKgEvaluation::SetLoadState(int LoadState) {
    // Only a slot that was loaded and no longer is gets reset, texts and race state included.
    for (int s = 0; s < 3; ++s)
        if (SlotLoaded(loadState_, s) && !SlotLoaded(LoadState, s)) slots_[static_cast<size_t>(s)] = TWKgSlot{};
    loadState_ = LoadState;
}

void TWKgEvaluation::SetSlotData(int Slot, const THacBase& Visible, const TTourInfo& Tour, const TBikerInfo& Biker) {
    TWKgSlot& s = slots_[static_cast<size_t>(Slot)];
    s.Samples = Visible.Share();
    s.Tour = Tour;
    s.Biker = Biker;
}

void TWKgEvaluation::Compute() {
    for (int i = 0; i < 3; ++i) {
        if (!SlotLoaded(loadState_, i)) continue;
        TWKgSlot& s = slots_[static_cast<size_t>(i)];
        s.Weight = WKgWeight(s.Biker, options_.WKgRelatedTo);
        s.Value = WKgValue(s.Tour.dAvePower, s.Weight);
        (raceMode_ ? s.SavedText : s.ValueText) = WKgValueText(s.Value);
    }
}

// Call it once per race: entering again would save the current race value as the average. The -1
// lets a first position of 0 km count as new.
void TWKgEvaluation::EnterRaceMode() {
    raceMode_ = true;
    for (TWKgSlot& s : slots_) {
        s.SavedText = s.ValueText;
        s.LastKm = -1;
        s.RaceDrawn = false;
    }
}

void TWKgEvaluation::LeaveRaceMode() {
    raceMode_ = false;
    for (TWKgSlot& s : slots_) {
        s.ValueText = s.SavedText;
        s.SavedText = WKgNoValueText;
        s.LastKm = -1;
        s.RaceDrawn = false;
    }
}

bool TWKgEvaluation::RacePosition(int Slot, double Km) {
    TWKgSlot& s = slots_[static_cast<size_t>(Slot)];
    if (!raceMode_ || !SlotLoaded(loadState_, Slot) || Km == s.LastKm) return false;
    s.LastKm = Km;
    // The weight is worked out from the options each time, so a changed weight option takes effect
    // here without Compute.
    s.RaceValue = WKgAtPosition(s.Samples, Km, WKgWeight(s.Biker, options_.WKgRelatedTo));
    s.RaceDrawn = true;
    s.ValueText = WKgValueText(s.RaceValue);
    return true;
}
