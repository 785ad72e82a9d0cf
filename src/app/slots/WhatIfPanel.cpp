/*
 * Answers three what-if questions: each reads its spin edit, narrows it to what the visible range
 * allows, runs a calculation and fills its answer with header, text and number. The input is the
 * reference slot's visible copies, which must be computed beforehand. A value of zero ends a
 * question early with a placeholder. Apart from the edits and answers, only the time question
 * keeps state between calls, in TimeClipped and TimeRemembered.
 */
#include "app/slots/WhatIfPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/settings/Messages.h"
#include "app/common/DisplayText.h"
#include "calc/ConvertFuncs.h"

using namespace whatiftext;

namespace {

constexpr double kMaxPowerDiff = 1000;  // W; beyond this the answer makes no sense

// n minutes as a duration; none above 59.
std::optional<TDateTime> Minutes(int n) { return TryEncodeTime(0, std::abs(n), 0); }

// The header is emptied too, so that no " spart" stands beside a placeholder.
void Unanswered(TWhatIfAnswer& a, const QString& placeholder) { a = {QString(), placeholder, std::nullopt}; }

void ShowPowerDiff(TWhatIfAnswer& a, double x, TStatusChange& status, const QLocale& locale) {
    // The negated comparison also catches NaN, for which every comparison is false; exactly 1000 W
    // is refused as well.
    if (!(std::fabs(x) < kMaxPowerDiff)) {
        a.Result = NoPower;
        a.Value.reset();
        status.Set(StatusPanelError, OutOfRange);
        return;
    }
    a.Result = FixedText(std::fabs(x), 1, locale) + QStringLiteral(" W");
    a.Value = x;
}

}  // namespace

void TSpinEdit::SetRange(int newMin, int newMax) {
    Min = newMin;
    // std::clamp needs Min <= Max, so a maximum below the minimum is raised to it: (5, 2) becomes
    // 5 to 5.
    Max = std::max(newMin, newMax);
    Value = std::clamp(Value, Min, Max);
}

void TSpinEdit::SetValue(int newValue) { Value = std::clamp(newValue, Min, Max); }

void TStatusChange::Set(int panel, const QString& text) { (panel == StatusPanelHint ? Panel0 : Panel1) = text; }

// Drops texts set earlier, so a question sets its message after the reset.
void TStatusChange::ResetBar() {
    Reset = true;
    Panel0.reset();
    Panel1.reset();
}

TStatusChange MergeQuestionStatus(const TStatusChange& weight, const TStatusChange& time,
                                  const TStatusChange& power) {
    TStatusChange merged;
    for (const TStatusChange* s : {&weight, &time, &power}) {
        if (s->Reset) merged.ResetBar();
        if (s->Panel0) merged.Panel0 = s->Panel0;
        const bool message = merged.Panel1 && !merged.Panel1->isEmpty();
        // An empty text passes only while no message is held: "A" from the weight question
        // survives two empty texts, but a later message replaces it.
        if (s->Panel1 && (!s->Panel1->isEmpty() || !message)) merged.Panel1 = s->Panel1;
    }
    return merged;
}

TStatusChange TWhatIfPanel::WeightChangeChanged(TTourSlot& ref, const QLocale& locale) {
    TStatusChange status;
    status.Set(StatusPanelError, QString());
    int v = WeightChange.Value;
    if (v == 0) {
        Unanswered(Weight, NoPower);
        return status;
    }
    Weight.Header = v > 0 ? QStringLiteral(" erfordert") : QStringLiteral(" spart");
    // Rider and material keep at least 1 kg each.
    const TBikerInfo& biker = ref.VisibleBikerInfo;
    // A rider of 30 kg with 12 kg of material can spare 29 + 11 = 40 kg, so a change of -45
    // becomes -40. A positive change never enters the branch below, since spare is at least 0.
    const int spare = std::max(0, (biker.BikerWeight - 1) + (biker.MaterialWeight - 1));
    if (spare < -v) {
        WeightChange.SetRange(-spare, spare);
        WeightChange.SetValue(-spare);
        v = WeightChange.Value;
        status.Set(StatusPanelError, WeightAdjusted);
    } else {
        // Undoes the narrower limits an earlier clip may have left.
        WeightChange.SetRange(-WeightChangeLimit, WeightChangeLimit);
    }
    if (v == 0) {
        Unanswered(Weight, NoPower);
        return status;
    }
    THacBase samples = ref.VisibleHacBase.Copy();
    TBikerInfo rider = ref.VisibleBikerInfo;
    double x = 0;
    // The calculation takes the kg removed, hence the flipped sign: -5 in the edit is passed as 5.
    WhatIfLessWeight(samples, rider, -v, x, ref.VisibleTourInfo.SampleInterval);
    ShowPowerDiff(Weight, x, status, locale);
    return status;
}

