#pragma once
// Everything the summary page derives from a reference tour in one call:
// the page texts, the climbs of a km range with the stars they give, and the
// marker rows. rovanta-cli and the benchmarks use it; the window runs the
// same functions step by step as its load goes on.
#include <QLocale>
#include <QStringList>
#include <vector>

#include "app/charts/ChartSeries.h"
#include "app/charts/Climbs.h"
#include "app/slots/SummaryPage.h"

struct TPageEvaluation {
    TSummaryPage Page;
    TDifficultyStars Stars;
    std::vector<TClimb> Climbs;  // rated climbs of the km range, in tour order
    QStringList MarkerRows;
};

// Profile and Slope: the tour's series as the profile chart holds them; the
// climbs point into Slope. [KmMin, KmMax]: the chart's km range.
TPageEvaluation EvaluateSummaryPage(const THacBase& HacBase, const TTourInfo& TourInfo, const TBikerInfo& BikerInfo,
                                    const TChartSeries& Profile, const TChartSeries& Slope, double KmMin,
                                    double KmMax, const QLocale& Locale = QLocale());

// The page of a tour as the window shows it right after loading, unzoomed:
// the profile chart's series built as the window builds them (the rider's
// pulse values at their defaults) and everything the page derives from
// them. The climbs point into Series, so the object stays where it is made.
struct TTourPage {
    TTourPage(const THacBase& HacBase, const TTourInfo& TourInfo, const TBikerInfo& BikerInfo,
              const QLocale& Locale = QLocale());
    TTourPage(const TTourPage&) = delete;
    TTourPage& operator=(const TTourPage&) = delete;

    TChartSet Series;
    TPageEvaluation Evaluation;
};
