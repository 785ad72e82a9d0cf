#pragma once
// The marker list of the summary page and the chart range follow each
// other: a block of selected rows (start, markers, finish) gets its
// statistics in the info box (ShowBlockStats), and changing the page takes
// the block to the chart or the chart's view to the list. Row r of the list
// and point r of the reference marker series describe the same place.
#include <QLocale>
#include <optional>
#include <utility>
#include <vector>

#include "app/charts/ChartScaling.h"
#include "app/charts/ChartSeries.h"
#include "app/slots/InfoDetails.h"
#include "app/slots/TourSlot.h"
#include "calc/CalcSettings.h"

// First and last row of a block: more than one row selected, no two of them
// more than one row apart. None otherwise.
std::optional<std::pair<int, int>> SelectedBlock(std::vector<int> SelectedRows);

inline const QString BlockNotAvailableText = QStringLiteral("<derzeit nicht verfügbar!>");

// The info box for the selected rows (tag 10): empty unless they form a
// block. The block's samples run from the first profile point at or beyond
// the km of its first row's marker point to the one at or beyond its last;
// they are evaluated on copies in recording mode 2, the stops told apart
// with the settings the tour was read with, the temperatures trusted as the
// tour trusts them, the heart rates filtered with HRFilter (the options'
// filter values). Raises the calculations' errors.
TInfoText BlockStatistics(const std::vector<int>& SelectedRows, const TChartSeries& Markers,
                          const TChartSeries& Profile, const TTourSlot& Ref, const TCalcSettings& HRFilter,
                          const QLocale& Locale = QLocale());

// Changing to the summary page: the rows of the marker points in the chart's
// view when the first lies less than 0.5 km after the view's first profile
// point and the last less than 0.5 km before its last one (the block then
// equals the view); none otherwise.
std::vector<int> RowsOfChartView(const TChartSeries& Markers, const TChartSeries& Profile, double KmLower,
                                 double KmUpper);
// Changing to the chart page: from the km of the first to the km of the last
// selected row's marker point; none with fewer than two rows selected.
std::optional<TValueRange> ChartRangeOfBlock(std::vector<int> SelectedRows, const TChartSeries& Markers);
