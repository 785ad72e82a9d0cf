#pragma once
// Which charts and series are shown, from the view switches. No widgets.
#include <array>

#include "app/charts/ChartSeries.h"

// States of the view switches ("CHARTSVIS") and the per-slot marker toggles.
struct TChartVisibility {
    bool Markers = true;       // "Marke"
    bool Slope = true;         // "Steigung"
    bool HR = false;           // "Puls"
    bool Power = false;        // "Leistung"
    bool Fitness = false;      // "Effektivität"
    bool Add1Curves = true;    // "Kurven von Vergleichstour 1"
    bool Add2Curves = true;    // "Kurven von Vergleichstour 2"
    bool RefTrend = false;     // "Trendlinien (Puls, Leistung)"
    bool AddTrend = false;     // "Vergleichskurven -> Trendlinien"
    bool MarkersAdd1 = false;  // marker toggle of comparison rider 1
    bool MarkersAdd2 = false;  // marker toggle of comparison rider 2
    bool ShowGridLines = true;
    // The extreme-value markers of each slot: "autom. min./max. Punkte" or
    // the slot's "max" toggle.
    std::array<bool, SlotCount> ExtremeMarkers{};
    bool operator==(const TChartVisibility&) const = default;
};

// Sets the Active flag of every series from the switches.
void ApplyVisibilityRules(TChartSet& Set, const TChartVisibility& Vis);

bool ChartShown(TChartId Chart, const TChartVisibility& Vis);
// The right axes of ctHR, ctPower and ctFitness are shown with "Steigung".
inline bool LowerRightAxesShown(const TChartVisibility& Vis) { return Vis.Slope; }

// Grid lines: bottom axis of ctMain and the left axes of the lower charts with
// the option; the altitude grid only without "Steigung", the slope grid only
// with it.
struct TGridLines {
    bool MainBottom = false, Altitude = false, Slope = false, LowerLeft = false;
    bool operator==(const TGridLines&) const = default;
};
TGridLines GridLinesFor(const TChartVisibility& Vis);
