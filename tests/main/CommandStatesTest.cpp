/*
 * Checks the rules that turn a set of plain inputs into enabled commands, visible panels and
 * permissions, without building a window. Each test fills a TCommandInputs, usually through At(),
 * passes it to ComputeSystemState and reads the returned state. That result is a snapshot, so a
 * test that changes an input has to compute it again. Inputs carry over from one step of a test to
 * the next, so later steps build on earlier ones.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/shell/CommandStates.h"

using shell::ComputeSystemState;
using shell::TCmd;
using shell::TCommandInputs;

namespace {

// Commands enabled at each LoadState with no windows open, no animation,
// the toggles off, empty file lists and what-if values that are not zero.
const std::map<int, std::set<TCmd>> kEnabledAt = {
    {0,
     {TCmd::LoadRef, TCmd::RecentFiles, TCmd::StatusBar, TCmd::ToolBar, TCmd::Info, TCmd::Donate,
      TCmd::ShowMarker, TCmd::ShowSlope, TCmd::ShowHR, TCmd::ShowFitness, TCmd::ShowPower, TCmd::PowerCalc,
      TCmd::SortRef, TCmd::SortAdd1, TCmd::SortAdd2}},
    {10,
     {TCmd::LoadRef, TCmd::SaveScript, TCmd::LoadAdd, TCmd::Reload, TCmd::RecentFiles, TCmd::ScaleStandard,
      TCmd::ScaleAuto, TCmd::StatusBar, TCmd::ToolBar, TCmd::Info, TCmd::Donate, TCmd::ShowMarker,
      TCmd::ShowSlope, TCmd::ShowHR, TCmd::ShowFitness, TCmd::ShowPower, TCmd::FilterHR, TCmd::AddInfo,
      TCmd::AddMinMax, TCmd::CursorFang, TCmd::ViewTrend, TCmd::MoveMode, TCmd::Cat, TCmd::Cadence,
      TCmd::Speed, TCmd::WKg, TCmd::Temp, TCmd::HRRanges, TCmd::PrintSetup, TCmd::Print, TCmd::ZeroWhatIf,
      TCmd::PowerCalc, TCmd::Animation, TCmd::FindNextSlope, TCmd::FindNextSection, TCmd::Unzoom,
      TCmd::SortRef, TCmd::SortAdd1, TCmd::SortAdd2, TCmd::Export}},
};

// Turns the flags into a set, so that a comparison also finds a command that is enabled but should
// not be. The index serves as the TCmd value, which requires the values to run from 0 to kCmdCount
// - 1.
std::set<TCmd> EnabledCommands(const TCommandInputs& in)
{
    const auto st = ComputeSystemState(in);
    std::set<TCmd> out;
    for (std::size_t i = 0; i < shell::kCmdCount; ++i)
        if (st.Commands[i].Enabled)
            out.insert(static_cast<TCmd>(i));
    return out;
}

// Everything but the load state keeps its default: file lists empty, no race, sort or power
// window, nothing to undo.
TCommandInputs At(int loadState)
{
    TCommandInputs in;
    in.LoadState = loadState;
    return in;
}

}  // namespace

TEST(CommandStates, EnabledCommandsAtEachLoadState)
{
    // The higher states are derived from the table's entry for 10, so each step names just what
    // changes: at 20 three commands are added, at 30 one goes and one comes.
    std::set<TCmd> at20 = kEnabledAt.at(10);
    at20.insert({TCmd::DeleteAdd, TCmd::CommonZoom, TCmd::Add1Curves});
    std::set<TCmd> at30 = at20;
    at30.erase(TCmd::LoadAdd);  // both comparison slots are taken
    at30.insert(TCmd::Add2Curves);

    EXPECT_EQ(EnabledCommands(At(0)), kEnabledAt.at(0));
    EXPECT_EQ(EnabledCommands(At(10)), kEnabledAt.at(10));
    EXPECT_EQ(EnabledCommands(At(20)), at20);
    EXPECT_EQ(EnabledCommands(At(30)), at30);
}

TEST(CommandStates, PanelsAndVisibilityFollowLoadState)
{
    // "S" is the load state, the other fields are what it must produce. One statistics row remains
    // even with no tour, and a comparison's file name is cleared exactly when its panel is hidden.
    struct Row {
        int S;
        bool ref, add1, add2;
        int rows;
        bool charts, clear1, clear2;
    };
    const Row rows[] = {
        {0, false, false, false, 1, false, true, true},
        {10, true, false, false, 1, true, true, true},
        {20, true, true, false, 2, true, false, true},
        {30, true, true, true, 3, true, false, false},
    };
    for (const Row& r : rows) {
        // Names the load state in a failure message, as the checks are the same for each row.
        SCOPED_TRACE(r.S);
        const auto st = ComputeSystemState(At(r.S));
        EXPECT_EQ(st.RefGuyVisible, r.ref);
        EXPECT_EQ(st.AddGuy1Visible, r.add1);
        EXPECT_EQ(st.AddGuy2Visible, r.add2);
        EXPECT_EQ(st.StatisticsRows, r.rows);
        EXPECT_EQ(st.StatisticsAdd1Visible, r.add1);
        EXPECT_EQ(st.StatisticsAdd2Visible, r.add2);
        EXPECT_EQ(st.ChartsEnabled, r.charts);
        EXPECT_EQ(st.ClearAdd1FileName, r.clear1);
        EXPECT_EQ(st.ClearAdd2FileName, r.clear2);
        EXPECT_EQ(st[TCmd::NextAdd1].Visible, r.add1);
        EXPECT_EQ(st[TCmd::SortAdd2].Visible, r.add2);
        // Visible is separate from enabled: with no tour the button is shown, although the table
        // does not list it as enabled.
        EXPECT_TRUE(st[TCmd::NextFile].Visible);
    }
}

TEST(CommandStates, RaceWindowBlocksFileCommandsButNotViewToggles)
{
    // All three slots are taken and, below, each list has five files. Navigation would thus be
    // possible, and it is the open race window that blocks it.
    TCommandInputs in = At(30);
    in.RaceWindowOpen = true;
    in.RefListCount = in.Add1ListCount = in.Add2ListCount = 5;
    auto st = ComputeSystemState(in);
    for (TCmd c : {TCmd::LoadRef, TCmd::SaveScript, TCmd::DeleteAdd, TCmd::Reload, TCmd::Print,
                   TCmd::PrintSetup, TCmd::NextFile, TCmd::PreviousAdd2, TCmd::SortRef, TCmd::FilterHR})
        EXPECT_FALSE(st[c].Enabled) << static_cast<int>(c);
    for (TCmd c : {TCmd::ShowHR, TCmd::ShowMarker, TCmd::Unzoom, TCmd::Animation, TCmd::Cadence})
        EXPECT_TRUE(st[c].Enabled) << static_cast<int>(c);

    // Running: the analysis windows and the animation command are locked.
    in.AnimationRunning = true;
    st = ComputeSystemState(in);
    for (TCmd c : {TCmd::Animation, TCmd::Cadence, TCmd::MoveMode, TCmd::Cat, TCmd::HRRanges})
        EXPECT_FALSE(st[c].Enabled) << static_cast<int>(c);

    // Paused (no cross-hair): view toggles and zooming go off.
    in.AnimationRunning = false;
    // The flag for running was taken back first, so the pause is tested on its own, with the race
    // window still open.
    in.AnimationPaused = true;
    st = ComputeSystemState(in);
    for (TCmd c : {TCmd::ShowHR, TCmd::StatusBar, TCmd::Unzoom, TCmd::CommonZoom, TCmd::FindNextSlope})
        EXPECT_FALSE(st[c].Enabled) << static_cast<int>(c);
    // Zooming and panning with the mouse are not commands, so they have flags of their own.
    EXPECT_FALSE(st.ZoomAllowed);
    EXPECT_FALSE(st.PanAllowed);
}

TEST(CommandStates, NavigationNeedsTwoFilesPerList)
{
    TCommandInputs in = At(20);
    // With one file there is no other to go to, with two there is. The third list stays at its
    // default and its slot is empty at 20.
    in.RefListCount = 1;
    in.Add1ListCount = 2;
    const auto st = ComputeSystemState(in);
    EXPECT_FALSE(st[TCmd::PreviousFile].Enabled);
    EXPECT_FALSE(st[TCmd::NextFile].Enabled);
    EXPECT_TRUE(st[TCmd::PreviousAdd1].Enabled);
    EXPECT_TRUE(st[TCmd::NextAdd1].Enabled);
    EXPECT_FALSE(st[TCmd::NextAdd2].Enabled);
}

TEST(CommandStates, DependentToggles)
{
    // First the defaults: each of these commands depends on another toggle, or on a move to undo,
    // and is off without it.
    TCommandInputs in = At(20);
    auto st = ComputeSystemState(in);
    EXPECT_FALSE(st[TCmd::AddInfoAtCursor].Enabled);
    EXPECT_FALSE(st[TCmd::SnapRef].Enabled);
    EXPECT_FALSE(st[TCmd::ViewAddTrend].Enabled);
    EXPECT_FALSE(st[TCmd::Undo].Enabled);

    in.AddInfoOn = in.CursorFangOn = in.TrendOn = true;
    // The input is phrased the other way round: false means there is a move to take back.
    in.MoveUndoEmpty = false;
    st = ComputeSystemState(in);
    EXPECT_TRUE(st[TCmd::AddInfoAtCursor].Enabled);
    EXPECT_TRUE(st[TCmd::SnapRef].Enabled);
    EXPECT_TRUE(st[TCmd::SnapAdd1].Enabled);
    EXPECT_FALSE(st[TCmd::SnapAdd2].Enabled);  // needs the second comparison tour
    EXPECT_TRUE(st[TCmd::ViewAddTrend].Enabled);
    EXPECT_TRUE(st[TCmd::Undo].Enabled);

    // Nothing is left to set to zero, and the power window is already open, so both commands would
    // have no effect.
    in.WhatIfAllZero = true;
    in.PowerCalcOpen = true;
    st = ComputeSystemState(in);
    EXPECT_FALSE(st[TCmd::ZeroWhatIf].Enabled);
    EXPECT_FALSE(st[TCmd::PowerCalc].Enabled);
}

TEST(CommandStates, OpenSortWindowLeavesOnlyItsOwnSortCommand)
{
    // While a sort window is open the load state itself is -10, and the state from before is
    // passed separately, here 20. Enabling follows the first, visibility mostly the second.
    TCommandInputs in = At(-10);
    // Slot 0 is the reference, 1 and 2 are the comparison tours; the sort images use the same
    // index.
    in.SortWindowSlot = 1;
    in.SortWindowLoadState = 20;
    const auto st = ComputeSystemState(in);
    EXPECT_FALSE(st[TCmd::SortRef].Enabled);
    EXPECT_TRUE(st[TCmd::SortAdd1].Enabled);
    EXPECT_FALSE(st[TCmd::SortAdd2].Enabled);
    EXPECT_EQ(st.SortImage[1], shell::kSortImageOpen);
    EXPECT_EQ(st.SortImage[0], shell::kSortImageClosed);
    // The remembered state decides what is shown and which names are kept.
    EXPECT_TRUE(st[TCmd::SortAdd1].Visible);
    EXPECT_FALSE(st[TCmd::SortAdd2].Visible);
    EXPECT_FALSE(st.ClearAdd1FileName);
    EXPECT_TRUE(st.ClearAdd2FileName);
    // Two rows, as for load state 20 in the table above, not the one row of an empty program.
    EXPECT_EQ(st.StatisticsRows, 2);
    EXPECT_TRUE(st.RefGuyVisible) << "the rider panels stay";
    EXPECT_TRUE(st.AddGuy1Visible);
    EXPECT_FALSE(st.AddGuy2Visible);
    EXPECT_TRUE(st.LogoAnimationStops);
    EXPECT_FALSE(st.TellAnalysisWindows);
    // Loading a reference is possible at 0, 10, 20 and 30, so it is the -10 that locks it.
    EXPECT_FALSE(st[TCmd::LoadRef].Enabled);
    EXPECT_FALSE(st.ChartsEnabled);
}

// Two slots and three states: at 10 both comparisons are empty and both groups are released, at 20
// the first is kept, at 30 the second is kept too.
TEST(CommandStates, ComparisonTogglesAreReleasedWhenTheirSlotEmpties)
{
    EXPECT_TRUE(ComputeSystemState(At(10)).ReleaseAdd1Toggles);
    EXPECT_TRUE(ComputeSystemState(At(10)).ReleaseAdd2Toggles);
    EXPECT_FALSE(ComputeSystemState(At(20)).ReleaseAdd1Toggles);
    EXPECT_TRUE(ComputeSystemState(At(20)).ReleaseAdd2Toggles);
    EXPECT_FALSE(ComputeSystemState(At(30)).ReleaseAdd2Toggles);
}
