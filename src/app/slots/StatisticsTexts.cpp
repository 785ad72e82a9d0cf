/*
 * Turns the computed figures of a visible range into the texts and hints of a statistics row.
 * ValueTexts writes the values that both kinds of row share; RefRowTexts then adds hints telling
 * where the maxima lie, and AddRowTexts adds the differences to the reference. The average heart
 * rate is missing from these rows because it comes from a second path: RefilterVisibleRanges goes
 * through the loaded slots, has each visible copy filtered again and builds the two average panels
 * from the result. Titles and placeholders for both paths come from one table indexed by
 * TStatPanel.
 */
#include "app/slots/StatisticsTexts.h"

#include <cmath>
#include <string>

#include "app/common/DisplayText.h"
#include "calc/ConvertFuncs.h"
#include "data/RovantaError.h"

namespace {

struct TPanelDefaults {
    const char* Title;
    const char* Placeholder;
};
// The rows must stand in the order of TStatPanel, as the enum value is the index. A new enumerator
// without a row here still compiles: its two pointers are null and the panel gets an empty title
// and placeholder.
const TPanelDefaults kPanels[spCount] = {
    {"Distanz", "---,-- km"},
    {"Fahrzeit", "--:--:-- h"},
    {"Durchschnittsgeschwindigkeit", "--,- km/h"},
    {"Gesamthöhenmeter", "---- hm"},
    {"Durchschnittliche Steigrate", "---- hm/h"},
    {"Durchschnittspuls", "--- bpm"},
    {"Durchschnittsleistung", "--- W"},
    {"Durchschnittliche Steigung", "--,- %"},
    {"Maximaler Puls", "--- bpm"},
    {"Maximale Leistung", "--- W"},
    {"Maximale Steigung", "--,- %"},
};

QString Title(TStatPanel p) { return PanelTitle(p); }

QString Km(double km, const QLocale& l) { return FixedText(km, 2, l); }

// The head is the plain title for the reference row and the finished difference hint for a
// comparison row, so the altitude line follows either one unchanged.
QString AltitudeHint(const QString& head, const TSeriesMaximum& altitude, const QLocale& l) {
    return head + QStringLiteral("\r\nMaximale absolute Höhe: ") + FixedText(altitude.Value, 0, l) +
           QStringLiteral(" hm bei Kilometer: ") + Km(altitude.Km, l);
}

// The panels both rows fill the same way.
TRowTexts ValueTexts(const TTourInfo& t, const TSectionMaxima& m, const QLocale& l) {
    // spAveHR is not set below and stays without a value, so that panel keeps what it shows.
    // Callers may dereference just the entries assigned here.
    TRowTexts row;
    row[spDist] = TPanelText{FixedText(t.dDistance, 2, l) + QStringLiteral(" km"), {}};
    row[spRideTime] = TPanelText{TimeText(t.NetRideTime) + QStringLiteral(" h"), {}};
    row[spAveSpeed] = TPanelText{FixedText(t.dAveSpeed, 1, l) + QStringLiteral(" km/h"), {}};
    row[spUphill] = TPanelText{FixedText(t.dNetUphillAltDiff, 0, l) + QStringLiteral(" hm"), {}};
    row[spAveVUphill] = TPanelText{FixedText(t.dAltPerHour, 0, l) + QStringLiteral(" hm/h"), {}};
    row[spAvePower] = TPanelText{FixedText(t.dAvePower, 0, l) + QStringLiteral(" W"), {}};
    row[spAveSlope] = TPanelText{FixedText(t.dAveSlope, 1, l) + QStringLiteral(" %"), {}};
    row[spMaxHR] = TPanelText{FixedText(m.HR.Value, 0, l) + QStringLiteral(" bpm"), {}};
    row[spMaxPower] = TPanelText{FixedText(m.Power.Value, 0, l) + QStringLiteral(" W"), {}};
    row[spMaxSlope] = TPanelText{FixedText(m.Slope.Value, 1, l) + QStringLiteral(" %"), {}};
    return row;
}

}  // namespace

