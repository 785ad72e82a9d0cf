// TfrmMain: the views the slot operations and load commands drive, and the
// handlers of the window's commands.
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/MainForm.h"
#include "app/settings/Messages.h"
#include "app/charts/ChartOptions.h"
#include "app/charts/ChartScaling.h"
#include "app/charts/widgets/ChartInteraction.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/common/Clock.h"
#include "app/settings/HsrScript.h"
#include "app/settings/RiderNames.h"
#include "app/settings/TurFileList.h"
#include "app/shell/InfoPage.h"
#include "app/shell/StatisticsRows.h"
#include "app/shell/StatusBar.h"
#include "app/shell/WhatIfStrip.h"
#include "calc/ConvertFuncs.h"
#include "data/DateTimeUtils.h"
#include "data/TextCodec.h"

using shell::TCmd;

namespace {

// A filter string alternates a description with its pattern, separated by "|"; several patterns
// inside one entry are joined by ";".
const QString kScriptFilter = QStringLiteral("HAC Scriptdatei (*.hsr)|*.hsr");
// The reference dialog also offers scripts, because a script names the files of the whole
// comparison. The comparison dialog below offers tours but no scripts.
const QString kRefFilter =
    QStringLiteral("HAC-Dateien (*.tur; *.hsr)|*.tur;*.hsr|HAC Scriptdatei (*.hsr)|*.hsr|Alle Dateien (*.*)|*.*");
const QString kAddFilter = QStringLiteral("TUR-Datei (*.tur)|*.tur|Alle Dateien (*.*)|*.*");

}  // namespace

