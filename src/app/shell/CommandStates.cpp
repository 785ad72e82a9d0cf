/*
 * Derives all command and panel states in one pass from the inputs, keeping nothing between calls.
 * LoadState works as a scale: most rules compare it with 0, 10, 20 or 30, and the mode flags then
 * narrow the result. Two values are in play: S decides what may be used, shownS what stays
 * visible. They differ only while a sort-order window is open.
 */
#include "app/shell/CommandStates.h"

namespace shell {

TSystemState ComputeSystemState(const TCommandInputs& in)
{
    TSystemState st;
    const int S = in.LoadState;
    const bool W = in.RaceWindowOpen, R = in.AnimationRunning, P = in.AnimationPaused;
    const bool sortOpen = in.SortWindowSlot >= 0;
    // While a sort-order window is open the state it remembered decides what
    // is shown; LoadState itself is -10 then.
    const int shownS = sortOpen ? in.SortWindowLoadState : S;

    // Changes Enabled only; commands stay visible unless the Add1 and Add2 rules further down hide
    // them.
    auto set = [&](TCmd c, bool enabled) { st[c].Enabled = enabled; };

    set(TCmd::LoadRef, S >= 0 && !W);
    set(TCmd::SaveScript, S >= 10 && !W);
    set(TCmd::LoadAdd, S > 0 && S < 30 && !W);
    set(TCmd::DeleteAdd, S > 10 && !W);
    set(TCmd::Reload, S >= 10 && !W);
    set(TCmd::Export, S >= 10 && !W);
    set(TCmd::RecentFiles, S >= 0);
    set(TCmd::ScaleStandard, S >= 10);
    set(TCmd::ScaleAuto, S >= 10);
    for (TCmd c : {TCmd::StatusBar, TCmd::ToolBar, TCmd::Info, TCmd::Donate, TCmd::ShowMarker,
                   TCmd::ShowSlope, TCmd::ShowHR, TCmd::ShowFitness, TCmd::ShowPower})
        set(c, S >= 0 && !P);
    set(TCmd::FilterHR, S >= 10 && !W && !P);
    for (TCmd c : {TCmd::AddInfo, TCmd::AddMinMax, TCmd::CursorFang, TCmd::ViewTrend})
        set(c, S >= 10);
    set(TCmd::AddInfoAtCursor, S >= 10 && in.AddInfoOn);
    set(TCmd::SnapRef, S >= 10 && in.CursorFangOn);
    set(TCmd::SnapAdd1, S >= 20 && in.CursorFangOn);
    set(TCmd::SnapAdd2, S >= 30 && in.CursorFangOn);
    // A paused animation does not release these commands; only R counts here, not P.
    for (TCmd c : {TCmd::MoveMode, TCmd::Cat, TCmd::Cadence, TCmd::Speed, TCmd::WKg, TCmd::Temp,
                   TCmd::HRRanges})
        set(c, S >= 10 && !R);
    set(TCmd::Undo, S >= 10 && !in.MoveUndoEmpty && !W);
    set(TCmd::PrintSetup, S > 0 && !W);
    set(TCmd::Print, S > 0 && !W);
    set(TCmd::ViewAddTrend, S >= 20 && in.TrendOn);
    set(TCmd::Add1Curves, S >= 20);
    set(TCmd::Add2Curves, S >= 30);
    set(TCmd::ZeroWhatIf, S > 0 && !in.WhatIfAllZero);
    set(TCmd::PowerCalc, S >= 0 && !in.PowerCalcOpen);
    set(TCmd::Animation, S >= 10 && !R);
    for (TCmd c : {TCmd::FindNextSlope, TCmd::FindNextSection, TCmd::Unzoom})
        set(c, S > 0 && !P);
    set(TCmd::CommonZoom, S >= 20 && !P);
    set(TCmd::PreviousFile, S > 0 && !W && in.RefListCount >= 2);
    set(TCmd::NextFile, S > 0 && !W && in.RefListCount >= 2);
    set(TCmd::PreviousAdd1, S > 0 && !W && in.Add1ListCount >= 2);
    set(TCmd::NextAdd1, S > 0 && !W && in.Add1ListCount >= 2);
    set(TCmd::PreviousAdd2, S > 0 && !W && in.Add2ListCount >= 2);
    set(TCmd::NextAdd2, S > 0 && !W && in.Add2ListCount >= 2);

    const TCmd sortCmds[3] = {TCmd::SortRef, TCmd::SortAdd1, TCmd::SortAdd2};
    // The sort commands are the only ones still allowed at -10. With a window open for slot 1,
    // SortAdd1 stays enabled and gets the open image, while the other two are disabled.
    for (int slot = 0; slot < 3; ++slot) {
        bool enabled = S >= -10 && !W;
        if (sortOpen)
            enabled = enabled && slot == in.SortWindowSlot;
        set(sortCmds[slot], enabled);
        st.SortImage[slot] = sortOpen && slot == in.SortWindowSlot ? kSortImageOpen : kSortImageClosed;
    }

    // Taken from shownS, so opening a sort window does not make the commands vanish. With S at -10
    // and a remembered 20, the Add1 commands stay visible and the Add2 commands are hidden.
    const bool add1Shown = shownS >= 20, add2Shown = shownS >= 30;
    for (TCmd c : {TCmd::PreviousAdd1, TCmd::NextAdd1, TCmd::SortAdd1})
        st[c].Visible = add1Shown;
    for (TCmd c : {TCmd::PreviousAdd2, TCmd::NextAdd2, TCmd::SortAdd2})
        st[c].Visible = add2Shown;

    // The rider panels stay while a sort order is chosen.
    st.RefGuyVisible = shownS > 0;
    st.LogoAnimationStops = shownS > 0;
    st.AddGuy1Visible = shownS > 19;
    st.AddGuy2Visible = shownS > 29;

    // Rows follow S itself, except at -10, where the remembered state counts: a remembered 30
    // still gives 3 rows.
    if (S == 20)
        st.StatisticsRows = 2;
    else if (S == 30)
        st.StatisticsRows = 3;
    else if (S == -10)
        st.StatisticsRows = shownS >= 30 ? 3 : shownS >= 20 ? 2 : 1;
    else
        st.StatisticsRows = 1;
    st.StatisticsAdd1Visible = add1Shown;
    st.StatisticsAdd2Visible = add2Shown;

    // By shownS as well, so the file names survive an open sort window.
    st.ClearAdd2FileName = shownS < 30;
    st.ClearAdd1FileName = shownS < 20;

    // By S, unlike the panels: the charts are disabled while S is -10, even though the rider
    // panels remain.
    st.ChartsEnabled = S > 0;
    st.ZoomAllowed = !P;
    st.PanAllowed = !in.AnimationPaused;
    st.TellAnalysisWindows = S != -10;

    // Exact values, not ranges: at -10 nothing is released, so the toggles outlast the choice of a
    // sort order.
    st.ReleaseAdd1Toggles = S == 10;
    st.ReleaseAdd2Toggles = S == 10 || S == 20;
    return st;
}

}  // namespace shell
