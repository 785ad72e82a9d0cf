#pragma once
// The enabled/visible state of every command of the main window and the
// visibility of its panels, derived from LoadState and a few mode flags.
// Pure data and rules: the window copies the result onto its actions.
#include <array>
#include <cstddef>

namespace shell {

// One entry per command whose state depends on the program state; commands
// not listed here (exit, options, about...) are always enabled.
enum class TCmd : std::size_t {
    LoadRef, SaveScript, LoadAdd, DeleteAdd, Reload, RecentFiles,
    ScaleStandard, ScaleAuto,
    StatusBar, ToolBar, Info, Donate, ShowMarker, ShowSlope, ShowHR, ShowFitness, ShowPower,
    FilterHR,
    AddInfo, AddMinMax, CursorFang, ViewTrend,
    AddInfoAtCursor,
    SnapRef, SnapAdd1, SnapAdd2,
    MoveMode, Cat, Cadence, Speed, WKg, Temp, HRRanges,
    Undo,
    PrintSetup, Print,
    ViewAddTrend,
    Add1Curves, Add2Curves,
    ZeroWhatIf,
    PowerCalc,
    Animation,
    FindNextSlope, FindNextSection, Unzoom,
    CommonZoom,
    PreviousFile, NextFile, PreviousAdd1, NextAdd1, PreviousAdd2, NextAdd2,
    SortRef, SortAdd1, SortAdd2,
    Export,
    Count
};
constexpr std::size_t kCmdCount = static_cast<std::size_t>(TCmd::Count);

struct TCommandInputs {
    int LoadState = 0;
    bool RaceWindowOpen = false;    // W: "Animation..." is on
    bool AnimationRunning = false;  // R
    bool AnimationPaused = false;   // P: paused and the cross-hair mode is not active
    bool AddInfoOn = false;         // "zusätzliche Auswertung"
    bool CursorFangOn = false;      // "Fadenkreuz fangen"
    bool TrendOn = false;           // "Trendlinien (Puls, Leistung)"
    bool MoveUndoEmpty = true;
    bool WhatIfAllZero = false;     // the three what-if values are 0
    bool PowerCalcOpen = false;
    int RefListCount = 0, Add1ListCount = 0, Add2ListCount = 0;
    int SortWindowSlot = -1;        // slot of an open sort-order window, -1 none
    int SortWindowLoadState = 0;    // the LoadState that window remembered
};

struct TCommandState {
    bool Enabled = true;
    bool Visible = true;
};

// Image index of the three sort commands: open window / closed.
constexpr int kSortImageOpen = 40;
constexpr int kSortImageClosed = 41;

struct TSystemState {
    std::array<TCommandState, kCmdCount> Commands{};
    std::array<int, 3> SortImage{kSortImageClosed, kSortImageClosed, kSortImageClosed};
    bool RefGuyVisible = false, AddGuy1Visible = false, AddGuy2Visible = false;
    bool LogoAnimationStops = false;  // a tour is shown: the logo rests at left 0
    int StatisticsRows = 1;           // height of the range statistics container in rows
    bool StatisticsAdd1Visible = false, StatisticsAdd2Visible = false;
    bool ClearAdd1FileName = false, ClearAdd2FileName = false;
    bool ChartsEnabled = false;
    bool ZoomAllowed = true, PanAllowed = true;
    bool TellAnalysisWindows = true;  // not while a sort-order window is open
    // Toggles of the comparison rider panels that must be released.
    bool ReleaseAdd1Toggles = false, ReleaseAdd2Toggles = false;

    const TCommandState& operator[](TCmd c) const { return Commands[static_cast<std::size_t>(c)]; }
    TCommandState& operator[](TCmd c) { return Commands[static_cast<std::size_t>(c)]; }
};

// Idempotent: the same inputs always give the same states.
TSystemState ComputeSystemState(const TCommandInputs& in);

}  // namespace shell
