#pragma once
// Builds the series of the four main charts from a slot's samples. No widgets:
// everything here fills TChartSeries lists and is tested as data.
#include <optional>
#include <vector>

#include "app/charts/ChartSeries.h"
#include "calc/ConvertFuncs.h"
#include "data/ConvConstTypes.h"

// The options and view switches the builders need, filled from the program
// options by the main window (ChartOptionsFrom in ChartOptions.h).
struct TChartSeriesOptions {
    // Heart-rate zones of the reference rider.
    int32_t ZoneMaxPulse = 200;
    int32_t ZoneRestPulse = 50;
    uint8_t ZoneSex = 0;
    TDateTime ZoneBirthDate = 0;
    uint8_t HRZoneCalcType = 0;
    TDateTime Now = 0;  // the day ages are counted to

    bool RefTrendLines = false;   // "Trendlinien (Puls, Leistung)"
    bool AddTrendLines = false;   // "Vergleichskurven -> Trendlinien"
    bool FilteredHRView = false;  // checked state of "gefilterte Pulswerte"

    // Standard scales of the vertical axes.
    int32_t MinSlopeAxisValue = -25, MaxSlopeAxisValue = 25;
    int32_t MinHRAxisValue = 80, MaxHRAxisValue = 200;
    int32_t MinPowerAxisValue = 0, MaxPowerAxisValue = 400;
    int32_t MinFitnessAxisValue = 10, MaxFitnessAxisValue = 50;
    bool ShowGridLines = true;
};

// The five heart-rate zones.
struct THRZones {
    THRRange KB, GA1, GA2, EB, SB;
    bool operator==(const THRZones&) const = default;
};
// KB 0-141, GA1 142-156, GA2 157-170, EB 171-180, SB 181-200.
THRZones DefaultHRZones();
// The zones of the options' rider; any error in the zone calculation gives
// the default zones, so the colouring never fails.
THRZones ComputeHRZones(const TChartSeriesOptions& Options);
THRZones ComputeHRZones(int32_t MaxPulse, int32_t RestPulse, uint8_t CalcType, uint8_t Sex, TDateTime BirthDate,
                        TDateTime Now);
// Colour of a heart rate: zone halves (upper half first), below KB, above SB.
QColor HRZoneColour(int HeartRate, const THRZones& Zones);

// Outcome of the effectiveness computation of one data set.
enum class TEffectivenessResult {
    Value,     // a value exists
    Failed,    // window incomplete or unclean, or an arithmetic failure
    NotPositive,  // heart-rate load sum not above 0: no point, state unchanged
};
// "Effektivitätswert" of data set i: power per weight per relative heart-rate
// load over an 11-set window, for a clean 17-set window. Weight in kg.
TEffectivenessResult EffectivenessValue(const THacBase& HacBase, int i, int HRmax, int HRrest, int Weight,
                                        double& Value);

// Result of building a slot: what the charts' titles and the "Puls" /
// "Effektivität" switches have to follow.
struct TSlotSeriesResult {
    bool HROutcome = false;        // a plain heart-rate series was filled (trend lines have no rules)
    bool AnyHRDrawn = false;       // the heart-rate series has a drawable value
    bool AnyFitnessValue = false;  // at least one effectiveness value
    // New states of the "Puls" and "Effektivität" switches (nullopt: keep).
    std::optional<bool> ShowHR;
    std::optional<bool> ShowFitness;
};

// The user's wishes to see the heart-rate and effectiveness charts; the
// builders switch the charts off for tours without heart rates but never
// overwrite these wishes.
struct THRChartWishes {
    bool WantHR = false;
    bool WantFitness = false;
};

// The reference tour: profile, markers, slope, power, effectiveness, then the
// power trend, the zone-coloured heart rate and its trend. Clears every
// series of the four charts first. HRmax/HRrest are the rider's pulse values
// of the configuration ("MaxPuls", "Ruhepuls").
TSlotSeriesResult BuildRefSeries(TChartSet& Set, const THacBase& HacBase, const TTourInfo& TourInfo,
                                 const TBikerInfo& BikerInfo, const TChartSeriesOptions& Options,
                                 int HRmax, int HRrest, const THRChartWishes& Wishes);
