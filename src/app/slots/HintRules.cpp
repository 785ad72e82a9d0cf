/*
 * Turns the kind of control under the pointer and a snapshot of program state into a decision
 * about hints, without touching a widget. ChooseHint settles whether and how long a hint shows;
 * when it answers with Extended, ExtendedHintText supplies the markup for the same target.
 * FieldStatusHint is a separate path for summary fields that fills the status bar and an empty
 * detail area. The functions keep no state between calls, so the caller has to pass the current
 * load state and detail tag each time.
 */
#include "app/slots/HintRules.h"

#include "app/slots/HintTexts.h"
#include "app/slots/TourSlot.h"

namespace {

// Keep this list in step with the switch in ExtendedHintText: a target accepted here but without a
// case there would be marked Extended and get an empty text.
bool HasExtendedHint(THintTarget t) {
    switch (t) {
        case THintTarget::AnimationButton:
        case THintTarget::MoveModeButton:
        case THintTarget::UnzoomButton:
        case THintTarget::FindNextSlopeButton:
        case THintTarget::CategoriesButton:
        case THintTarget::ChartToolBar:
        case THintTarget::MarkerList:
        case THintTarget::Logo:
        case THintTarget::RiderName:
        case THintTarget::RefWeight:
        case THintTarget::AddWeight:
        case THintTarget::CategoryBar:
        case THintTarget::FitnessChart: return true;
        default: return false;
    }
}

// Hints whose values may change while the pointer stays: they come back.
bool ShowsAgain(THintTarget t) {
    // The answer counts only for targets that HasExtendedHint accepts too, because ChooseHint asks
    // inside that branch.
    switch (t) {
        case THintTarget::FitnessChart:
        case THintTarget::RiderName:
        case THintTarget::RefWeight:
        case THintTarget::AddWeight:
        case THintTarget::FindNextSlopeButton:
        case THintTarget::CategoriesButton: return true;
        default: return false;
    }
}

bool IsChart(THintTarget t) {
    return t == THintTarget::ProfileChart || t == THintTarget::HRChart || t == THintTarget::PowerChart ||
           t == THintTarget::FitnessChart;
}

TInfoTag ExplanationOf(THintTarget t, int loadState) {
    switch (t) {
        case THintTarget::MarkerList: return itBlock;
        case THintTarget::PauseTime: return itPauses;
        case THintTarget::Temperature: return loadState >= kLoadStateRef ? itTemperatures : itNone;
        case THintTarget::Category: return itDifficulty;
        default: return itNone;
    }
}

// Cuts at the first carriage return: "A\r\nB" gives "A", and a hint without one comes back whole.
QString FirstLine(const QString& hint) { return hint.section(QLatin1Char('\r'), 0, 0); }

}  // namespace

// The order matters: the blocking states come first, then the explanation, then the extended hint,
// and last the chart and status bar rules, which may override what was set before.
THintChoice ChooseHint(const THintSituation& s) {
    THintChoice c;
    if (s.AnimationRunning || s.CrosshairActive) return c;
    c.Show = true;
    // Comparing with the tag already on display avoids writing the same explanation again while
    // the pointer returns to its field.
    if (const TInfoTag tag = ExplanationOf(s.Target, s.LoadState); tag != itNone && tag != s.InfoTag) c.Detail = tag;

    // The rider name, for example, gets 8000 ms and comes back after 10000 ms, while the logo gets
    // 5000 ms and keeps 0, so it does not return by itself. The category bar's plain text is the
    // fallback for when extended hints are off.
    if (s.ShowExtendedHints && HasExtendedHint(s.Target)) {
        c.Extended = true;
        c.HideTimeout = s.Target == THintTarget::Logo ? kLogoHintHide : kExtendedHintHide;
        if (ShowsAgain(s.Target)) c.ReshowTimeout = kHintReshow;
    } else if (s.Target == THintTarget::CategoryBar) {
        c.PlainText = QStringLiteral("Bergkategorien");
    }

    // A fresh choice is returned rather than just clearing Show, so that the Extended flag and the
    // timeouts set above for the fitness chart are dropped too.
    if (IsChart(s.Target) && s.AddInfo && s.AddInfoAtCursor) {
        // The information window follows the pointer there; a hint would
        // cover it.
        return THintChoice{};
    } else if (IsChart(s.Target) && s.Target != THintTarget::FitnessChart) {
        // The fitness chart is left out of this branch because 500 ms would overwrite its 8000 ms
        // for the extended hint.
        c.HideTimeout = kChartHintHide;
    } else if (s.Target == THintTarget::StatusBar) {
        c.HideTimeout = kStatusBarHintHide;
    }
    return c;
}

// Both weight targets read the same Biker field, so the caller must fill Data with the rider whose
// label is under the pointer.
QString ExtendedHintText(THintTarget t, const THintTextData& d) {
    switch (t) {
        case THintTarget::AnimationButton: return AnimationHintText();
        case THintTarget::MoveModeButton: return MoveModeHintText();
        case THintTarget::UnzoomButton: return UnzoomHintText();
        case THintTarget::FindNextSlopeButton: return FindNextSlopeHintText();
        case THintTarget::CategoriesButton: return CategoriesHintText();
        case THintTarget::ChartToolBar: return ChartToolBarHintText();
        case THintTarget::MarkerList: return MarkerListHintText(d.ChartPageCaption);
        case THintTarget::Logo: return LogoHintText(d.Version);
        case THintTarget::RiderName: return RiderHintText(d.RiderName, d.Biker, d.RiderOptions);
        case THintTarget::RefWeight: return RefWeightHintText(d.Biker.BikerWeight, d.Biker.MaterialWeight);
        case THintTarget::AddWeight: return AddWeightHintText(d.Biker.BikerWeight, d.Biker.MaterialWeight);
        case THintTarget::CategoryBar: return CategoryBarHintText(d.DetailBandShown, d.Climb, d.TopOfClimb);
        case THintTarget::FitnessChart: return FitnessChartHintText();
        default: return {};
    }
}

// Unlike ChooseHint, this does not compare tags: an explanation is offered only for an empty
// detail area, so text already there is not replaced.
TFieldStatusHint FieldStatusHint(THintTarget t, int loadState, bool infoAreaEmpty, const QString& fieldHint,
                                 const QString& temperatureHeading, const QString& temperatureCaption) {
    TFieldStatusHint h;
    const bool tour = loadState >= kLoadStateRef;
    switch (t) {
        case THintTarget::MarkerList:
            h.SetsPanel0 = true;
            h.Panel0 = FirstLine(fieldHint);
            if (infoAreaEmpty) h.Detail = itBlock;
            break;
        case THintTarget::PauseTime:
            h.SetsPanel0 = true;
            h.Panel0 = FirstLine(fieldHint);
            // The panel text is set before the tour test, so without a tour the hint still appears
            // but no explanation is chosen.
            if (infoAreaEmpty && tour) h.Detail = itPauses;
            break;
        case THintTarget::Temperature:
            // Leaving here keeps SetsPanel0 false, which tells the caller to leave the panel as it
            // is, as opposed to setting it to an empty text.
            if (!tour) break;
            h.SetsPanel0 = true;
            h.Panel0 = temperatureHeading + QLatin1Char(' ') + temperatureCaption;
            if (infoAreaEmpty) h.Detail = itTemperatures;
            break;
        case THintTarget::Category:
            if (!tour) break;
            // The star labels' hint is shown whole, line break included.
            h.SetsPanel0 = true;
            h.Panel0 = fieldHint;
            if (infoAreaEmpty) h.Detail = itDifficulty;
            break;
        default: break;
    }
    return h;
}
