#pragma once
// "->Sektion" (F6): the charts zoom onto the next section between two
// marker points of the reference tour (start, markers, finish), and the
// section's distance, ride time and speed take the place of the range
// statistics.
#include <QLocale>
#include <optional>
#include <vector>

#include "app/charts/ChartScaling.h"
#include "app/charts/ChartSeries.h"
#include "app/slots/StatisticsTexts.h"
#include "data/ConvConstTypes.h"

// The km range after [KmLower, KmUpper]: when the view reaches the finish,
// the first section (the whole tour with no marker between start and
// finish); otherwise from the last marker point of the view to the next one,
// or to the finish after the last. A view without a marker point counts
// from the last marker point before it.
TValueRange NextSectionRange(const TChartSeries& Markers, const TChartSeries& Profile, double KmLower,
                             double KmUpper);

inline const QString SectionStateError = QStringLiteral("Ungültiger Zustand in FindNextSection");

// pnDistZ, pnRideTimeZ and pnAveSpeedZ for the section [KmLower, KmUpper]
// from its first to its last marker point; none with two marker points or
// fewer. The time of marker point k > 0 is the MarkerTime of RefMarkers[k-1],
// of the start 0 and of the finish the ride time. Raises SectionStateError
// when the view holds fewer than two marker points. A section without ride
// time shows no speed.
struct TSectionPanels {
    TPanelText Dist, RideTime, AveSpeed;
};
std::optional<TSectionPanels> SectionPanels(const TChartSeries& Markers, double KmLower, double KmUpper,
                                            const std::vector<THacSet>& RefMarkers, TDateTime NetRideTime,
                                            const QLocale& Locale = QLocale());