// Two signals are used on purpose. "triggered" comes from the user or from trigger(), while
// "toggled" also comes when code calls setChecked(). Handlers that must follow a restored or
// self-switched state hang on "toggled"; those that would refill curves needlessly hang on
// "triggered".
void TfrmMain::ConnectCommands()
{
    const auto& A = actions_;
    // Qt drops surplus signal arguments, so the same helper takes handlers without parameters and
    // handlers that want the checked state as a bool.
    auto on = [this](QAction* a, auto handler) { connect(a, &QAction::triggered, this, handler); };
    on(A[TCmd::LoadRef], [this] { loadCommands_->LoadRefExecute(); UpdateSystemState(); });
    on(A[TCmd::LoadAdd], [this] { loadCommands_->LoadAddExecute(); UpdateSystemState(); });
    on(A[TCmd::DeleteAdd], [this] { DeleteAddExecute(); });
    on(A[TCmd::Reload], [this] { slots_->Reload(); UpdateSystemState(); });
    // Swapping needs a loaded reference tour. The states are derived anew even when nothing was
    // swapped.
    on(A.actSwap, [this] {
        if (slots_->LoadState >= kLoadStateRef)
            slots_->Swap();
        UpdateSystemState();
    });
    on(A[TCmd::SaveScript], [this] { SaveScriptExecute(); });
    // The number is an index into kAllSlots: 0 is the reference tour, 1 and 2 are the comparison
    // tours.
    on(A[TCmd::PreviousFile], [this] { NavigateFile(0, false); });
    on(A[TCmd::NextFile], [this] { NavigateFile(0, true); });
    on(A[TCmd::PreviousAdd1], [this] { NavigateFile(1, false); });
    on(A[TCmd::NextAdd1], [this] { NavigateFile(1, true); });
    on(A[TCmd::PreviousAdd2], [this] { NavigateFile(2, false); });
    on(A[TCmd::NextAdd2], [this] { NavigateFile(2, true); });
    on(A.actExit, [this] { close(); });
    on(A[TCmd::Unzoom], [this] { UnzoomAll(); });
    on(A[TCmd::ScaleStandard], [this] {
        charts_->SetAutoScale(false);
        status_->SetPanelText(0, QString::fromUtf8(StandardScaleStatus));
    });
    on(A[TCmd::ScaleAuto], [this] {
        charts_->SetAutoScale(true);
        status_->SetPanelText(0, QString::fromUtf8(AutoScaleStatus));
    });
    on(A[TCmd::StatusBar], [this](bool v) { status_->setVisible(v); });
    on(A[TCmd::ToolBar], [this](bool v) { actions_.tbrMain->setVisible(v); });
    on(A[TCmd::ZeroWhatIf], [this] { ZeroWhatIfExecute(); });
    // The button on the strip fires the action instead of calling the handler, so a click also
    // passes through the general update connected for the commands further down.
    connect(whatIf_->pnZeroWhatIf, &QToolButton::clicked, A[TCmd::ZeroWhatIf], &QAction::trigger);

    // View switches of the charts.
    const std::pair<TCmd, TChartId> charts[] = {{TCmd::ShowHR, ctHR}, {TCmd::ShowPower, ctPower},
                                                {TCmd::ShowFitness, ctFitness}};
    // The init capture "chart = chart" makes a real copy: a structured binding cannot be captured
    // by name before C++20, and the loop variable is gone when the signal comes.
    for (const auto& [cmd, chart] : charts)
        connect(A[cmd], &QAction::toggled, this, [this, chart = chart](bool v) { ViewSwitched(chart, v); });
    for (TCmd c : {TCmd::ShowMarker, TCmd::ShowSlope, TCmd::Add1Curves, TCmd::Add2Curves})
        connect(A[c], &QAction::toggled, this, [this] { UpdateSystemState(); });
    // Only the user's switching refills; restoring the views does not.
    for (TCmd c : {TCmd::ViewTrend, TCmd::ViewAddTrend})
        connect(A[c], &QAction::triggered, this, [this] { RefillComparisonCurves(); });
    connect(A[TCmd::FilterHR], &QAction::triggered, this, [this] { FilteredHRViewExecute(); });
    // Riders 1 and 2 are the comparison riders. Their marker buttons change which series are
    // visible but no data, so no refill follows.
    for (int s : {1, 2})
        connect(whatIf_->Riders[s].btnMarker, &QToolButton::toggled, this, [this] { ApplyChartVisibility(); });
    for (TCmd c : {TCmd::AddInfo, TCmd::CursorFang})
        connect(A[c], &QAction::toggled, this, [this] { UpdateSystemState(); });
    // FillSummaryPage sets range and value of the time field itself, which emits valueChanged as
    // well. WhatIfUpdating is set during that time, so the programmed change does not start
    // another update from here.
    for (QSpinBox* s : {whatIf_->sedWeightChange, whatIf_->sedTimeChange, whatIf_->sedMoreWatts})
        connect(s, &QSpinBox::valueChanged, this, [this] {
            if (!slots_->WhatIfUpdating)
                UpdateSystemState();
        });
    // Like the platform's update handlers: after any command the states are
    // derived anew once the command has finished.
    for (QAction* a : A.ByCmd)
        connect(a, &QAction::triggered, this, [this] { QTimer::singleShot(0, this, [this] { UpdateSystemState(); }); });
    // The block is synchronised with the chart range on each page change, the flag telling whether
    // the chart page is now in front. States and chart layout are renewed only on arrival at that
    // page, states first, because the layout follows from which charts are switched on.
    connect(pcMain_, &QTabWidget::currentChanged, this, [this] {
        SyncBlockAndChartRange(pcMain_->currentWidget() == tsChart_);
        if (pcMain_->currentWidget() == tsChart_) {
            UpdateSystemState();
            charts_->ArrangeCharts();
        }
        RepaintStatusBar();
    });
    ConnectStatistics();
    ConnectChartInteraction();
    ConnectExtremeMarkers();
}

