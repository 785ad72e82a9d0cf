#pragma once
// Power to weight: the average power per kilogram of each loaded rider over
// the visible range, shown on a gauge against a W/kg scale, and during the
// race mode the rider's current value around the position reached.
#include <QLocale>
#include <QString>
#include <array>
#include <vector>

#include "app/settings/Options.h"
#include "data/ConvConstTypes.h"

// The weight the value is related to, whole kg, at most 255: the rider's
// (RelatedTo 0) or the rider's and the material's (1).
int WKgWeight(const TBikerInfo& Biker, uint8_t RelatedTo);
// Power / Weight; 0 for a weight of 0.
double WKgValue(double Power, int Weight);

// The gauge's scale: 100 per W/kg up to the options' axis maximum.
int WKgGaugeMax(uint8_t MaxAxisValue);
// The gauge's position: the hundredfold value, rounded, plus 10.
int WKgGaugePosition(double Value);

// The value with one decimal; "-,-" before there is one.
QString WKgValueText(double Value, const QLocale& Locale = QLocale());
inline const QString WKgNoValueText = QStringLiteral("-,-");
inline const QString WKgUnit = QStringLiteral(" W/kg");
// "Last First", or "<n.a.>" when both names are blank.
QString WKgRiderName(const TBikerInfo& Biker);
// "-P: " + the average power without decimals + " W".
QString WKgPowerLabel(double AvePower, const QLocale& Locale = QLocale());

// One mark of the scale below the gauges, X from the gauge's left edge.
struct TWKgScaleMark {
    int X = 0;
    int TickLength = 0;  // 6 at whole W/kg, 4 halfway between
    QString Label;       // the number of a whole W/kg
    QString Class;       // "Hobby" at 3, "Profi" at 6
    bool operator==(const TWKgScaleMark&) const = default;
};
// Whole W/kg 0..MaxAxisValue every Width div MaxAxisValue pixels, with
// shorter ticks halfway between; none for an axis maximum of 0.
std::vector<TWKgScaleMark> WKgScaleMarks(int Width, int MaxAxisValue);
inline const QString WKgBeginner = QStringLiteral("Anfänger");
inline const QString WKgScaleUnit = QStringLiteral("[W/kg]");

// Race mode: the mean total power of the data sets around the one nearest
// to Km (as many on each side as there are, at most 5), per Weight; 0 for
// a weight of 0 or no data sets.
double WKgAtPosition(const THacBase& Samples, double Km, int Weight);
// Length of the race bar: the value's share of the scale in pixels, at
// most Width; 0 for an axis maximum of 0.
int WKgRaceBarLength(double Value, int Width, int MaxAxisValue);

struct TWKgSlot {
    THacBase Samples;  // the visible range; shares the slot's copy
    TTourInfo Tour;
    TBikerInfo Biker;
    int Weight = 0;
    double Value = 0;
    QString ValueText = WKgNoValueText;
    // Race mode: the average's text while the current value is shown, the
    // position drawn last (-1 none) and the value there.
    QString SavedText = WKgNoValueText;
    double LastKm = -1;
    bool RaceDrawn = false;
    double RaceValue = 0;
};

class TWKgEvaluation {
public:
    void SetOptions(const TOptions& Options) { options_ = Options; }
    const TOptions& Options() const { return options_; }
    // A lower state drops the data of the slots it no longer counts.
    void SetLoadState(int LoadState);
    int LoadState() const { return loadState_; }
    // The visible-range samples (shared) and the records of a slot.
    void SetSlotData(int Slot, const THacBase& Visible, const TTourInfo& Tour, const TBikerInfo& Biker);
    // Value and text of every loaded slot (the saved text in race mode).
    void Compute();

    bool RaceMode() const { return raceMode_; }
    // Saves the value texts and forgets the positions.
    void EnterRaceMode();
    // The value texts come back, the saved ones become "-,-".
    void LeaveRaceMode();
    // The rider of Slot reached Km: its current value becomes its text.
    // False when nothing changes (same position, not loaded, no race mode).
    bool RacePosition(int Slot, double Km);

    const TWKgSlot& Slot(int Slot) const { return slots_[static_cast<size_t>(Slot)]; }

private:
    TOptions options_;
    int loadState_ = 0;
    bool raceMode_ = false;
    std::array<TWKgSlot, 3> slots_;
};
