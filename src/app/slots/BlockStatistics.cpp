/*
 * Ties selected list rows to a stretch of the tour in both directions. BlockStatistics checks the
 * rows with SelectedBlock, turns the two end markers into profile indexes, copies that section and
 * recalculates it step by step before it writes the text lines. RowsOfChartView and
 * ChartRangeOfBlock translate between a km range and rows without touching the samples. No state
 * is kept between calls, and a selection that doesn't fit yields an empty result instead of an
 * error.
 */
#include "app/slots/BlockStatistics.h"

#include <algorithm>

#include "app/charts/VisiblePoints.h"
#include "app/common/DisplayText.h"
#include "app/slots/VisibleStatistics.h"
#include "calc/ConvertFuncs.h"

namespace {

constexpr uint8_t BlockRecMode = 2;
const QColor Heading(0xDA, 0x83, 0x0E);
const QColor Link(0x77, 0x77, 0xFF);
const QColor Plain(Qt::black);
// A marker point this close to the view's ends counts as framing it.
constexpr double FrameKm = 0.5;

// The first profile point at or beyond Km; -1 when there is none.
int ProfileIndexAt(const TChartSeries& profile, double km) {
    // Binary search, so the profile's X values must ascend. With points at 0.0, 0.4 and 0.9 km,
    // 0.5 gives index 2, and 1.0 gives -1.
    const auto it = std::lower_bound(profile.Points.begin(), profile.Points.end(), km,
                                     [](const TSeriesPoint& p, double x) { return p.X < x; });
    return it == profile.Points.end() ? -1 : static_cast<int>(it - profile.Points.begin());
}

}  // namespace

// The rows come by value because they are sorted here; the caller's order stays as it was. Rows 4,
// 2, 3 give the pair 2, 4, while 2, 4 has a gap and gives none.
std::optional<std::pair<int, int>> SelectedBlock(std::vector<int> rows) {
    if (rows.size() < 2) return std::nullopt;
    std::sort(rows.begin(), rows.end());
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i] - rows[i - 1] > 1) return std::nullopt;
    return std::pair{rows.front(), rows.back()};
}