QString PanelTitle(TStatPanel p) { return QString::fromUtf8(kPanels[p].Title); }
QString PanelPlaceholder(TStatPanel p) { return QString::fromUtf8(kPanels[p].Placeholder); }

QString DifferenceHint(const QString& Title, double Delta, int Decimals, const QString& Unit, const QLocale& Locale) {
    // The sign is written separately and the number from its absolute value, otherwise a minus
    // would appear twice. A Delta of -1.5 with 2 decimals gives the sign for -1.5 followed by 1,50
    // in a German locale. Unit has to bring its own leading blank.
    return Title + QStringLiteral(" (") + DifferenceSign(Delta) + FixedText(std::abs(Delta), Decimals, Locale) + Unit +
           QStringLiteral(")");
}

TRowTexts RefRowTexts(const TTourInfo& t, const TSectionMaxima& m, const QLocale& l) {
    TRowTexts row = ValueTexts(t, m, l);
    // The four dereferences rely on ValueTexts having set these panels; the other hints stay
    // empty, which leaves the hints of those panels as they are.
    row[spUphill]->Hint = AltitudeHint(Title(spUphill), m.Altitude, l);
    row[spMaxHR]->Hint = QStringLiteral("Maximaler Puls bei Kilometer: ") + Km(m.HR.Km, l);
    row[spMaxPower]->Hint = QStringLiteral("Maximale Leistung bei Kilometer: ") + Km(m.Power.Km, l);
    row[spMaxSlope]->Hint = QStringLiteral("Maximale Steigung bei Kilometer: ") + Km(m.Slope.Km, l);
    return row;
}

TRowTexts AddRowTexts(const TTourInfo& t, const TSectionMaxima& m, const TTourInfo& ref, const TSectionMaxima& refMax,
                      const QLocale& l) {
    TRowTexts row = ValueTexts(t, m, l);
    const auto hint = [&](TStatPanel p, double delta, int decimals, const QString& unit) {
        return DifferenceHint(Title(p), delta, decimals, unit, l);
    };
    const auto atKm = [&](const TSeriesMaximum& max) { return QStringLiteral("\r\nbei Kilometer: ") + Km(max.Km, l); };
    row[spDist]->Hint = hint(spDist, t.dDistance - ref.dDistance, 2, QStringLiteral(" km"));
    // A time difference cannot go through DifferenceHint, which prints a decimal number. The same
    // pattern is built by hand with TimeText, again from the absolute value because the sign is
    // already written.
    const TDateTime time = t.NetRideTime - ref.NetRideTime;
    row[spRideTime]->Hint = Title(spRideTime) + QStringLiteral(" (") + DifferenceSign(time) +
                            TimeText(std::abs(time)) + QStringLiteral(" h)");
    row[spAveSpeed]->Hint = hint(spAveSpeed, t.dAveSpeed - ref.dAveSpeed, 1, QStringLiteral(" km/h"));
    row[spUphill]->Hint = AltitudeHint(
        hint(spUphill, t.dNetUphillAltDiff - ref.dNetUphillAltDiff, 0, QStringLiteral(" hm")), m.Altitude, l);
    row[spAveVUphill]->Hint = hint(spAveVUphill, t.dAltPerHour - ref.dAltPerHour, 0, QStringLiteral(" hm/h"));
    row[spAveSlope]->Hint = hint(spAveSlope, t.dAveSlope - ref.dAveSlope, 1, QStringLiteral(" %"));
    // The hint has one decimal although the panel has none, so small differences stay visible:
    // 210.4 W and 209.9 W both show as 210 W, while the hint says 0,5 W. The maxima of heart rate
    // and power below do the same.
    row[spAvePower]->Hint = hint(spAvePower, t.dAvePower - ref.dAvePower, 1, QStringLiteral(" W"));
    row[spMaxHR]->Hint = hint(spMaxHR, m.HR.Value - refMax.HR.Value, 1, QStringLiteral(" bpm")) + atKm(m.HR);
    row[spMaxPower]->Hint = hint(spMaxPower, m.Power.Value - refMax.Power.Value, 1, QStringLiteral(" W")) + atKm(m.Power);
    row[spMaxSlope]->Hint = hint(spMaxSlope, m.Slope.Value - refMax.Slope.Value, 1, QStringLiteral(" %")) + atKm(m.Slope);
    return row;
}

