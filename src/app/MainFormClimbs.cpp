// TfrmMain: the summary page of the reference tour, the difficulty stars,
// the category bar over the profile chart and "->Anstieg".
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSpinBox>

#include "app/MainForm.h"
#include "app/charts/NearestPoint.h"
#include "app/charts/widgets/ClimbCategoryBar.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/shell/InfoPage.h"
#include "app/shell/WhatIfStrip.h"
#include "app/slots/MarkerListRows.h"

using shell::TCmd;

namespace {

// Sets a flag for the length of a scope.
class TBusy {
public:
    explicit TBusy(bool& flag) : flag_(flag) { flag_ = true; }
    ~TBusy() { flag_ = false; }
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;

private:
    bool& flag_;
};

}  // namespace

void TfrmMain::BuildClimbBar()
{
    climbBar_ = new TClimbCategoryBar(charts_->Chart(ctMain));
    connect(climbBar_, &TClimbCategoryBar::ClimbZoomRequested, this, [this](const TClimbZoom& zoom) {
        if (actions_[TCmd::Cat]->isChecked())
            ZoomToClimb(zoom);
    });
    // The bar follows every redraw of the profile chart, but not while a
    // mouse button is held down on the charts (a drag is still going on).
    charts_->Cascade().Register(TCascadeStage::ClimbCategories, [this] {
        if (QApplication::mouseButtons() == Qt::NoButton)
            ShowClimbCategories(actions_[TCmd::Cat]->isChecked());
    });
    connect(actions_[TCmd::Cat], &QAction::toggled, this, [this](bool on) {
        climbBar_->SetShown(on);
        if (on)
            ShowClimbCategories(true);
    });
    connect(actions_[TCmd::FindNextSlope], &QAction::triggered, this, [this] { FindNextSlopeExecute(); });
}

void TfrmMain::FillSummaryPage()
{
    const TTourSlot& ref = slots_->Ref();
    summaryPage_ = SummaryPageTexts(ref.HacBase, ref.TourInfo, ref.BikerInfo, whatIf_->sedTimeChange->value());
    infoPage_->ShowSummary(ref.TourInfo, summaryPage_, MarkerListRows(ref.HacBase, ref.TourInfo),
                           options_.MinPauseTimeDiff);
    SetEnergyLabel(TSlotId::Ref, summaryPage_.Energy, summaryPage_.EnergyHint);
    // The ride-time question cannot take away more than the tour lasted.
    const TTimeChangeLimits& limits = summaryPage_.TimeChange;
    const bool updating = slots_->WhatIfUpdating;
    slots_->WhatIfUpdating = true;
    whatIf_->sedTimeChange->setRange(limits.Min, limits.Max);
    whatIf_->sedTimeChange->setValue(limits.Value);
    slots_->WhatIfUpdating = updating;
}

void TfrmMain::ShowDifficultyStars()
{
    infoPage_->ShowStars(DifficultyStars(summaryPage_.ReferenceCED, [this] {
        ShowClimbCategories(false);
        return climbs_;
    }));
}

void TfrmMain::ShowClimbCategories(bool Draw)
{
    if (climbZoomBusy_ || slots_->LoadState < kLoadStateRef)
        return;
    const TChartSet& set = charts_->Series();
    const TValueRange km = charts_->KmRange();
    climbs_ = RateClimbsInView(set.Series(ctMain, sr::Profile), set.Series(ctMain, sr::SlopeRef), km.Lower, km.Upper);
    if (Draw)
        climbBar_->SetClimbs(climbs_, set.Series(ctMain, sr::Profile));
}

void TfrmMain::ZoomToClimb(const TClimbZoom& Zoom)
{
    if (!Zoom.Found) {
        ShowMessage(TMessageKind::Information, Zoom.Message);
        return;
    }
    {
        // The axes change step by step; the bar is drawn once they are set.
        TBusy busy(climbZoomBusy_);
        UnzoomAll();
        charts_->ZoomTo({Zoom.KmMin, Zoom.KmMax}, {Zoom.AltitudeMin, Zoom.AltitudeMax});
    }
    charts_->Chart(ctMain)->replot(QCustomPlot::rpQueuedReplot);
}

void TfrmMain::FindNextSlopeExecute()
{
    ResetStatusBar();
    if (slots_->LoadState < kLoadStateRef)
        return;
    const TChartSet& set = charts_->Series();
    const TChartSeries& slope = set.Series(ctMain, sr::SlopeRef);
    const TValueRange km = charts_->KmRange();
    const int lastVisible = VisibleIndexRange(slope.Points, km.Lower, km.Upper).Last;
    ZoomToClimb(ZoomToNextClimb(set.Series(ctMain, sr::Profile), slope, lastVisible));
}
