#pragma once
// The main window: the rider strip, the two pages (tour information, charts
// with their statistics rows), menus, tool bars and the status bar. It owns
// the three tour slots, the options and its own settings, and forwards the
// user's commands to the slot operations and load commands. Everything that
// can be decided without a window lives in app/shell, app/slots and
// app/settings; this class only wires it to the widgets.
#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "app/charts/ExtremeMarkers.h"
#include "app/charts/SeriesBuilders.h"
#include "app/settings/ErrorLog.h"
#include "app/settings/Messages.h"
#include "app/settings/Options.h"
#include "app/shell/CommandStates.h"
#include "app/shell/Dialogs.h"
#include "app/shell/HintController.h"
#include "app/shell/MainActions.h"
#include "app/shell/StartUp.h"
#include "app/shell/WindowSettings.h"
#include "app/slots/FileNavigation.h"
#include "app/charts/Climbs.h"
#include "app/slots/HintRules.h"
#include "app/slots/LoadCommands.h"
#include "app/slots/SectionZoom.h"
#include "app/slots/SummaryPage.h"
#include "app/slots/TourSlots.h"
#include "app/slots/WhatIfPanel.h"

class QMenu;
class QTabWidget;
class QTimer;
class TChartInteraction;
class TClimbCategoryBar;
class TMainCharts;

namespace shell {
class IStartScreens;
class TWindowHost;
class TChartInfoWindows;
class TInfoPage;
class TStatisticsRows;
class TStatusBar;
class TWhatIfStrip;
}  // namespace shell