// Comparison tour Slot (1 or 2): profile, markers, slope, effectiveness, then
// heart rate and power as trend (both trend switches on) or plain. Clears the
// slot's series first.
TSlotSeriesResult BuildAddSeries(TChartSet& Set, int Slot, const THacBase& HacBase, const TTourInfo& TourInfo,
                                 const TBikerInfo& BikerInfo, const TChartSeriesOptions& Options,
                                 int HRmax, int HRrest, const THRChartWishes& Wishes);

// Refills of the reference heart rate (zones and filter changed): hides the
// ctHR title, zone-coloured series with its switch rules, then its trend.
TSlotSeriesResult RefillRefHeartRate(TChartSet& Set, const THacBase& HacBase, const TChartSeriesOptions& Options,
                                     const THRChartWishes& Wishes);
// Heart rate and power of a comparison tour, as trend lines when both trend
// switches are on, else plain. Returns any-drawn of a plain heart-rate series
// (nullopt for trend lines, which have no title rules).
std::optional<bool> FillComparisonHRPower(TChartSet& Set, int Slot, const THacBase& HacBase,
                                          const TChartSeriesOptions& Options);

// The slope of every data set as the slope curves show it (and the climb
// search reads it): a trusted slope as it is; a run of untrusted ones takes
// the slope between the trusted data sets on either side when they lie more
// than 100 m apart, else (and at either end of the tour) repeats the last
// trusted slope, or the first data set's slope before any.
std::vector<double> ChartSlopes(const THacBase& HacBase);

// Single builders; each clears its target first.
// Zone-coloured heart rate of the reference tour; returns any-drawn.
bool FillHRZoneSeries(const THacBase& HacBase, const THRZones& Zones, const QColor& Background,
                      TChartSeries& Target);
// Plain heart rate in the series colour; returns any-drawn.
bool FillHRSeries(const THacBase& HacBase, const QColor& Background, TChartSeries& Target);
// Centred average (at most 81 sets) of the valid heart rates. With
// FilteredHRView the sets before the first valid one are hidden points at 1.
void FillHRTrend(const THacBase& HacBase, bool FilteredHRView, const QColor& Background, TChartSeries& Target);
// max(0, Pges) per data set.
void FillPowerSeries(const THacBase& HacBase, TChartSeries& Target);
// Centred average (at most 81 sets) of Pges, below 0 taken as 0.
void FillPowerTrend(const THacBase& HacBase, TChartSeries& Target);

// The switch rules of a heart-rate series: which title the heart-rate chart
// shows and how the two switches follow. IsRef: the reference tour (hides the
// chart when nothing is drawable).
void ApplyHRSeriesOutcome(TChartSet& Set, bool IsRef, bool AnyDrawn, const THRChartWishes& Wishes,
                          TSlotSeriesResult& Result);

// What each slot's last fill left for the chart titles and switches; a slot
// that is not shown keeps the default (nothing).
struct TSlotChartOutcome {
    bool HROutcome = false;
    bool AnyHRDrawn = false;
    bool AnyFitnessValue = false;
};
TSlotChartOutcome OutcomeOf(const TSlotSeriesResult& Result);

// The titles of ctHR and ctFitness and the "Puls"/"Effektivität" switches
// from all tours on screen together, so that they follow every load and
// delete: a comparison tour without heart rates does not report "no heart
// rates" over the reference's curve or switch the effectiveness chart off,
// and nothing of a deleted tour stays. With one tour the rules are those of
// the single fills.
TSlotSeriesResult FollowShownTours(TChartSet& Set, const std::array<TSlotChartOutcome, SlotCount>& Outcomes,
                                   const THRChartWishes& Wishes);

// Checked state of "gefilterte Pulswerte": a reference tour is loaded and a
// data set whose km (with the slot's shift) lies in [KmMin, KmMax] has an
// invalid heart rate.
bool FilteredHRViewChecked(const THacBase& RefHacBase, double ShiftOffset, double KmMin, double KmMax);

// ShiftOffset of a slot from one of its series: x of the first point minus
// dDistance of the first data set; 0 when either is empty.
double SeriesShiftOffset(const TChartSeries& Series, const THacBase& HacBase);
// Moves every point of the series by Dx km.
void ShiftSeries(TChartSeries& Series, double Dx);

// The label of a marker: the text before the first ";" (empty without ";").
QString MarkerLabel(const std::string& MarkerText);

inline constexpr const char* NoHRValuesTitle = "Keine gültigen Pulswerte verfügbar";
inline constexpr const char* NoFitnessValuesTitle = "Keine Werte berechenbar";
