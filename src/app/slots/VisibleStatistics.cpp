/*
 * Works out one slot's statistics for the km range on the charts and turns them into row texts.
 * VisibleStatistics looks up the range in the profile series, lets CopySection cut the samples to
 * it, runs the calculations on that copy and formats the results together with the maxima. A
 * comparison slot also reads the reference's VisibleTourInfo, so the reference has to be computed
 * for the same km range first.
 */
#include "app/slots/VisibleStatistics.h"

#include <algorithm>

#include "app/settings/Messages.h"
#include "app/slots/TourSlots.h"
#include "calc/ConvertFuncs.h"
#include "data/RovantaError.h"
#include "data/TextCodec.h"

namespace {

template <class TStops>
TStops StopsWithin(const TStops& stops, double fromKm, double toKm) {
    TStops kept;
    for (const auto& s : stops)
        if (s.dDistance >= fromKm && s.dDistance <= toKm) kept.push_back(s);
    return kept;
}

}  // namespace

TSectionCopy CopySection(const TTourSlot& slot, TIndexRange range, uint8_t recMode) {
    TSectionCopy c;
    c.HacBase = slot.HacBase.Copy(range.First, range.Count());
    c.TourInfo = slot.TourInfo;
    c.BikerInfo = slot.BikerInfo;
    c.TourInfo.RecMode = recMode;
    const double from = c.HacBase.empty() ? 0 : c.HacBase[0].dDistance;
    // For an empty copy the bounds 0 and -1 enclose nothing, so no stop is kept. Samples from 12.0
    // to 18.5 km keep a stop at 12.0 and drop one at 18.6.
    const double to = c.HacBase.empty() ? -1 : c.HacBase[c.HacBase.size() - 1].dDistance;
    c.TourInfo.Pauses = StopsWithin(c.TourInfo.Pauses, from, to);
    c.TourInfo.StillStands = StopsWithin(c.TourInfo.StillStands, from, to);
    // The count came with the whole tour and must match the shortened list, because
    // DeleteZeroSpeeds later adds to both.
    c.TourInfo.PauseCount = static_cast<int32_t>(c.TourInfo.Pauses.size());
    return c;
}

TSeriesMaximum SeriesMaximum(const TChartSeries& series, TIndexRange range) {
    TSeriesMaximum max;
    if (range.Empty()) return max;
    const int last = std::min(range.Last, static_cast<int>(series.Points.size()) - 1);
    for (int i = range.First; i <= last; ++i) {
        const TSeriesPoint& p = series.Points[static_cast<size_t>(i)];
        if (p.Y > max.Value) max = {p.Y, p.X};
    }
    return max;
}

TSectionMaxima SlotMaxima(const TChartSet& set, int slot, TIndexRange range, const THacBase& hac) {
    TSeriesMaximum altitude;
    const TChartSeries& profile = set.Series(ctMain, sr::ProfileOf(slot));
    if (!range.Empty()) {
        // The height comes from hac and the km from the profile, so an index must exist in both:
        // Last 99 with 80 points and 90 samples ends the loop at 79.
        const int last = std::min({range.Last, static_cast<int>(profile.Points.size()) - 1, hac.Length() - 1});
        for (int i = range.First; i <= last; ++i) {
            const double y = hac[static_cast<size_t>(i)].Altitude;
            if (y > altitude.Value) altitude = {y, profile.Points[static_cast<size_t>(i)].X};
        }
    }
    return {SeriesMaximum(set.Series(ctHR, slot), range), SeriesMaximum(set.Series(ctPower, slot), range),
            SeriesMaximum(set.Series(ctMain, sr::SlopeOf(slot)), range), altitude};
}

QString NoRefPointsText(int slot) {
    return QStringLiteral("keine Punkte in ctMain.SeriesList[0] eingetragen in Funktion AfterDrawAdd%1Biker()")
        .arg(slot);
}

TSlotStatistics VisibleStatistics(TTourSlot& slot, int index, const TTourSlot& ref, const TChartSet& set,
                                  double kmLower, double kmUpper, uint8_t recMode, const QLocale& locale) {
    TSlotStatistics result;
    try {
        const TChartSeries& profile = set.Series(ctMain, sr::ProfileOf(index));
        result.Range = VisiblePoints(profile, kmLower, kmUpper);
        if (result.Range.Empty()) throw ERovanta(NoVisibleRangeText.toStdString());

        TSectionCopy copy = CopySection(slot, result.Range, recMode);
        slot.VisibleHacBase = std::move(copy.HacBase);
        slot.VisibleTourInfo = std::move(copy.TourInfo);
        slot.VisibleBikerInfo = copy.BikerInfo;
        // This call comes first because it shortens the samples and sets ride time, distance and
        // average speed anew for the calculations after it.
        DeleteZeroSpeeds(slot.VisibleHacBase, slot.VisibleTourInfo, slot.CalcSettings.MinPauseTimeDiff);
        CalculatePowersAndCED(slot.VisibleHacBase, slot.VisibleBikerInfo, slot.VisibleTourInfo);
        CalculateNetUphillAltDiff(slot.VisibleHacBase, slot.VisibleTourInfo, 3);
        CalculateSlopes(slot.VisibleHacBase, slot.VisibleTourInfo);

        // Range counts from the start of the tour, so it fits slot.HacBase but not the visible
        // copy, which starts at 0 and has lost its standstills.
        result.Maxima = SlotMaxima(set, index, result.Range, slot.HacBase);
        if (index == SlotRef) {
            result.Row = RefRowTexts(slot.VisibleTourInfo, result.Maxima, locale);
            result.Share = ShareText(result.Range.Count(), static_cast<int>(profile.Points.size()), locale);
        } else {
            // The reference has its own samples, so the same km limits fall on other indices and
            // are looked up again.
            const TIndexRange refRange = VisiblePoints(set.Series(ctMain, sr::Profile), kmLower, kmUpper);
            if (refRange.Empty()) throw ERovanta(NoRefPointsText(index).toStdString());
            result.RefMaxima = SlotMaxima(set, SlotRef, refRange, ref.HacBase);
            result.Row = AddRowTexts(slot.VisibleTourInfo, result.Maxima, ref.VisibleTourInfo, result.RefMaxima,
                                     locale);
        }
        result.Energy = {TTourSlots::EnergyText(slot.VisibleTourInfo.dCED),
                         TTourSlots::EnergyHint(slot.VisibleTourInfo.dCED)};
        result.Ok = true;
    } catch (const std::exception& e) {
        // A copy that could not be computed describes nothing.
        slot.VisibleHacBase = THacBase();
        // result.Range is read while the new value is built, before the assignment replaces it, so
        // the caller still gets the range that was found.
        result = TSlotStatistics{false, ErrorText(e), result.Range, {}, {}, FailedRowTexts(), {}, {}};
    }
    return result;
}
