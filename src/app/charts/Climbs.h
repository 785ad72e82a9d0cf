#pragma once
// Climbs of a tour and their mountain categories. Climbs are searched on the
// chart series, not on the samples: the slopes are the y values of a slope
// series (ChartSlopes: untrusted slopes bridged or held), the altitudes
// those of the profile series, the x values (km with the slot's shift) those
// of both, which are equal point for point. The operations take the pair of
// series and work for any slot; the main window rates the reference tour.
#include <QString>
#include <cstdint>
#include <vector>

#include "app/charts/ChartSeries.h"

// Category codes, in the order of the category icons.
enum TClimbCategory : uint8_t {
    ccCategory1 = 0,
    ccCategory2 = 1,
    ccCategory3 = 2,
    ccCategory4 = 3,
    ccHC = 4,
    ccNone = 5,  // too short: such climbs are not kept
};
constexpr int ClimbCategoryCount = 5;

// "HC", "1" .. "4"; empty for ccNone.
QString CategoryName(uint8_t Category);
// Bonus towards the difficulty stars: HC 1, category 1 0.75, 2 0.5, 3 0.25,
// 4 0.125.
double CategoryStarBonus(uint8_t Category);

// Point indexes of a climb; -1 for none.
struct TClimbRange {
    int Start = -1;
    int End = -1;
    bool operator==(const TClimbRange&) const = default;
};

// The next single climb after point AfterIndex: it starts at a slope of at
// least 4 %, ends before two consecutive negative slopes and is longer than
// 1 km. The search wraps around to the first point; (-1, -1) when no point
// of the series starts such a climb.
TClimbRange FindClimb(const TChartSeries& Slope, int AfterIndex);
// FindClimb, with each following climb that starts within 0.75 km and at
// most 20 m lower merged into it.
TClimbRange FindMergedClimb(const TChartSeries& Profile, const TChartSeries& Slope, int AfterIndex);
// Category code of the climb Start .. End; ccNone when a series is missing,
// Start < 0, End < 1 or the climb is shorter than 0.5 km.
uint8_t RateClimb(const TChartSeries* Profile, const TChartSeries* Slope, int Start, int End);
// Mean and maximum (never below 0) of the slope points from the point
// nearest FromKm to the one nearest ToKm; -1 when the series is missing or
// the points do not exist.
double AverageSlope(const TChartSeries* Slope, double FromKm, double ToKm);
double MaxSlope(const TChartSeries* Slope, double FromKm, double ToKm);

// One found and rated climb.
struct TClimb {
    const TChartSeries* SlopeSeries = nullptr;  // the series it was found in
    uint8_t Category = ccNone;
    double StartX = 0, StartY = 0;  // km, m of the first point (profile)
    double EndX = 0, EndY = 0;      // km, m of the last point
    double HeightGain = 0;          // EndY - StartY
    int StartIndex = -1, EndIndex = -1;
    // Pixel range of the climb's label in the category bar, for hit tests;
    // set by the bar when it draws the climb.
    int LabelLeft = 0, LabelRight = 0;

    double Length() const { return EndX - StartX; }
};

// The rating run of the category bar: every merged climb of the series,
// each once and in the order of the tour, that overlaps the visible km range
// [AxisMin, AxisMax] (by more than 0.1 km at either end) and has a category.
std::vector<TClimb> RateClimbsInView(const TChartSeries& Profile, const TChartSeries& Slope, double AxisMin,
                                     double AxisMax);

// The climb under the pointer, as the category-bar hint shows it.
struct THoveredClimb {
    uint8_t Category = ccNone;  // ccNone: no climb under the pointer
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    double Length = 0, HeightGain = 0;
    double MaxSlope = 0, AverageSlope = 0;
};
// Index of the first climb whose label range strictly contains pixel X; -1.
int ClimbAtPixel(const std::vector<TClimb>& Climbs, int X);
THoveredClimb HoveredClimb(const std::vector<TClimb>& Climbs, int X);

// Where the charts zoom to for a climb, or the message when they cannot.
struct TClimbZoom {
    bool Found = false;
    double KmMin = 0, KmMax = 0;              // bottom axis
    double AltitudeMin = 0, AltitudeMax = 0;  // left axis
    QString Message;                          // shown as information when not found
};
inline const QString CannotZoomToClimbText = QStringLiteral("Kann auf gewählten Anstieg nicht zoomen!");
inline const QString NoClimbFoundText = QStringLiteral("Es konnte kein Anstieg\r\ngefunden werden!");

// A click on a climb's label: start .. end km, and from the profile series
// the climb's lowest altitude - 10 .. its highest + 10 m.
TClimbZoom ZoomToClimb(const TClimb& Climb, const TChartSeries& Profile);
// "->Anstieg": the next merged climb after the last visible point of the
// slope series; after the last climb the first one follows again.
TClimbZoom ZoomToNextClimb(const TChartSeries& Profile, const TChartSeries& Slope, int LastVisibleIndex);
