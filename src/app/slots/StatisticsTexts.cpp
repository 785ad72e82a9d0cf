#include "app/slots/StatisticsTexts.h"

#include <QLocale>
#include <cmath>
#include <string>

#include "calc/ConvertFuncs.h"
#include "data/RovantaError.h"

QString DifferenceSign(double Delta) {
    return Delta > 0 ? QStringLiteral("+") : Delta < 0 ? QStringLiteral("-") : QString();
}

QString DifferenceHint(const QString& Title, double Delta, int Decimals, const QString& Unit) {
    return Title + QStringLiteral(" (") + DifferenceSign(Delta) + QLocale().toString(std::abs(Delta), 'f', Decimals) +
           Unit + QStringLiteral(")");
}

TAveragePanels AveragePanels(const TTourInfo& Visible, const TTourInfo* RefVisible) {
    TAveragePanels p;
    p.AveHR.Text = QString::number(Visible.AveHeartRate) + QStringLiteral(" bpm");
    p.AvePower.Text = QLocale().toString(Visible.dAvePower, 'f', 0) + QStringLiteral(" W");
    if (RefVisible) {
        p.AveHR.Hint = DifferenceHint(QStringLiteral("Durchschnittspuls"),
                                      double(Visible.AveHeartRate) - RefVisible->AveHeartRate, 0,
                                      QStringLiteral(" bpm"));
        p.AvePower.Hint = DifferenceHint(QStringLiteral("Durchschnittsleistung"),
                                         Visible.dAvePower - RefVisible->dAvePower, 1, QStringLiteral(" W"));
    }
    return p;
}

TRefilteredRows RefilterVisibleRanges(TTourSlots& Slots, const TCalcSettings& f) {
    TRefilteredRows rows;
    const int needed[3] = {kLoadStateRef, kLoadStateAdd1, kLoadStateAdd2};
    for (TSlotId id : kAllSlots) {
        const int s = SlotIndex(id);
        if (Slots.LoadState < needed[s]) continue;
        TTourSlot& slot = Slots.Slot(id);
        slot.VisibleTourInfo.RecMode = Slots.RefRecMode;
        if (slot.VisibleHacBase.size() > 1) {
            try {
                FilterInvalidHeartRates(slot.VisibleHacBase, slot.VisibleTourInfo, f.UpperFilterLimit,
                                        f.LowerFilterLimit, f.HideGoDownPulseCount, f.HideGoUpPulseCount,
                                        f.ImpossibleHRDelta);
            } catch (const std::exception& e) {
                throw ERovanta("Hinzugefügter Exception-Block für FilterInvalidHeartRates in MyIdle()\r\nReason: \r\n" +
                               std::string(e.what()));
            }
        }
        rows.Filled[s] = true;
        rows.Rows[s] = AveragePanels(slot.VisibleTourInfo, s > 0 ? &Slots.Ref().VisibleTourInfo : nullptr);
    }
    return rows;
}
