/*
 * Works out the summary page of a tour in a single pass. The ride-time question is put with a
 * change of 0, the climbs are rated once, and the star rating builds on them. TTourPage first
 * fills its own set of series and then evaluates the profile and slope held there, so the two
 * steps cannot be swapped.
 */
#include "app/slots/PageEvaluation.h"

#include "app/charts/ChartScaling.h"
#include "app/charts/SeriesBuilders.h"
#include "app/settings/RiderNames.h"
#include "app/slots/MarkerListRows.h"

TPageEvaluation EvaluateSummaryPage(const THacBase& hac, const TTourInfo& tour, const TBikerInfo& biker,
                                    const TChartSeries& profile, const TChartSeries& slope, double kmMin,
                                    double kmMax, const QLocale& locale) {
    TPageEvaluation e;
    // A freshly loaded tour asks nothing of the ride-time question.
    e.Page = SummaryPageTexts(hac, tour, biker, 0, locale);
    e.Climbs = RateClimbsInView(profile, slope, kmMin, kmMax);
    // The callback hands over a copy of the climbs just rated, so line order matters here.
    e.Stars = DifficultyStars(e.Page.ReferenceCED, [&] { return e.Climbs; });
    e.MarkerRows = MarkerListRows(hac, tour, locale);
    return e;
}

TTourPage::TTourPage(const THacBase& hac, const TTourInfo& tour, const TBikerInfo& biker, const QLocale& locale) {
    BuildRefSeries(Series, hac, tour, biker, TChartSeriesOptions{}, DefaultRiderMaxPuls, DefaultRiderRuhepuls,
                   THRChartWishes{});
    const TValueRange km = FullKmRange(Series).value_or(TValueRange{0, 1});
    Evaluation = EvaluateSummaryPage(hac, tour, biker, Series.Series(ctMain, sr::Profile),
                                     Series.Series(ctMain, sr::SlopeRef), km.Lower, km.Upper, locale);
}
