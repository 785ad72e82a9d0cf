// TfrmMain: the summary page of the reference tour, the difficulty stars,
// the category bar over the profile chart and "->Anstieg".
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSpinBox>

#include "app/MainForm.h"
#include "app/charts/VisiblePoints.h"
#include "app/charts/widgets/ClimbCategoryBar.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/shell/InfoPage.h"
#include "app/shell/WhatIfStrip.h"
#include "app/common/FlagScope.h"
#include "app/slots/MarkerListRows.h"

using shell::TCmd;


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
        if (actions_[TCmd::Cat]->isChecked() && QApplication::mouseButtons() == Qt::NoButton)
            ShowClimbCategories();
    });
    connect(actions_[TCmd::Cat], &QAction::toggled, this, [this](bool on) {
        climbBar_->SetShown(on);
        if (on)
            ShowClimbCategories();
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
    TFlagScope updating(slots_->WhatIfUpdating);
    whatIf_->sedTimeChange->setRange(limits.Min, limits.Max);
    whatIf_->sedTimeChange->setValue(limits.Value);
}

void TfrmMain::ShowDifficultyStars()
{
    infoPage_->ShowStars(DifficultyStars(summaryPage_.ReferenceCED, [this] { return ClimbsInView(); }));
}

std::vector<TClimb> TfrmMain::ClimbsInView() const
{
    if (slots_->LoadState < kLoadStateRef)
        return {};
    const TChartSet& set = charts_->Series();
    const TValueRange km = charts_->KmRange();
    return RateClimbsInView(set.Series(ctMain, sr::Profile), set.Series(ctMain, sr::SlopeRef), km.Lower, km.Upper);
}

void TfrmMain::ShowClimbCategories()
{
    if (slots_->LoadState >= kLoadStateRef)
        climbBar_->SetClimbs(ClimbsInView(), charts_->Series().Series(ctMain, sr::Profile));
}

void TfrmMain::ZoomToClimb(const TClimbZoom& Zoom)
{
    if (!Zoom.Found) {
        ShowMessage(TMessageKind::Information, Zoom.Message);
        return;
    }
    UnzoomAll();
    // The zoom window does not pop up for the climb.
    charts_->Cascade().NoteCause(TRedrawCause::ClimbZoom);
    charts_->ZoomTo({Zoom.KmMin, Zoom.KmMax}, {Zoom.AltitudeMin, Zoom.AltitudeMax});
}

void TfrmMain::FindNextSlopeExecute()
{
    ResetStatusBar();
    if (slots_->LoadState < kLoadStateRef)
        return;
    const TChartSet& set = charts_->Series();
    const TChartSeries& slope = set.Series(ctMain, sr::SlopeRef);
    const TValueRange km = charts_->KmRange();
    const int lastVisible = VisiblePoints(slope, km.Lower, km.Upper).Last;
    ZoomToClimb(ZoomToNextClimb(set.Series(ctMain, sr::Profile), slope, lastVisible));
}