TInfoText BlockStatistics(const std::vector<int>& selectedRows, const TChartSeries& markers,
                          const TChartSeries& profile, const TTourSlot& ref, const TCalcSettings& f,
                          const QLocale& l) {
    TInfoText info{itBlock, {}, true};
    const auto block = SelectedBlock(selectedRows);
    const int count = static_cast<int>(markers.Points.size());
    // Both markers are read by index below, so a last row beyond the series has to end here, for
    // example row 5 with five markers. The result then has no lines.
    if (!block || block->second >= count) return info;
    const TSeriesPoint& a = markers.Points[static_cast<size_t>(block->first)];
    const TSeriesPoint& n = markers.Points[static_cast<size_t>(block->second)];
    // A marker beyond the end of the profile gives -1, which must be caught before the range is
    // used to copy samples.
    const TIndexRange range{ProfileIndexAt(profile, a.X), ProfileIndexAt(profile, n.X)};
    if (range.First < 0 || range.Last < 0) {
        info.Lines.push_back({BlockNotAvailableText, TInfoStyle::None, Plain});
        return info;
    }

    TSectionCopy c = CopySection(ref, range, BlockRecMode);
    // The stops are gone from the tour's samples, so the temperature filter
    // would trust the minutes after them again; the flags the tour was read
    // with know where the stops were.
    c.TourInfo.dAveTemperature = AverageTrustedTemperature(c.HacBase);
    // From here on the steps work in place on the copied samples and write their averages into the
    // copied tour info. The stops are told apart with the tour's own pause setting, not with the
    // one in f.
    DeleteZeroSpeeds(c.HacBase, c.TourInfo, ref.CalcSettings.MinPauseTimeDiff);
    CalculatePowersAndCED(c.HacBase, c.BikerInfo, c.TourInfo);
    CalculateNetUphillAltDiff(c.HacBase, c.TourInfo, 3);
    CalculateSlopes(c.HacBase, c.TourInfo);
    // f supplies nothing but these heart rate limits; the remaining settings come from the tour.
    FilterInvalidHeartRates(c.HacBase, c.TourInfo, f.UpperFilterLimit, f.LowerFilterLimit, f.HideGoDownPulseCount,
                            f.HideGoUpPulseCount, f.ImpossibleHRDelta);

    const TTourInfo& t = c.TourInfo;
    auto& lines = info.Lines;
    const auto add = [&](const QString& text, TInfoStyle style, const QColor& colour) {
        lines.push_back({text, style, colour});
    };
    // Distance and height difference come from the two marker points, the other figures from the
    // recalculated section. As the section starts and ends on profile points, its own length can
    // differ slightly from the km shown here.
    add(QStringLiteral("Gesamtkilometer:\t") + FixedText(n.X - a.X, 2, l) + QStringLiteral(" km"), TInfoStyle::Bold,
        Heading);
    add(QStringLiteral("Gesamthöhenmeter:\t") + FixedText(t.dNetUphillAltDiff, 0, l) + QStringLiteral(" hm"),
        TInfoStyle::Bold, Heading);
    add(QStringLiteral("\r\nweitere Angaben"), TInfoStyle::Underline, Link);
    // Listed in display order, with the tabs in the captions aligning the values. Energy is shown
    // twice from the same kJ value: 4187 kJ / 4.187 = 1000 kcal.
    const std::pair<const char*, QString> details[] = {
        {"Nettofahrzeit des Teilstücks:\t\t", TimeText(t.NetRideTime) + QStringLiteral(" h")},
        {"Durchschnittsgeschwindigkeit:\t", FixedText(t.dAveSpeed, 1, l) + QStringLiteral(" km/h")},
        {"absolute Höhendifferenz:\t\t", FixedText(n.Y - a.Y, 0, l) + QStringLiteral(" hm")},
        {"Durschnittliche Steigung:\t\t", FixedText(t.dAveSlope, 1, l) + QStringLiteral(" %")},
        {"Durschnittliche Temperatur:\t\t", FixedText(t.dAveTemperature, 1, l) + QStringLiteral(" °C")},
        {"Durschnittliche Leistung:\t\t", FixedText(t.dAvePower, 0, l) + QStringLiteral(" W")},
        {"Durschnittlicher Puls:\t\t", QString::number(t.AveHeartRate) + QStringLiteral(" bpm")},
        {"Durschn. Energieverbrauch:\t\t", FixedText(t.dCED, 0, l) + QStringLiteral(" kJ = ") +
                                               FixedText(t.dCED / 4.187, 0, l) +
                                               QStringLiteral(" kcal (1 kcal = 4,187 kJ)")},
    };
    // The captions are plain char literals with umlauts, so they have to be decoded as UTF-8.
    for (const auto& [caption, value] : details) add(QString::fromUtf8(caption) + value, TInfoStyle::None, Plain);
    return info;
}

std::vector<int> RowsOfChartView(const TChartSeries& markers, const TChartSeries& profile, double lower,
                                 double upper) {
    const TIndexRange m = VisiblePoints(markers, lower, upper);
    const TIndexRange p = VisiblePoints(profile, lower, upper);
    if (m.Empty() || p.Empty()) return {};
    const auto x = [](const TChartSeries& s, int i) { return s.Points[static_cast<size_t>(i)].X; };
    // Both differences must be strictly below the limit. With a view from 10.0 km and a first
    // marker at 10.3 km the start fits; a first marker at 10.5 km gives no rows.
    if (!(x(markers, m.First) - x(profile, p.First) < FrameKm && x(profile, p.Last) - x(markers, m.Last) < FrameKm))
        return {};
    std::vector<int> rows;
    for (int r = m.First; r <= m.Last; ++r) rows.push_back(r);
    return rows;
}

// Gaps are allowed here, unlike in SelectedBlock: rows 1 and 4 give the range from marker 1 to
// marker 4.
std::optional<TValueRange> ChartRangeOfBlock(std::vector<int> rows, const TChartSeries& markers) {
    if (rows.size() < 2) return std::nullopt;
    std::sort(rows.begin(), rows.end());
    const int count = static_cast<int>(markers.Points.size());
    // After sorting, checking the two ends covers every row in between.
    if (rows.front() < 0 || rows.back() >= count) return std::nullopt;
    return TValueRange{markers.Points[static_cast<size_t>(rows.front())].X,
                       markers.Points[static_cast<size_t>(rows.back())].X};
}