TStatusChange TWhatIfPanel::TimeChangeChanged(TTourSlot& ref, uint8_t recMode, bool userChange,
                                              const QLocale& locale) {
    TStatusChange status;
    status.Set(StatusPanelError, QString());
    const int v = TimeChange.Value;
    if (v == 0) {
        Unanswered(Time, NoPower);
        return status;
    }
    const bool longer = v > 0;
    Time.Header = longer ? QStringLiteral(" spart") : QStringLiteral(" erfordert");
    // Minutes drops the sign, so longer carries the direction to the calculation.
    std::optional<TDateTime> less = Minutes(v);
    if (!less) {
        Time.Result = QStringLiteral("<n.a.>");
        Time.Value.reset();
        return status;
    }
    ref.VisibleTourInfo.RecMode = recMode;
    const TDateTime rideTime = ref.VisibleTourInfo.NetRideTime;
    // The minutes of a ride time shorter than the asked change, with the
    // change's sign.
    const auto clipToRideTime = [&] {
        // The change is at most 59 minutes and this runs only when the ride time does not exceed
        // it, so there are no hours to lose: 0:25:40 gives 25.
        const int m = DecodeTime(rideTime).min;
        TimeChange.SetRange(-m, m);
        TimeChange.SetValue(v < 0 ? -m : m);
    };
    if (*less > rideTime) {
        clipToRideTime();
        less = Minutes(TimeChange.Value);
        status.Set(StatusPanelHint, TimeAtMaximum);
        // Only the first clip by a refresh stores v. On a later one the edit already holds the
        // clipped value, which would overwrite the one to give back.
        if (!userChange && !TimeClipped) {
            TimeClipped = true;
            TimeRemembered = v;
            // A refresh calculates with the exact ride time, seconds included, although the edit
            // shows whole minutes.
            less = rideTime;
            status.ResetBar();
            status.Set(StatusPanelError, TimeAdjusted);
        }
    } else {
        status.Set(StatusPanelHint, StatusReady);
        if (userChange) {
            // The user's own value is the one to keep from now on.
            TimeChange.SetRange(-TimeChangeLimit, TimeChangeLimit);
            TimeClipped = false;
        } else if (TimeClipped) {
            const std::optional<TDateTime> remembered = Minutes(TimeRemembered);
            status.ResetBar();
            // With 40 remembered, a ride time of 45 minutes brings the 40 back, while one of 30
            // moves the edit to 30 and keeps it clipped.
            if (remembered && *remembered < rideTime) {
                TimeChange.SetRange(-TimeChangeLimit, TimeChangeLimit);
                TimeChange.SetValue(TimeRemembered);
                less = remembered;
                TimeClipped = false;
                status.Set(StatusPanelError, TimeRestored);
            } else {
                less = rideTime;
                clipToRideTime();
                status.Set(StatusPanelError, TimeAdjusted);
            }
        }
    }
    // A ride time below one minute clips the edit to 0, which leaves nothing to calculate.
    if (*less == 0) {
        Unanswered(Time, NoPower);
        return status;
    }
    double x = 0;
    WhatIfLessRideTime(ref.VisibleHacBase, ref.VisibleBikerInfo, ref.VisibleTourInfo, *less, longer, x);
    ShowPowerDiff(Time, x, status, locale);
    return status;
}

TStatusChange TWhatIfPanel::MoreWattsChanged(TTourSlot& ref, uint8_t recMode) {
    TStatusChange status;
    status.Set(StatusPanelError, QString());
    int v = MoreWatts.Value;
    if (v == 0) {
        Unanswered(Power, NoTime);
        return status;
    }
    Power.Header = v > 0 ? QStringLiteral(" spart") : QStringLiteral(" braucht");
    // The rider cannot ride with less than no power at all.
    const double average = ref.VisibleTourInfo.dAvePower;
    if (v + average > 0) {
        // A clip below raises only Min, so Max still holds the limit from which the lower end is
        // restored.
        MoreWatts.SetRange(-std::abs(MoreWatts.Max), MoreWatts.Max);
    } else {
        // Truncation keeps the cut within the average: 150.7 W allows -150. An average below 1 W
        // gives 0 and so the placeholder.
        const int lowest = -static_cast<int>(std::trunc(average));
        MoreWatts.SetRange(lowest, MoreWatts.Max);
        MoreWatts.SetValue(lowest);
        v = MoreWatts.Value;
        status.Set(StatusPanelError, PowerAdjusted);
    }
    if (v == 0) {
        Unanswered(Power, NoTime);
        return status;
    }
    ref.VisibleTourInfo.RecMode = recMode;
    TDateTime saved = 0;
    WhatIfMorePower(ref.VisibleHacBase, ref.VisibleBikerInfo, ref.VisibleTourInfo, v, saved);
    // Times count in days, so the first test wants less than 24 hours between the two; NaN fails
    // it and is reported as out of range.
    if (std::fabs(saved - ref.VisibleTourInfo.NetRideTime) < 1 && DecodeTime(saved).hour < 20) {
        Power.Result = TimeText(saved) + QStringLiteral(" h");
        // Days become seconds: 0.01 gives 864.
        Power.Value = saved * SecsPerDay;
    } else {
        Power.Result = NoTime;
        Power.Value.reset();
        status.Set(StatusPanelError, OutOfRange);
    }
    return status;
}

// Headers, edits and the time question's memory stay as they are, so the next successful range can
// go on from them.
void TWhatIfPanel::ShowRangeFailure() {
    Weight.Result = NoPower;
    Weight.Value.reset();
    Time.Result = NoPower;
    Time.Value.reset();
    Power.Result = QStringLiteral(" ") + NoTime;
    Power.Value.reset();
}