// Returns pointers into the slots, not copies, with null for a rider who does not count as loaded.
// Example: while Add1 is being read and LoadState still stands at kLoadStateRef, the local state
// rises to kLoadStateAdd1, so the first comparison rider is handed over although the load has not
// finished.
TLoadedRiders TfrmMain::RidersForOptions(std::optional<TSlotId> ReadSlot) const
{
    // The options are refreshed while a tour is being loaded, before
    // LoadState counts it: the rider just read counts as loaded, and so does
    // the reference rider always, whose pulse values colour the zones.
    int state = slots_->LoadState;
    // std::max only raises the state. Reading Add1 again while Add2 is loaded must not make the
    // second comparison rider vanish from the options.
    if (ReadSlot == TSlotId::Add1)
        state = std::max(state, kLoadStateAdd1);
    else if (ReadSlot == TSlotId::Add2)
        state = std::max(state, kLoadStateAdd2);
    // The reference slot skips the state test altogether, so its pointer is never null, even
    // before a tour is loaded.
    const auto rider = [&](TSlotId id, int needed) {
        return id == TSlotId::Ref || state >= needed ? &slots_->Slot(id).BikerInfo : nullptr;
    };
    return {rider(TSlotId::Ref, kLoadStateRef), rider(TSlotId::Add1, kLoadStateAdd1),
            rider(TSlotId::Add2, kLoadStateAdd2), state};
}

// Without a ReadSlot the riders follow from LoadState alone. During a load the caller passes the
// slot just read, so that its rider takes part.
void TfrmMain::ReadOptionsFile(std::optional<TSlotId> ReadSlot)
{
    ::ReadOptions(iniPath_, options_, RidersForOptions(ReadSlot));
    // Notified after the read, because subscribers look into options_ themselves:
    // RefillExtremeMarkers, for one, takes its choice of markers from there.
    slots_->Events().OptionsChanged.Notify();
}

// Runs for clicks and for setChecked() alike. Heart rate and fitness have a remembered wish, which
// is what the user asked for and may differ from what is shown at the moment; the power chart has
// none and just passes through to the update.
void TfrmMain::ViewSwitched(TChartId Chart, bool On)
{
    // applyingViews_ is set while FollowChartSwitches adjusts the actions. Storing a wish then
    // would replace the user's choice with what the charts decided for the loaded data.
    if (!applyingViews_) {
        // The wishes are read, changed in one field and written back, so switching one chart keeps
        // the wish for the other.
        THRChartWishes wishes = charts_->HRChartWishes();
        if (Chart == ctHR)
            wishes.WantHR = On;
        if (Chart == ctFitness)
            wishes.WantFitness = On;
        charts_->SetHRChartWishes(wishes);
    }
    UpdateSystemState();
    charts_->ArrangeCharts();
}

// Built afresh for each fill from the options, today's date and the three view switches, so a fill
// cannot work with switches from an earlier one.
TChartSeriesOptions TfrmMain::CurrentChartOptions() const
{
    return ChartOptionsFrom(options_, CurrentDate(), actions_[TCmd::ViewTrend]->isChecked(),
                            actions_[TCmd::ViewAddTrend]->isChecked(), actions_[TCmd::FilterHR]->isChecked());
}

// Both results are optional: an empty one means that the charts made no decision and the action
// keeps its state.
void TfrmMain::FollowChartSwitches(const TSlotSeriesResult& Result)
{
    // The charts switched themselves; the commands follow without touching
    // the user's wishes.
    applyingViews_ = true;
    // setChecked() emits "toggled" before it returns, and only if the state really changes. That
    // is why it is enough to hold the flag around these calls.
    if (Result.ShowHR)
        actions_[TCmd::ShowHR]->setChecked(*Result.ShowHR);
    if (Result.ShowFitness)
        actions_[TCmd::ShowFitness]->setChecked(*Result.ShowFitness);
    applyingViews_ = false;
}

// The trend switches refill the comparison curves only; the reference trends
// are always filled and only shown or hidden.
void TfrmMain::RefillComparisonCurves()
{
    const TChartSeriesOptions o = CurrentChartOptions();
    // The two comparison tours are tested separately, so with a single one loaded the second
    // refill is left out.
    if (slots_->LoadState >= kLoadStateAdd1)
        FollowChartSwitches(charts_->RefillComparisonCurves(SlotAdd1, slots_->Add1().HacBase, o));
    if (slots_->LoadState >= kLoadStateAdd2)
        FollowChartSwitches(charts_->RefillComparisonCurves(SlotAdd2, slots_->Add2().HacBase, o));
    UpdateSystemState();
}

