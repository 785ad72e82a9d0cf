#include "app/slots/OptionsFollow.h"

#include "calc/ConvertFuncs.h"

bool SameHeartRateFilter(const TCalcSettings& A, const TCalcSettings& B) {
    return A.UpperFilterLimit == B.UpperFilterLimit && A.LowerFilterLimit == B.LowerFilterLimit &&
           A.HideGoDownPulseCount == B.HideGoDownPulseCount && A.HideGoUpPulseCount == B.HideGoUpPulseCount &&
           A.ImpossibleHRDelta == B.ImpossibleHRDelta;
}

bool FollowCalcSettings(TTourSlots& Slots, const TCalcSettings& Calc) {
    TTourSlot& ref = Slots.Ref();
    // A filter view the user switched (all heart rates let through) stays
    // as it is unless the limits themselves change.
    const bool refilter = Slots.LoadState >= kLoadStateRef && !SameHeartRateFilter(ref.CalcSettings, Calc);
    for (TSlotId id : kAllSlots) Slots.Slot(id).CalcSettings = Calc;
    if (refilter)
        FilterInvalidHeartRates(ref.HacBase, ref.TourInfo, Calc.UpperFilterLimit, Calc.LowerFilterLimit,
                                Calc.HideGoDownPulseCount, Calc.HideGoUpPulseCount, Calc.ImpossibleHRDelta);
    return refilter;
}
