/*
 * Steps the view from one marker section to the next and describes the section in view by
 * distance, time and average speed. Both functions look up which markers VisiblePoints finds
 * between the chart's limits.
 */
#include "app/slots/SectionZoom.h"

#include <cmath>

#include "app/charts/VisiblePoints.h"
#include "app/common/DisplayText.h"
#include "data/RovantaError.h"

namespace {

double X(const TChartSeries& s, int i) { return s.Points[static_cast<size_t>(i)].X; }

}  // namespace

TValueRange NextSectionRange(const TChartSeries& markers, const TChartSeries& profile, double lower, double upper) {
    const int points = static_cast<int>(profile.Points.size());
    const int count = static_cast<int>(markers.Points.size());
    if (points == 0) return {lower, upper};
    const TValueRange whole{X(profile, 0), X(profile, points - 1)};
    if (count == 0) return whole;
    // A view that reaches the end of the profile starts over. With markers at 0, 10, 25 and 40 km
    // the full view leads to 0 to 10; if the marker at 10 is then the last in view, 10 to 25
    // follows.
    if (VisiblePoints(profile, lower, upper).Last == points - 1) {
        if (count < 3) return whole;
        return {X(markers, 0), X(markers, 1)};
    }
    int last = VisiblePoints(markers, lower, upper).Last;
    // Zoomed in between two markers, the section around the view is taken: 12 to 20 gives 10 to
    // 25. If no marker lies at or before the upper limit, the first one is used.
    if (last < 0) {
        last = 0;
        for (int i = 0; i < count; ++i)
            if (X(markers, i) <= upper) last = i;
    }
    if (last >= count - 1) return {X(markers, last), whole.Upper};
    return {X(markers, last), X(markers, last + 1)};
}

std::optional<TSectionPanels> SectionPanels(const TChartSeries& markers, double lower, double upper,
                                            const std::vector<THacSet>& refMarkers, TDateTime netRideTime,
                                            const QLocale& l) {
    const int count = static_cast<int>(markers.Points.size());
    if (count <= 2) return std::nullopt;
    const TIndexRange view = VisiblePoints(markers, lower, upper);
    if (view.First == view.Last) throw ERovanta(SectionStateError.toStdString());
    // The first and last marker stand for start and finish and have no entry in refMarkers, so
    // marker k finds its time at k - 1.
    const auto timeAt = [&](int k) -> TDateTime {
        if (k == 0) return 0;
        if (k == count - 1) return netRideTime;
        if (k - 1 >= static_cast<int>(refMarkers.size())) throw ERovanta(rtl::SRangeError);
        return refMarkers[static_cast<size_t>(k - 1)].MarkerTime;
    };
    const double length = X(markers, view.Last) - X(markers, view.First);
    const TDateTime time = timeAt(view.Last) - timeAt(view.First);
    // Times are fractions of a day: 0.0625 is 1.5 hours, and 45 km in it give 30 km/h.
    const double hours = time * 24;
    TSectionPanels p;
    p.Dist.Text = FixedText(length, 2, l) + QStringLiteral(" km");
    p.RideTime.Text = TimeText(time) + QStringLiteral(" h");
    p.AveSpeed.Text = hours > 0 ? FixedText(length / hours, 1, l) + QStringLiteral(" km/h")
                                : PanelPlaceholder(spAveSpeed);
    return p;
}