// "gefilterte Pulswerte": the reference samples are filtered again, with the
// options' limits when checked and with limits that pass every heart rate
// otherwise; the heart-rate curves keep their moved positions.
void TfrmMain::FilteredHRViewExecute()
{
    // Without a reference tour there are no samples to filter; the checked state still counts,
    // since CurrentChartOptions reads it at the next fill.
    if (slots_->LoadState < kLoadStateRef)
        return;
    const bool filtered = actions_[TCmd::FilterHR]->isChecked();
    TTourSlot& ref = slots_->Ref();
    try {
        if (filtered)
            FilterInvalidHeartRates(ref.HacBase, ref.TourInfo, options_.UpperFilterLimit, options_.LowerFilterLimit,
                                    options_.HideGoDownPulseCount, options_.HideGoUpPulseCount,
                                    options_.ImpossibleHRDelta);
        else
            FilterInvalidHeartRates(ref.HacBase, ref.TourInfo, 255, 0, 0, 0, 255);
    } catch (const std::exception& e) {
        // A failed filter run is reported in the status bar and does not end the handler. The
        // curves are refilled below in any case, so they show what the samples hold now.
        status_->SetPanelText(1, ErrorText(e));
    }
    FollowChartSwitches(charts_->RefillHeartRateView(LoadedTours(), CurrentChartOptions()));
    UpdateSystemState();
}

// The array is indexed by slot index, and an entry stays null where no tour is loaded. The
// pointers lead into the slots themselves, so they are meant for immediate use, not for keeping
// beyond the next load.
std::array<const THacBase*, SlotCount> TfrmMain::LoadedTours() const
{
    std::array<const THacBase*, SlotCount> tours{};
    for (TSlotId id : kAllSlots)
        if (SlotLoaded(slots_->LoadState, id))
            tours[static_cast<size_t>(SlotIndex(id))] = &slots_->Slot(id).HacBase;
    return tours;
}

void TfrmMain::DeleteAddExecute()
{
    slots_->DeleteAdd();
    UpdateSystemState();
}

void TfrmMain::SaveScriptExecute()
{
    ResetStatusBar();
    // The dialog opens in the folder of the reference tour. The busy cursor is set after it has
    // closed, so the user does not choose a file under a wait cursor, and cancelling needs no
    // restoring.
    const std::optional<QString> path =
        files_->SaveFile(QStringLiteral("in HAC-Scriptdatei speichern"),
                         QFileInfo(slots_->Ref().FileName).absolutePath(), kScriptFilter, QStringLiteral("hsr"));
    if (!path)
        return;
    SetBusyCursor(true);
    ::SaveScript(*path, slots_->Ref().FileName, slots_->Add1().FileName, slots_->Add2().FileName, *this);
    SetBusyCursor(false);
}

// Slot must be 0, 1 or 2, as it indexes kAllSlots without a check.
void TfrmMain::NavigateFile(int Slot, bool Next)
{
    navigation_->NavigateExecute(kAllSlots[Slot], Next);
}

void TfrmMain::OpenRecentFile(const QString& Path)
{
    navigation_->OpenRecentExecute(Path);
}

// ---------------------------------------------------------------------------
// ITourSlotView
// ---------------------------------------------------------------------------

TSlotLoadOptions TfrmMain::LoadOptions() const
{
    // A snapshot of the options as they are at the call; a load that refreshes the options in
    // between has to ask again to see the new values.
    return {options_.SynchronizeDialogs, options_.UnzoomAfterLoad, options_.AutoZoomWindow,
            CopyToCalcSettings(options_)};
}

void TfrmMain::RefreshOptions(TSlotId ReadSlot)
{
    ReadOptionsFile(ReadSlot);
}

void TfrmMain::UnzoomAll()
{
    charts_->ResetZoom();
}

void TfrmMain::ClearAllViews()
{
    // The last argument of SetChartTitle is the visibility. The heart-rate title is emptied and
    // hidden, while the profile title is emptied but stays switched on for the next
    // SetProfileTitle.
    infoPage_->Clear();
    charts_->ClearAll();
    charts_->SetChartTitle(ctHR, QString(), false);
    charts_->SetChartTitle(ctMain, QString(), true);
}