TRowTexts FailedRowTexts() {
    TRowTexts row;
    // Unlike ValueTexts this also fills spAveHR. Setting the plain title as hint replaces a
    // difference or a place left over from an earlier range.
    for (int p = 0; p < spCount; ++p) {
        const auto panel = static_cast<TStatPanel>(p);
        row[p] = TPanelText{PanelPlaceholder(panel), PanelTitle(panel)};
    }
    return row;
}

QString ShareText(int visible, int all, const QLocale& l) {
    // The conversion to double prevents an integer division, which would give 0 for any share
    // below the whole: 1 of 3 samples becomes 33 %. A tour without samples gives 0 % instead of a
    // division by zero.
    return FixedText(all > 0 ? double(visible) / all * 100 : 0, 0, l) + QStringLiteral(" %");
}

TAveragePanels AveragePanels(const TTourInfo& Visible, const TTourInfo* RefVisible) {
    TAveragePanels p;
    p.AveHR.Text = QString::number(Visible.AveHeartRate) + QStringLiteral(" bpm");
    p.AvePower.Text = FixedText(Visible.dAvePower, 0) + QStringLiteral(" W");
    // Without a reference both hints stay empty and the panels keep theirs. The heart rate is
    // converted to double before the subtraction, so a rate below the reference gives a negative
    // difference whatever integer type the field has.
    if (RefVisible) {
        p.AveHR.Hint = DifferenceHint(Title(spAveHR), double(Visible.AveHeartRate) - RefVisible->AveHeartRate, 0,
                                      QStringLiteral(" bpm"));
        p.AvePower.Hint = DifferenceHint(Title(spAvePower), Visible.dAvePower - RefVisible->dAvePower, 1,
                                         QStringLiteral(" W"));
    }
    return p;
}

std::optional<TAveragePanels> RefilterVisibleRange(TTourSlot& slot, const TTourInfo* refVisible, uint8_t recMode,
                                                   const TCalcSettings& f) {
    // Set before the size check, so the slot carries the reference's recording mode even when
    // there is nothing to show.
    slot.VisibleTourInfo.RecMode = recMode;
    if (slot.VisibleHacBase.size() < 2) return std::nullopt;
    try {
        // The filter gets the slot's own visible copy and tour info. AveragePanels reads that same
        // info, so it has to run after this call.
        FilterInvalidHeartRates(slot.VisibleHacBase, slot.VisibleTourInfo, f.UpperFilterLimit, f.LowerFilterLimit,
                                f.HideGoDownPulseCount, f.HideGoUpPulseCount, f.ImpossibleHRDelta);
    } catch (const std::exception& e) {
        throw ERovanta("Hinzugefügter Exception-Block für FilterInvalidHeartRates in MyIdle()\r\nReason: \r\n" +
                       std::string(e.what()));
    }
    return AveragePanels(slot.VisibleTourInfo, refVisible);
}

TRefilteredRows RefilterVisibleRanges(TTourSlots& Slots, const TCalcSettings& f) {
    TRefilteredRows rows;
    for (TSlotId id : kAllSlots) {
        const int s = SlotIndex(id);
        // The slot index is also the row index, and index 0 is the reference, which has nothing to
        // be compared with. The comparison slots read the reference's info through a pointer and
        // so see its state at that moment. An error in one slot leaves the loop: no rows are
        // returned, though slots handled before it have already been filtered.
        if (!SlotLoaded(Slots.LoadState, id)) continue;
        const TTourInfo* ref = s > 0 ? &Slots.Ref().VisibleTourInfo : nullptr;
        if (auto panels = RefilterVisibleRange(Slots.Slot(id), ref, Slots.RefRecMode, f)) {
            rows.Filled[s] = true;
            rows.Rows[s] = *panels;
        }
    }
    return rows;
}
