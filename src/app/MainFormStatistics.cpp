// TfrmMain: the statistics of the visible range above the charts, the block
// of the marker list, "->Sektion", and the rider strip's what-if questions,
// total weights and toggles. What they show is computed in app/slots; this
// file wires it to the widgets.
#include <QEvent>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "app/MainForm.h"
#include "app/settings/Messages.h"
#include "app/charts/VisiblePoints.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/shell/InfoPage.h"
#include "app/shell/StatisticsRows.h"
#include "app/shell/StatusBar.h"
#include "app/shell/WhatIfStrip.h"
#include "app/common/FlagScope.h"
#include "app/slots/BlockStatistics.h"
#include "app/slots/RiderWeight.h"
#include "app/slots/VisibleStatistics.h"
#include "data/TextCodec.h"

using shell::TCmd;

namespace {

// Calls Action when Watched gets an event of Type; the event goes on as usual.
class TEventHook : public QObject {
public:
    // The hook becomes a child of Watched and is deleted along with it, so callers create it with
    // new and keep no pointer.
    TEventHook(QObject* Watched, QEvent::Type Type, std::function<void()> Action)
        : QObject(Watched), type_(Type), action_(std::move(Action))
    {
        Watched->installEventFilter(this);
    }

protected:
    // Runs before Watched handles the event itself. An action that needs the outcome of the event
    // has to defer itself, as the marker list's does with a zero timer.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            action_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

// An edit that already shows the model is left alone (setting the same
// range again would repaint it on every zoom step).
void Show(QSpinBox* Edit, const TSpinEdit& Model)
{
    // The range goes first because setValue clamps to the range in force. Going from 0..20 to
    // 0..50 with the value 30, setting the value first would stop at 20.
    if (Edit->minimum() != Model.Min || Edit->maximum() != Model.Max)
        Edit->setRange(Model.Min, Model.Max);
    if (Edit->value() != Model.Value)
        Edit->setValue(Model.Value);
}

TSpinEdit Read(const QSpinBox* Edit)
{
    return {Edit->minimum(), Edit->maximum(), Edit->value()};
}

}  // namespace

// Meant to run once: a second call would connect the lambdas again and every change would be
// handled twice.
void TfrmMain::ConnectStatistics()
{
    // This stage runs after the other charts have taken the profile chart's km range and before
    // the analysis windows recompute. The token is dropped, so the step stays registered.
    charts_->Cascade().Register(TCascadeStage::VisibleStatistics, [this] { ShowVisibleStatistics(); });

    connect(actions_[TCmd::FindNextSection], &QAction::triggered, this, [this] { FindNextSectionExecute(); });

    for (TSlotId id : kAllSlots) {
        const shell::TRiderPanel& r = whatIf_->Riders[SlotIndex(id)];
        // Every text the user types counts, as it stands.
        connect(r.sedWeight, &QSpinBox::textChanged, this,
                [this, id, edit = r.sedWeight] { Guarded(edit, [this, id] { WeightChanged(id); }); });
        // clicked comes from the user's clicks but not from setChecked, so code can set the button
        // without starting the handler.
        connect(r.btnMax, &QToolButton::clicked, this, [this, id](bool down) { MaxToggleClicked(id, down); });
    }
    // valueChanged also fires when code sets a value. The handlers tell the two apart by
    // WhatIfUpdating, which is set while the program writes to the edits. The edit is passed to
    // Guarded as the source of a possible error.
    const auto question = [this](QSpinBox* edit, std::function<void()> handler) {
        connect(edit, &QSpinBox::valueChanged, this, [this, edit, handler] { Guarded(edit, handler); });
    };
    question(whatIf_->sedWeightChange, [this] { WeightChangeChanged(); });
    // True marks a change made in the edit itself; RefreshWhatIf asks the same question with
    // false.
    question(whatIf_->sedTimeChange, [this] { TimeChangeChanged(true); });
    question(whatIf_->sedMoreWatts, [this] { MoreWattsChanged(); });
    // These two are changed with their arrow buttons only.
    for (QSpinBox* edit : {whatIf_->sedWeightChange, whatIf_->sedMoreWatts})
        new TEventHook(edit, QEvent::FocusIn, [this] { pcMain_->setFocus(Qt::OtherFocusReason); });

    // The list settles its selection with the release; the block follows.
    new TEventHook(infoPage_->lbxMarker->viewport(), QEvent::MouseButtonRelease,
                   [this] { QTimer::singleShot(0, this, [this] { MarkerListClicked(); }); });
    // Resting on the marker list shows the block's statistics.
    infoPage_->ShowBlockStats = [this] {
        // A block text that is already on show is not computed again.
        if (infoPage_->InfoTag != itBlock)
            Guarded(infoPage_->lbxMarker, [this] { ShowBlockStats(); });
    };
}

// Keeps a handler's exception from travelling through Qt's signal dispatch and reports it with
// Sender as its source. Exceptions not derived from std::exception still pass through. Code after
// a Guarded call runs even when the handler failed.
void TfrmMain::Guarded(const QObject* Sender, const std::function<void()>& Handler)
{
    try {
        Handler();
    } catch (const std::exception& e) {
        ShowUnhandledError(Sender, e);
    }
}

// ---------------------------------------------------------------------------
// Statistics of the visible range
// ---------------------------------------------------------------------------

void TfrmMain::ShowVisibleStatistics()
{
    if (!slots_)
        return;
    // The state is compared against thresholds, so one that reaches several of them refreshes
    // several slots, the reference first.
    const int state = slots_->LoadState;
    if (state > kLoadStateNone)
        ShowRefVisibleStats();
    if (state >= kLoadStateAdd1)
        ShowAdd1VisibleStats();
    if (state >= kLoadStateAdd2)
        ShowAdd2VisibleStats();
    if (state < kLoadStateRef)
        return;
    // The filtered heart-rate view and the windows that show the range follow.
    actions_[TCmd::FilterHR]->setChecked(charts_->FilteredHRViewChecked());
    // Comes last, so listeners find the slots' statistics already brought up to the new range.
    slots_->Events().VisibleRangeChanged.Notify();
}

void TfrmMain::ShowRefVisibleStats()
{
    // Fills the whole row for the visible range first; a pending section then overwrites three of
    // its panels, and the others keep the range's values.
    ShowSlotVisibleStats(TSlotId::Ref);
    // "->Sektion" zoomed here: its section stays on the panels.
    if (sectionPanels_ && charts_->KmRange() == sectionKm_) {
        stats_->ShowPanel(SlotRef, shell::spDist, sectionPanels_->Dist);
        stats_->ShowPanel(SlotRef, shell::spRideTime, sectionPanels_->RideTime);
        stats_->ShowPanel(SlotRef, shell::spAveSpeed, sectionPanels_->AveSpeed);
    }
    // The section's values serve for one refresh only. The next one shows the plain statistics,
    // even if the range is unchanged.
    sectionPanels_.reset();
}

void TfrmMain::ShowAdd1VisibleStats() { ShowSlotVisibleStats(TSlotId::Add1); }
void TfrmMain::ShowAdd2VisibleStats() { ShowSlotVisibleStats(TSlotId::Add2); }

void TfrmMain::ShowSlotVisibleStats(TSlotId Id)
{
    const int s = SlotIndex(Id);
    const TValueRange km = charts_->KmRange();
    const TSlotStatistics r = VisibleStatistics(slots_->Slot(Id), s, slots_->Ref(), charts_->Series(), km.Lower,
                                                km.Upper, slots_->RefRecMode);
    // The row is shown on failure as well, before the error is looked at.
    stats_->ShowRow(s, r.Row);
    // A failed range ends here: the energy label and the zoom share keep what they showed. For the
    // reference the what-if answers are replaced too, since they rest on its visible range.
    if (!r.Ok) {
        status_->SetPanelText(StatusPanelError, r.Error);
        if (Id == TSlotId::Ref) {
            whatIfPanel_.ShowRangeFailure();
            ShowWhatIf({});
        }
        return;
    }
    RequestRangeRefilter();
    SetEnergyLabel(Id, r.Energy.Text, r.Energy.Hint);
    if (Id == TSlotId::Ref) {
        actions_.stZoom->setText(r.Share);
        // Guarded separately, so a failing question does not keep the comparison tours' statistics
        // and the range notification from following.
        Guarded(whatIf_, [this] { RefreshWhatIf(); });
    }
}

// ---------------------------------------------------------------------------
// Marker list, "->Sektion" and the page change
// ---------------------------------------------------------------------------

std::vector<int> TfrmMain::SelectedMarkerRows() const
{
    // The rows come out in ascending list order, whatever order the user selected them in.
    std::vector<int> rows;
    const QTreeWidget* list = infoPage_->lbxMarker;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        if (list->topLevelItem(r)->isSelected())
            rows.push_back(r);
    return rows;
}

void TfrmMain::MarkerListClicked()
{
    // One selected row is not a block, two or more are. SyncBlockAndChartRange reads this flag
    // before it zooms the charts, and does not change it when it selects rows itself.
    blockSelected_ = SelectedMarkerRows().size() > 1;
    Guarded(infoPage_->lbxMarker, [this] { ShowBlockStats(); });
}

void TfrmMain::ShowBlockStats()
{
    // The selection is handed over as it is, even when it is empty.
    const TChartSet& set = charts_->Series();
    infoPage_->ShowInfoText(BlockStatistics(SelectedMarkerRows(), set.Series(ctMain, sr::MarkerRef),
                                            set.Series(ctMain, sr::Profile), slots_->Ref(),
                                            CopyToCalcSettings(options_)));
}

void TfrmMain::FindNextSectionExecute()
{
    if (slots_->LoadState <= kLoadStateNone)
        return;
    const TChartSet& set = charts_->Series();
    const TChartSeries& markers = set.Series(ctMain, sr::MarkerRef);
    const TValueRange view = charts_->KmRange();
    const TValueRange next = NextSectionRange(markers, set.Series(ctMain, sr::Profile), view.Lower, view.Upper);
    charts_->SetKmRange(next.Lower, next.Upper);
    // Read back from the charts instead of taken from next, because ShowRefVisibleStats compares
    // this value with KmRange() for equality.
    sectionKm_ = charts_->KmRange();
    try {
        sectionPanels_ = SectionPanels(markers, sectionKm_.Lower, sectionKm_.Upper, slots_->RefMarkers,
                                       slots_->Ref().TourInfo.NetRideTime);
    } catch (const std::exception& e) {
        // The new zoom stays although the section's values failed; without panels the refresh
        // shows the ordinary statistics of the range.
        sectionPanels_.reset();
        status_->SetPanelText(StatusPanelError, ErrorText(e));
        ShowMessage(TMessageKind::Error,
                    CommandErrorReport(loadtext::InOpening, QStringLiteral("actFindNextSectionExecute()"), ErrorText(e)));
    }
}

// Carries the range between the two views: with ToChartPage the selected block sets the charts' km
// range, otherwise the charts' view sets the selection in the marker list.
void TfrmMain::SyncBlockAndChartRange(bool ToChartPage)
{
    if (slots_->LoadState < kLoadStateRef)
        return;
    const TChartSet& set = charts_->Series();
    const TChartSeries& markers = set.Series(ctMain, sr::MarkerRef);
    QTreeWidget* list = infoPage_->lbxMarker;
    if (ToChartPage) {
        // Without a block picked by the user the charts keep their zoom.
        if (!blockSelected_)
            return;
        // A block that yields no km range leaves the zoom alone too.
        if (const auto km = ChartRangeOfBlock(SelectedMarkerRows(), markers))
            charts_->SetKmRange(km->Lower, km->Upper);
        return;
    }
    // Selecting items one by one adds to the selection, so the old one has to go first.
    list->clearSelection();
    const TValueRange view = charts_->KmRange();
    // topLevelItem gives null for a row the list does not have; such a row is skipped.
    for (int r : RowsOfChartView(markers, set.Series(ctMain, sr::Profile), view.Lower, view.Upper))
        if (QTreeWidgetItem* item = list->topLevelItem(r))
            item->setSelected(true);
}

// ---------------------------------------------------------------------------
// Rider strip
// ---------------------------------------------------------------------------

void TfrmMain::RunWhatIfHandlers()
{
    // A reference tour shown anew starts without a shortened ride-time change.
    whatIfPanel_.TimeClipped = false;
    RefreshWhatIf();
}

// Asks all three questions again with the edits as they stand and shows the answers in one go. The
// three statuses are merged, so the status bar is updated once and not by each question in turn.
void TfrmMain::RefreshWhatIf()
{
    if (slots_->WhatIfUpdating)
        return;
    ReadWhatIfEdits();
    TTourSlot& ref = slots_->Ref();
    const TStatusChange weight = whatIfPanel_.WeightChangeChanged(ref);
    // False: the question is repeated for a new range or weight, not because the user changed the
    // time.
    const TStatusChange time = whatIfPanel_.TimeChangeChanged(ref, slots_->RefRecMode, false);
    const TStatusChange power = whatIfPanel_.MoreWattsChanged(ref, slots_->RefRecMode);
    ShowWhatIf(MergeQuestionStatus(weight, time, power));
}

// All three edits are read even when one changed, because ShowWhatIf writes all three back; a
// stale model would overwrite what the user had set. The limits are read along with the values.
void TfrmMain::ReadWhatIfEdits()
{
    whatIfPanel_.WeightChange = Read(whatIf_->sedWeightChange);
    whatIfPanel_.TimeChange = Read(whatIf_->sedTimeChange);
    whatIfPanel_.MoreWatts = Read(whatIf_->sedMoreWatts);
}

void TfrmMain::ShowWhatIf(const TStatusChange& Status)
{
    {
        // Setting an edit emits valueChanged. Unflagged, the time edit would come back as a user's
        // change and start another round while this one is still being shown.
        const TFlagScope updating(slots_->WhatIfUpdating);  // the edits' handlers return at once
        Show(whatIf_->sedWeightChange, whatIfPanel_.WeightChange);
        Show(whatIf_->sedTimeChange, whatIfPanel_.TimeChange);
        Show(whatIf_->sedMoreWatts, whatIfPanel_.MoreWatts);
    }
    const std::pair<QLabel*, QLabel*> labels[] = {{whatIf_->lbHdWeightChange, whatIf_->lbWeightChange},
                                                  {whatIf_->lbHdTimeChange, whatIf_->lbTimeChange},
                                                  {whatIf_->lbHdMoreWatts, whatIf_->lbMoreWatts}};
    // In the same order as the labels above, since q pairs the two arrays.
    const TWhatIfAnswer* answers[] = {&whatIfPanel_.Weight, &whatIfPanel_.Time, &whatIfPanel_.Power};
    for (int q = 0; q < 3; ++q) {
        labels[q].first->setText(answers[q]->Header);
        labels[q].second->setText(answers[q]->Result);
    }
    ApplyStatus(Status);
}

void TfrmMain::ApplyStatus(const TStatusChange& Status)
{
    // The reset has to come before the texts, or it would wipe them. A panel without a text in
    // Status is not written here.
    if (Status.Reset)
        ResetStatusBar();
    if (Status.Panel0)
        status_->SetPanelText(StatusPanelHint, *Status.Panel0);
    if (Status.Panel1)
        status_->SetPanelText(StatusPanelError, *Status.Panel1);
    RepaintStatusBar();
}

void TfrmMain::WeightChangeChanged()
{
    if (slots_->WhatIfUpdating)
        return;
    ReadWhatIfEdits();
    ShowWhatIf(whatIfPanel_.WeightChangeChanged(slots_->Ref()));
}

void TfrmMain::TimeChangeChanged(bool UserChange)
{
    if (slots_->WhatIfUpdating)
        return;
    ReadWhatIfEdits();
    ShowWhatIf(whatIfPanel_.TimeChangeChanged(slots_->Ref(), slots_->RefRecMode, UserChange));
}

void TfrmMain::MoreWattsChanged()
{
    if (slots_->WhatIfUpdating)
        return;
    ReadWhatIfEdits();
    ShowWhatIf(whatIfPanel_.MoreWattsChanged(slots_->Ref(), slots_->RefRecMode));
}

void TfrmMain::ZeroWhatIfExecute()
{
    Guarded(whatIf_->pnZeroWhatIf, [this] {
        {
            // Holds back the answers until all three edits are zero. With 5, 10 and 20 in them,
            // the first setValue would otherwise ask the questions for 0, 10 and 20.
            const TFlagScope updating(slots_->WhatIfUpdating);  // the edits' handlers return at once
            for (QSpinBox* edit : {whatIf_->sedWeightChange, whatIf_->sedTimeChange, whatIf_->sedMoreWatts})
                edit->setValue(0);
        }
        // Has to stand outside the scope above: while the flag is set, RefreshWhatIf returns at
        // once.
        RefreshWhatIf();
    });
    UpdateSystemState();
}

void TfrmMain::WeightChanged(TSlotId Slot)
{
    if (slots_->WhatIfUpdating)
        return;
    const int s = SlotIndex(Slot);
    QSpinBox* edit = whatIf_->Riders[s].sedWeight;
    // The text is read instead of value(), as this runs on every keystroke and unfinished input
    // need not be a valid value yet. cleanText leaves out prefix and suffix.
    const TWeightInput input = ReadTotalWeight(edit->cleanText(), edit->minimum(), edit->maximum(), Slot);
    // Invalid input is replaced in the edit and reported, and the tour's weight stays as it was.
    // The flag keeps the replacement from being handled as a new entry.
    if (input.Kind == TWeightInput::Invalid) {
        status_->SetPanelText(StatusPanelError, input.Status);
        const TFlagScope updating(slots_->WhatIfUpdating);  // the edits' handlers return at once
        edit->setValue(input.EditValue);
        return;
    }
    if (input.Kind == TWeightInput::Ignore)
        return;
    TTourSlot& slot = slots_->Slot(Slot);
    // The weight is applied first; the power curve, the panels and the energy label below are all
    // taken from the slot it updates.
    ApplyTotalWeight(slot, input.Total, slots_->RefRecMode);
    charts_->RefillPowerSeries(s, slot.HacBase, CurrentChartOptions());

    // The reference's range is that of its profile, a comparison tour's that
    // of its power curve.
    const TChartSet& set = charts_->Series();
    const TChartSeries& power = set.Series(ctPower, s);
    const TValueRange km = charts_->KmRange();
    const TIndexRange range =
        VisiblePoints(Slot == TSlotId::Ref ? set.Series(ctMain, sr::Profile) : power, km.Lower, km.Upper);
    // With no point in view the two power panels keep their text, while the energy label and the
    // listeners still follow.
    if (!range.Empty()) {
        const TWeightPanels panels = WeightPowerPanels(slot.VisibleTourInfo, power, range);
        stats_->ShowPanel(s, shell::spAvePower, panels.AvePower);
        stats_->ShowPanel(s, shell::spMaxPower, panels.MaxPower);
    }
    SetEnergyLabel(Slot, TTourSlots::EnergyText(slot.VisibleTourInfo.dCED),
                   TTourSlots::EnergyHint(slot.VisibleTourInfo.dCED));
    slots_->Events().RiderWeightChanged.Notify(Slot);
    // The what-if questions are computed on the reference tour, so a comparison tour's weight does
    // not change their answers.
    if (Slot == TSlotId::Ref)
        RefreshWhatIf();
}