void TfrmMain::ClearMoveUndoList()
{
    interaction_->Mover().Clear();
}

void TfrmMain::ResetWhatIfEdits()
{
    // Each field that is not already 0 emits valueChanged here, which leads to an update of the
    // states unless WhatIfUpdating is set.
    whatIf_->sedWeightChange->setValue(0);
    whatIf_->sedMoreWatts->setValue(0);
    whatIf_->sedTimeChange->setValue(0);
}

void TfrmMain::ClearSlotSeries(TSlotId Slot)
{
    FollowChartSwitches(charts_->ClearSlot(SlotIndex(Slot)));
}

void TfrmMain::HideHeartRateTitle()
{
    // The text is read back and set again unchanged, so hiding does not lose the title.
    charts_->SetChartTitle(ctHR, charts_->ChartTitle(ctHR).Text, false);
}

void TfrmMain::BuildSlotSeries(TSlotId Slot, const TRiderPulse& Pulse)
{
    // The charts may switch heart rate or fitness on or off depending on the data, so the result
    // of every fill or clear has to go through FollowChartSwitches to keep the actions in step.
    const TTourSlot& s = slots_->Slot(Slot);
    FollowChartSwitches(charts_->ShowSlot(SlotIndex(Slot), s.HacBase, s.TourInfo, s.BikerInfo,
                                          CurrentChartOptions(), Pulse.MaxPuls, Pulse.Ruhepuls));
}

std::optional<double> TfrmMain::FirstProfileX(TSlotId Slot) const
{
    const TChartSeries& profile = charts_->Series().Series(ctMain, sr::ProfileOf(SlotIndex(Slot)));
    // An empty profile gives no value instead of 0, which would be a valid position on the axis;
    // front() on an empty container is undefined.
    if (profile.Points.empty())
        return std::nullopt;
    return profile.Points.front().X;
}

void TfrmMain::SetProfileTitle(const QString& Title)
{
    charts_->SetChartTitle(ctMain, Title, true);
}

// The button itself holds the state. The extreme-value markers ask here whether they must outlast
// the pointer leaving the statistics row.
bool TfrmMain::IsMaxToggleDown(TSlotId Slot) const
{
    return whatIf_->Riders[SlotIndex(Slot)].btnMax->isChecked();
}

void TfrmMain::SetRiderName(TSlotId Slot, const QString& Name)
{
    whatIf_->Riders[SlotIndex(Slot)].lbName->setText(Name);
}

void TfrmMain::SetRiderWeight(TSlotId Slot, int TotalWeight)
{
    whatIf_->Riders[SlotIndex(Slot)].sedWeight->setValue(TotalWeight);
}

void TfrmMain::SetEnergyLabel(TSlotId Slot, const QString& Text, const QString& Hint)
{
    QLabel* l = whatIf_->Riders[SlotIndex(Slot)].lbEnergy;
    l->setText(Text);
    l->setToolTip(Hint);
}

void TfrmMain::SetAddFileNameText(TSlotId Slot, const QString& Line, const QString& Hint)
{
    QLineEdit* e = whatIf_->Riders[SlotIndex(Slot)].reFileName;
    // A rider panel may have no file name field; its pointer is then null and the call does
    // nothing.
    if (!e)
        return;
    e->setText(Line);
    e->setToolTip(Hint);
}

void TfrmMain::RememberRefFile(const QString& FileName)
{
    ::RememberRefFile(settings_.slRefFile, FileName);
    try {
        // The menu is rebuilt from the list after the list has taken the new name, so the new file
        // shows in it at once. Each entry hands its path to OpenRecentFile.
        shell::ApplyRecentFileMenu(actions_, ::BuildRecentFileMenu(settings_.slRefFile),
                                   [this](const QString& p) { OpenRecentFile(p); });
    } catch (const std::exception&) {
        // A failed menu rebuild leaves the list itself intact.
    }
}

// ---------------------------------------------------------------------------
// IMessageSink, ILoadCommandView
// ---------------------------------------------------------------------------

void TfrmMain::ShowMessage(TMessageKind Kind, const QString& Text)
{
    boxes_->ShowMessage(Kind, Text);
}

