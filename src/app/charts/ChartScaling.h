#pragma once
// Vertical scaling and number formats of the main charts. No widgets.
#include <QLocale>
#include <QString>
#include <optional>

#include "app/charts/ChartSeries.h"
#include "app/common/DisplayText.h"
#include "app/charts/SeriesBuilders.h"

struct TValueRange {
    double Lower = 0;
    double Upper = 0;
    bool operator==(const TValueRange&) const = default;
};

// Label formats of the axes.
namespace axisfmt {
inline const QString Slope = QStringLiteral("#,##0.#   ");
inline const QString Distance = QStringLiteral("##0.##");
inline const QString HeartRate = QStringLiteral("000");
inline const QString Power = QStringLiteral("000");
inline const QString Fitness = QStringLiteral("000.##");
}  // namespace axisfmt

// The vertical axes that the scaling commands set: the slope axis of ctMain
// (right) and the shared left/right axis of the three lower charts. The
// altitude axis always scales itself.
enum class TScaledAxis { Slope, HeartRate, Power, Fitness };
// The fixed range of "Skalierung Standard".
TValueRange StandardRange(TScaledAxis Axis, const TChartSeriesOptions& Options);
TScaledAxis ScaledAxisOf(TChartId Chart);  // ctMain gives the slope axis

// Automatic range: minimum and maximum y of the active series of the chart
// that belong to the given side (Both counts for either side), over every
// point that a drawn segment touches: a line's point in the background
// colour counts only when it starts a drawn segment. nullopt when there is
// no such point.
std::optional<TValueRange> AutoRange(const TChartSet& Set, TChartId Chart, TAxisSide Side);

// km range of everything drawn: smallest and largest x of all non-empty
// series of all charts; nullopt without points.
std::optional<TValueRange> FullKmRange(const TChartSet& Set);

// Status texts of the two scaling commands.
inline constexpr const char* StandardScaleStatus = "Standardskalierung für vertikale Achsen";
inline constexpr const char* AutoScaleStatus = "Automatische Skalierung für vertikalen Achsen";
