/*
 * Turns a typed total weight into rider and material weights and recomputes the powers that depend
 * on them. ReadTotalWeight only judges the text; the caller passes a valid total on to
 * ApplyTotalWeight, which changes the slot.
 */
#include "app/slots/RiderWeight.h"

#include <algorithm>

#include "app/common/DisplayText.h"
#include "app/slots/VisibleStatistics.h"
#include "calc/ConvertFuncs.h"
#include "data/Numbers.h"

TWeightInput ReadTotalWeight(const QString& text, int editMin, int editMax, TSlotId slot) {
    TWeightInput input;
    if (text.isEmpty()) return input;
    const std::optional<int32_t> n = TryStrToInt(text.toStdString());
    if (!n) {
        const QString which[] = {QString(), QStringLiteral(" (ADD1)"), QStringLiteral(" (Add2)")};
        input.Kind = TWeightInput::Invalid;
        input.Status = QStringLiteral("ungültiger Wert für Gesamtgewicht") + which[SlotIndex(slot)] +
                       QStringLiteral(" (?)");
        input.EditValue = editMin > 1 ? editMin : 2;
        return input;
    }
    // Numbers outside 2 to 255 are ignored, not limited. With edit limits of 40 and 200, 250
    // becomes 200 while 300 changes nothing.
    if (*n < 2 || *n > 255) return input;
    input.Kind = TWeightInput::Weight;
    input.Total = std::clamp(*n, editMin, editMax);
    return input;
}

void ApplyTotalWeight(TTourSlot& slot, int total, uint8_t recMode) {
    TBikerInfo& biker = slot.BikerInfo;
    // With 12 kg of material, a total of 80 leaves 68 for the rider; a total of 10 gives 1 and 9.
    // The rider keeps at least 1 kg as long as the total is 2 or more.
    if (biker.MaterialWeight < total) {
        biker.BikerWeight = static_cast<uint8_t>(total - biker.MaterialWeight);
    } else {
        biker.MaterialWeight = 1;
        biker.BikerWeight = static_cast<uint8_t>(total - 1);
    }
    slot.VisibleBikerInfo.BikerWeight = biker.BikerWeight;
    slot.VisibleBikerInfo.MaterialWeight = biker.MaterialWeight;
    slot.TourInfo.RecMode = recMode;
    slot.VisibleTourInfo.RecMode = recMode;
    // Weights and recording mode must be set before this, as the calculation takes both records.
    CalculatePowersAndCED(slot.HacBase, slot.BikerInfo, slot.TourInfo);
    if (slot.VisibleHacBase.size() >= 2)
        CalculatePowersAndCED(slot.VisibleHacBase, slot.VisibleBikerInfo, slot.VisibleTourInfo);
}

TWeightPanels WeightPowerPanels(const TTourInfo& visible, const TChartSeries& power, TIndexRange range,
                                const QLocale& locale) {
    return {{FixedText(visible.dAvePower, 0, locale) + QStringLiteral(" W"), {}},
            {FixedText(SeriesMaximum(power, range).Value, 0, locale) + QStringLiteral(" W"), {}}};
}