class TfrmMain : public QMainWindow,
                 public ITourSlotView,
                 public IMessageSink,
                 public ILoadCommandView,
                 public shell::IStartUpHost {
    Q_OBJECT
public:
    // Params: the program's arguments after its path.
    explicit TfrmMain(QStringList Params = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Tests answer the boxes and dialogs themselves.
    void SetMessageBoxes(IMessageSink* Boxes) { boxes_ = Boxes; }
    void SetFileDialogs(shell::IFileDialogs* Dialogs) { files_ = Dialogs; }

    // The idle handler: the deferred start-up on its first call, then the
    // visible-range refilter when it was asked for.
    void MyIdle();
    bool StartUpDone() const { return !firstIdlePending_; }
    // The splash and the start window take their turn at the end of every
    // idle cycle (none in a window without them).
    void SetStartScreens(shell::IStartScreens* Screens) { startScreens_ = Screens; }
    // The range statistics ask for the heart-rate refilter of the visible copies.
    void RequestRangeRefilter();

    TTourSlots& Slots() { return *slots_; }
    // The other windows of the program (zoom window, analysis windows, ...).
    shell::TWindowHost& Windows() const { return *windows_; }
    TLoadCommands& LoadCommands() { return *loadCommands_; }
    TMainCharts* Charts() const { return charts_; }
    shell::TStatusBar* StatusPanels() const { return status_; }
    shell::TWhatIfStrip* WhatIf() const { return whatIf_; }
    shell::TStatisticsRows* StatisticsRows() const { return stats_; }
    QTabWidget* Pages() const { return pcMain_; }
    const shell::TMainActions& Actions() const { return actions_; }
    const TOptions& Options() const { return options_; }
    const TRecentFiles& RecentFiles() const { return settings_.slRefFile; }
    const shell::TSystemState& SystemState() const { return systemState_; }

    // The application's error box for errors no command caught.
    void ShowUnhandledError(const QObject* Sender, const std::exception& Error);

    // --- ITourSlotView -------------------------------------------------------
    TSlotLoadOptions LoadOptions() const override;
    void RefreshOptions(TSlotId ReadSlot) override;
    void UnzoomAll() override;
    void ClearAllViews() override;
    void ClearMoveUndoList() override;
    void ResetWhatIfEdits() override;
    void ClearSlotSeries(TSlotId Slot) override;
    void HideHeartRateTitle() override;
    void BuildSlotSeries(TSlotId Slot, const TRiderPulse& Pulse) override;
    std::optional<double> FirstProfileX(TSlotId Slot) const override;
    void SetProfileTitle(const QString& Title) override;
    void FillSummaryPage() override;
    void ShowDifficultyStars() override;
    bool IsMaxToggleDown(TSlotId Slot) const override;
    void ShowExtremeMarkers(TSlotId Slot) override;
    void SetRiderName(TSlotId Slot, const QString& Name) override;
    void SetRiderWeight(TSlotId Slot, int TotalWeight) override;
    void SetEnergyLabel(TSlotId Slot, const QString& Text, const QString& Hint) override;
    void RunWhatIfHandlers() override;
    void SetAddFileNameText(TSlotId Slot, const QString& Line, const QString& Hint) override;
    void RememberRefFile(const QString& FileName) override;
    void UpdateSystemState() override;
    void RepaintStatusBar() override;
    void Repaint() override;

    // --- IMessageSink --------------------------------------------------------
    void ShowMessage(TMessageKind Kind, const QString& Text) override;
    bool Confirm(const QString& Text) override;
    void SetStatusText(int Panel, const QString& Text) override;

    // --- ILoadCommandView ----------------------------------------------------
    bool RunOpenDialog(TDialog Dialog, const QString& FileName,
                       const std::function<bool(const QStringList&)>& CanClose, QStringList& Selected) override;
    void StartOpenTimer() override;
    void StopOpenTimer() override;
    void SetBusyCursor() override;
    void RestoreCursor() override;
    void ResetStatusBar() override;

    // --- shell::IStartUpHost -------------------------------------------------
    int LoadState() const override;
    void SetStatusPanel1(const QString& Text) override;
    void SetBusyCursor(bool Busy) override;
    void SetDialogFileName(int Dialog, const QString& Path) override;
    void RebuildFileList(int Slot, const QString& Path) override;
    bool LoadSlot(int Slot, const QString& Path) override;
    void SetSlotFileName(int Slot, const QString& Path) override;
    void ShowComparisonFileName(int Slot, const QString& Path) override;
    bool ResolveScript(const QString& Script, QStringList& Files) override;
    void ShowError(const QString& Text) override;
    void ShowWarning(const QString& Text) override;

    // --- summary page and climbs (MainFormClimbs.cpp) --------------------------
    // The climbs in view, rated, in tour order (none before a tour is shown).
    std::vector<TClimb> ClimbsInView() const;
    // "Bergkateg.": draws the category bar with the climbs in view.
    void ShowClimbCategories();
    // actFindNextSlope "->Anstieg" (F5).
    void FindNextSlopeExecute();
    TClimbCategoryBar* ClimbBar() const { return climbBar_; }
    shell::TInfoPage* InfoPage() const { return infoPage_; }

    // --- commands ------------------------------------------------------------
    void SaveScriptExecute();
    void OpenRecentFile(const QString& Path);
    // Previous or next TUR file of the slot's folder (0 reference, 1, 2).
    void NavigateFile(int Slot, bool Next);
    void DeleteAddExecute();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void ConnectCommands();
    void RestoreWindowSettings();
    void SaveWindowSettings();
    void DeferredStartUp();
    void RangeRefilter();
    void ApplyChartVisibility();
    void BuildClimbBar();
    void ZoomToClimb(const TClimbZoom& Zoom);
    void ApplyChartOptions();
    // Confirmed options reach every view: calculation settings, heart-rate
    // curves, extreme markers, grid lines, scales, statistics, command states.
    void FollowOptions();
    // The samples of the slots LoadState counts as loaded, null for the others.
    std::array<const THacBase*, SlotCount> LoadedTours() const;
    void LayoutStatusPanels();
    void ShowHintInStatusBar(const QString& Hint);
    void StatusBarHint(int X);
    void ViewSwitched(TChartId Chart, bool On);
    TChartSeriesOptions CurrentChartOptions() const;
    void FollowChartSwitches(const TSlotSeriesResult& Result);
    void RefillComparisonCurves();
    void FilteredHRViewExecute();
    bool HandleArrowKey(QObject* Chart, int Key);
    shell::TCommandInputs CommandInputs() const;
    // The riders whose option entries are read: those of the slots LoadState
    // counts, the reference always, and the one just read into ReadSlot.
    TLoadedRiders RidersForOptions(std::optional<TSlotId> ReadSlot = std::nullopt) const;
    void ReadOptionsFile(std::optional<TSlotId> ReadSlot);
    // The window host and the windows of the catalogue.
    void ConnectWindows();

    QStringList params_;
    TErrorLog log_;
    QString iniPath_;
    std::unique_ptr<TTourSlots> slots_;
    std::unique_ptr<TLoadCommands> loadCommands_;
    std::unique_ptr<TFileNavigation> navigation_;
    // Declared after the slots: gone before them, so that no window hears of
    // a slot that is being destroyed.
    std::unique_ptr<shell::TWindowHost> windows_;
    TOptions options_;
    TMainWindowSettings settings_;
    shell::TSystemState systemState_;

    shell::TMessageBoxes platformBoxes_{this};
    shell::TPlatformFileDialogs platformFiles_{this};
    IMessageSink* boxes_ = &platformBoxes_;
    shell::IFileDialogs* files_ = &platformFiles_;

    shell::TMainActions actions_;
    shell::TStatusBar* status_ = nullptr;
    shell::TWhatIfStrip* whatIf_ = nullptr;
    shell::TInfoPage* infoPage_ = nullptr;
    shell::TStatisticsRows* stats_ = nullptr;
    QTabWidget* pcMain_ = nullptr;
    QWidget* tsChart_ = nullptr;
    TMainCharts* charts_ = nullptr;
    TClimbCategoryBar* climbBar_ = nullptr;
    TSummaryPage summaryPage_;
    QTimer* tmOpen_ = nullptr;

    shell::IStartScreens* startScreens_ = nullptr;
    bool firstIdlePending_ = true;
    bool idleBusy_ = false;
    bool rangeRefilterPending_ = false;
    bool shownOnce_ = false;
    bool settingsSaved_ = false;
    bool applyingViews_ = false;  // the program itself sets view switches
    int busyDepth_ = 0;

    // --- hints ---------------------------------------------------------------
    // The hints over the window (MainFormHints.cpp): extended markup hints,
    // the detail texts of the information page, the summary fields' status
    // bar hints, all timed by hints_.
public:
    shell::THintController* Hints() const { return hints_; }
    // The chart interaction answers whether the cross-hair mode is active;
    // no hint shows while it is.
    std::function<bool()> CrosshairActive;
    // What kind of hint control Control is; Pos (in Control) tells the
    // category bar from the rest of the profile chart. Slot: the rider of a
    // name or weight control.
    THintTarget HintTargetOf(const QWidget* Control, QPoint Pos = {}, int* Slot = nullptr) const;

private:
    void ConnectHints();
    bool ShowHint(shell::THintRequest& Request);
    void HintChanged(QWidget* Control);
    THintTextData HintTextData(THintTarget Target, int Slot, QPoint Pos) const;
    // The category bar while "Bergkateg." shows it over the profile chart.
    const TClimbCategoryBar* ShownClimbBar() const;
    shell::THintController* hints_ = nullptr;

    // --- section statistics and what-if panel ----------------------------------
public:
    // The statistics rows of the visible range, one per loaded slot; run
    // after every redraw of the profile chart.
    void ShowRefVisibleStats();
    void ShowAdd1VisibleStats();
    void ShowAdd2VisibleStats();
    // The info box for the rows selected in the marker list.
    void ShowBlockStats();
    // "->Sektion" (F6).
    void FindNextSectionExecute();
    // The page changed: the block of the marker list and the chart's range
    // follow each other.
    void SyncBlockAndChartRange(bool ToChartPage);
    // The rider strip: a total weight typed in, the three questions (the
    // ride-time one by the user or as the program's refresh), the reset.
    void WeightChanged(TSlotId Slot);
    void WeightChangeChanged();
    void TimeChangeChanged(bool UserChange);
    void MoreWattsChanged();
    void ZeroWhatIfExecute();

private:
    void ConnectStatistics();
    void ShowVisibleStatistics();
    void ShowSlotVisibleStats(TSlotId Slot);
    std::vector<int> SelectedMarkerRows() const;
    void MarkerListClicked();
    // Runs a handler of the strip; an error goes to the application's error box.
    void Guarded(const QObject* Sender, const std::function<void()>& Handler);
    // The three questions as the program's refresh.
    void RefreshWhatIf();
    void ReadWhatIfEdits();
    void ShowWhatIf(const TStatusChange& Status);
    void ApplyStatus(const TStatusChange& Status);
    void MaxToggleClicked(TSlotId Slot, bool Down);
    TWhatIfPanel whatIfPanel_;
    // "->Sektion" shows the section's panels over the statistics of the range
    // it zoomed to; the step after the redraw puts them back.
    std::optional<TSectionPanels> sectionPanels_;
    TValueRange sectionKm_;
    bool blockSelected_ = false;  // more than one row selected by the last click

    // --- chart interaction (MainFormInteraction.cpp) -------------------------
public:
    TChartInteraction* Interaction() const { return interaction_; }
    shell::TChartInfoWindows* ChartInfoWindows() const { return infoWindows_; }
    QMenu* ChartMenu() const { return chartMenu_; }

private:
    // Creates the mouse handling of the charts, its windows and the chart
    // menu, and connects the commands of zooming, moving and the crosshair.
    void ConnectChartInteraction();
    // Zoom and panning follow the command states.
    void ApplyChartInteractionStates(const shell::TSystemState& State);
    void ApplySnapTarget();
    // The rider panel of a grabbed curve stands out.
    void HighlightRiderPanel(int Slot, bool On);
    // Mouse moves outside the charts: the grab abandon check, the
    // additional information window goes, and the extreme-value markers
    // follow the statistics row under the pointer or go.
    void MouseMovedOutsideCharts(QWidget* Widget, Qt::MouseButtons Buttons);

    // --- extreme-value markers (MainFormExtremes.cpp) -------------------------
public:
    // The pointer on the statistics row of Slot: its markers are made anew
    // while "autom. min./max. Punkte" is on and its "max" toggle is up.
    void ExtremeMarkersHover(int Slot);
    // The pointer on the window's surface, tool bar, tabs, logo or a rider
    // panel: the markers of the slots whose toggle is up go.
    void ExtremeMarkersLeave();

private:
    void ConnectExtremeMarkers();
    TExtremeChoice ExtremeChoice() const;
    void ViewAddMinMaxExecute(bool Checked);
    // The options changed: every shown marker series is made anew.
    void RefillExtremeMarkers();

    TChartInteraction* interaction_ = nullptr;
    shell::TChartInfoWindows* infoWindows_ = nullptr;
    QMenu* chartMenu_ = nullptr;
    std::array<QString, 3> riderPanelStyles_;
};