bool TfrmMain::Confirm(const QString& Text)
{
    return boxes_->Confirm(Text);
}

void TfrmMain::SetStatusText(int Panel, const QString& Text)
{
    status_->SetPanelText(Panel, Text);
}

// Selected is written only when the dialog was confirmed; after a cancel it keeps its old content
// and false is returned. CanClose goes to the dialog as it is.
bool TfrmMain::RunOpenDialog(TDialog Dialog, const QString& FileName,
                             const std::function<bool(const QStringList&)>& CanClose, QStringList& Selected)
{
    // Any value other than Ref is treated as the comparison dialog and decides title and filter
    // together.
    const bool ref = Dialog == TDialog::Ref;
    const auto files = files_->OpenFiles(ref ? QStringLiteral("Referenztour laden")
                                             : QStringLiteral("Vergleichstour hinzufügen"),
                                         FileName, ref ? kRefFilter : kAddFilter, QStringLiteral("tur"), CanClose);
    if (!files)
        return false;
    Selected = *files;
    return true;
}

void TfrmMain::StartOpenTimer() { tmOpen_->start(); }
void TfrmMain::StopOpenTimer()
{
    tmOpen_->stop();
    // Requests a repaint of the window; Qt carries it out once control is back in the event loop.
    update();
}
void TfrmMain::SetBusyCursor() { SetBusyCursor(true); }
void TfrmMain::RestoreCursor() { SetBusyCursor(false); }

// ---------------------------------------------------------------------------
// shell::IStartUpHost
// ---------------------------------------------------------------------------

int TfrmMain::LoadState() const { return slots_->LoadState; }
void TfrmMain::SetStatusPanel1(const QString& Text) { status_->SetPanelText(StatusPanelError, Text); }

// Calls may nest. busyDepth_ counts them, so that only the outermost pair touches Qt's cursor
// stack: set, set, restore, restore takes the depth through 1, 2, 1, 0 and changes the cursor at
// the first and the last step. A restore at depth 0 is ignored, so the count cannot become
// negative.
void TfrmMain::SetBusyCursor(bool Busy)
{
    if (Busy) {
        if (busyDepth_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

// 0 stands for the reference dialog, any other number for the comparison dialog.
void TfrmMain::SetDialogFileName(int Dialog, const QString& Path)
{
    (Dialog == 0 ? slots_->RefDialogFileName : slots_->AddDialogFileName) = Path;
}

void TfrmMain::RebuildFileList(int Slot, const QString& Path)
{
    loadCommands_->BuildSlotFileList(kAllSlots[Slot], Path);
}

bool TfrmMain::LoadSlot(int Slot, const QString& Path)
{
    // Start-up counts slots as plain numbers. Everything except 0 and 1 ends at the second
    // comparison tour. The result tells the caller whether the load succeeded.
    switch (Slot) {
    case 0:
        return slots_->DoLoadRefTUR(Path, true);
    case 1:
        return slots_->DoLoadAdd1TUR(Path);
    default:
        return slots_->DoLoadAdd2TUR(Path);
    }
}

// Enters the name in the slot and touches no display; ShowComparisonFileName below goes through
// the slots' own assignment instead.
void TfrmMain::SetSlotFileName(int Slot, const QString& Path)
{
    slots_->Slot(kAllSlots[Slot]).FileName = Path;
}

void TfrmMain::ShowComparisonFileName(int Slot, const QString& Path)
{
    slots_->AssignAddFileName(kAllSlots[Slot], Path);
}

// Files is replaced only on success. The program's folder is passed along for resolving the names,
// and messages come back through this window as the sink.
bool TfrmMain::ResolveScript(const QString& Script, QStringList& Files)
{
    const auto list = ::ResolveScript(Script, QCoreApplication::applicationDirPath(), *this);
    if (!list)
        return false;
    Files = *list;
    return true;
}

void TfrmMain::ShowError(const QString& Text) { ShowMessage(TMessageKind::Error, Text); }
void TfrmMain::ShowWarning(const QString& Text) { ShowMessage(TMessageKind::Warning, Text); }
