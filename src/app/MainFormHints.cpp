// TfrmMain: the hints over the main window. The hint controller times them;
// the rules of HintRules decide which hint a control gets and what the
// information page's detail area shows meanwhile; this file tells the rules
// which control the pointer is on and fills in the values.
#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "app/MainForm.h"
#include "app/charts/widgets/ClimbCategoryBar.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/shell/InfoPage.h"
#include "app/shell/StatusBar.h"
#include "app/shell/WhatIfStrip.h"
#include "app/slots/HintTexts.h"

using shell::TCmd;

namespace {

// Only these four targets own a detail on the information page. For any other the result is empty,
// and the callers then leave the detail area as it is.
std::optional<shell::TInfoField> InfoFieldOf(THintTarget Target)
{
    switch (Target) {
    case THintTarget::PauseTime:
        return shell::TInfoField::PauseTime;
    case THintTarget::Temperature:
        return shell::TInfoField::Temperature;
    case THintTarget::Category:
        return shell::TInfoField::Category;
    case THintTarget::MarkerList:
        return shell::TInfoField::MarkerList;
    default:
        return std::nullopt;
    }
}

}  // namespace

// Null stands both for a bar not yet built and for a hidden one, so callers need a single test
// before they use it.
const TClimbCategoryBar* TfrmMain::ShownClimbBar() const
{
    return climbBar_ && climbBar_->IsShown() ? climbBar_ : nullptr;
}

void TfrmMain::ConnectHints()
{
    hints_ = new shell::THintController(this);
    // Asked without a pointer position. That is enough here, since the profile chart has a hint
    // whether the pointer is on the category bar or beside it.
    hints_->IsHintControl = [this](const QWidget* w) { return HintTargetOf(w) != THintTarget::Other; };
    hints_->OnShowHint = [this](shell::THintRequest& r) { return ShowHint(r); };
    hints_->OnHintChanged = [this](QWidget* w) { HintChanged(w); };
}

// Goes from the specific to the general and returns the first match. Slot is meaningful for the
// rider targets alone: the button, tool bar and logo matches leave it untouched, and a search that
// passes all three riders without a match leaves 2 in it.
THintTarget TfrmMain::HintTargetOf(const QWidget* Control, QPoint Pos, int* Slot) const
{
    if (!Control)
        return THintTarget::Other;
    // Tool buttons are recognised by their default action, not by their own pointer, so no list of
    // buttons is needed. A button with another action falls through to the tests below.
    if (const auto* button = qobject_cast<const QToolButton*>(Control)) {
        const QAction* a = button->defaultAction();
        const std::pair<TCmd, THintTarget> buttons[] = {
            {TCmd::Animation, THintTarget::AnimationButton},   {TCmd::MoveMode, THintTarget::MoveModeButton},
            {TCmd::Unzoom, THintTarget::UnzoomButton},         {TCmd::FindNextSlope, THintTarget::FindNextSlopeButton},
            {TCmd::Cat, THintTarget::CategoriesButton},
        };
        // The test of "a" keeps a button without a default action from matching an empty entry of
        // the command table.
        for (const auto& [cmd, target] : buttons)
            if (a && a == actions_[cmd])
                return target;
    }
    if (Control == actions_.tbrChart)
        return THintTarget::ChartToolBar;
    if (Control == whatIf_->imgLogo)
        return THintTarget::Logo;
    for (int s = 0; s < 3; ++s) {
        const shell::TRiderPanel& r = whatIf_->Riders[static_cast<size_t>(s)];
        if (Slot)
            *Slot = s;
        if (Control == r.lbName)
            return THintTarget::RiderName;
        if (Control == r.lbWeight || Control == r.sedWeight)
            return s == 0 ? THintTarget::RefWeight : THintTarget::AddWeight;
    }
    // The bar is drawn inside the profile chart and is no widget of its own, so the position alone
    // tells the two apart.
    if (Control == charts_->Chart(ctMain)) {
        const TClimbCategoryBar* bar = ShownClimbBar();
        return bar && bar->BarRect().contains(Pos) ? THintTarget::CategoryBar : THintTarget::ProfileChart;
    }
    if (Control == charts_->Chart(ctHR))
        return THintTarget::HRChart;
    if (Control == charts_->Chart(ctPower))
        return THintTarget::PowerChart;
    if (Control == charts_->Chart(ctFitness))
        return THintTarget::FitnessChart;
    if (Control == status_)
        return THintTarget::StatusBar;
    if (const auto field = infoPage_->FieldOf(Control)) {
        switch (*field) {
        case shell::TInfoField::PauseTime:
            return THintTarget::PauseTime;
        case shell::TInfoField::Temperature:
            return THintTarget::Temperature;
        case shell::TInfoField::Category:
            return THintTarget::Category;
        case shell::TInfoField::MarkerList:
            return THintTarget::MarkerList;
        }
    }
    return THintTarget::Other;
}

// Fills the fields the target needs and leaves the others at their defaults. For rider targets
// Slot must be 0 to 2, because it indexes three arrays without a check.
THintTextData TfrmMain::HintTextData(THintTarget Target, int Slot, QPoint Pos) const
{
    THintTextData d;
    d.ChartPageCaption = pcMain_->tabText(pcMain_->indexOf(tsChart_));
    d.Version = QCoreApplication::applicationVersion();
    if (Target == THintTarget::RiderName || Target == THintTarget::RefWeight || Target == THintTarget::AddWeight) {
        d.RiderName = whatIf_->Riders[static_cast<size_t>(Slot)].lbName->text();
        d.Biker = slots_->Slot(kAllSlots[static_cast<size_t>(Slot)]).BikerInfo;
        d.RiderOptions = options_.Riders[static_cast<size_t>(Slot)];
    }
    if (const TClimbCategoryBar* bar = ShownClimbBar(); bar && Target == THintTarget::CategoryBar) {
        d.DetailBandShown = bar->DetailBandDrawn();
        // The climb whose label lies under the pointer, found as the bar
        // finds it when the pointer moves.
        d.Climb = HoveredClimb(bar->Climbs(), Pos.x());
        // A negative index means that no climb lies at this position; the top then keeps its
        // default value.
        if (const int i = bar->ClimbAt(Pos.x()); i >= 0)
            d.TopOfClimb = ClimbTop(charts_->Series().Series(ctMain, sr::Profile), bar->Climbs()[static_cast<size_t>(i)]);
    }
    return d;
}

// Returning false means no hint window. The order matters: find the target, let the rules choose,
// update the detail area, then fill the request from the choice and narrow the area in which the
// hint stays valid.
bool TfrmMain::ShowHint(shell::THintRequest& Request)
{
    if (!slots_)
        return false;
    // Starts at 0 because HintTargetOf does not write it for every target, and HintTextData
    // receives it in any case.
    int slot = 0;
    const THintTarget target = HintTargetOf(Request.Control, Request.CursorPos, &slot);
    const shell::TCommandInputs inputs = CommandInputs();
    THintSituation s;
    s.Target = target;
    s.AnimationRunning = inputs.AnimationRunning;
    // CrosshairActive is set by ConnectChartInteraction. Until then the function object is empty,
    // and calling it would throw.
    s.CrosshairActive = CrosshairActive && CrosshairActive();
    s.ShowExtendedHints = options_.ShowExtendedHints;
    s.AddInfo = actions_[TCmd::AddInfo]->isChecked();
    s.AddInfoAtCursor = actions_[TCmd::AddInfoAtCursor]->isChecked();
    s.LoadState = slots_->LoadState;
    s.InfoTag = infoPage_->InfoTag;
    const THintChoice choice = ChooseHint(s);

    // Done before the test of Show, so the information page can show the detail even where no hint
    // window appears.
    if (choice.Detail != itNone)
        if (const auto field = InfoFieldOf(target))
            infoPage_->ShowDetailFor(*field);
    if (!choice.Show)
        return false;
    if (choice.Extended) {
        Request.Extended = true;
        Request.Text = ExtendedHintText(target, HintTextData(target, slot, Request.CursorPos));
    } else if (!choice.PlainText.isEmpty()) {
        // If the choice is neither extended nor has a text, the request keeps the text it arrived
        // with.
        Request.Text = choice.PlainText;
    }
    // A negative timeout means "no wish" and keeps the request's own value. The reshow time below
    // has no such mark and is taken over each time.
    if (choice.HideTimeout >= 0)
        Request.HideTimeout = choice.HideTimeout;
    Request.ReshowTimeout = choice.ReshowTimeout;

    // The category bar lies in the profile chart: the hint changes where the
    // pointer crosses from one to the other, and from one climb to the next.
    if (const TClimbCategoryBar* bar = ShownClimbBar();
        bar && (target == THintTarget::CategoryBar || target == THintTarget::ProfileChart)) {
        const QRect band = bar->BarRect();
        if (target == THintTarget::ProfileChart) {
            // QRect::bottom() is the last row inside the rectangle. For a bar with top 20 and
            // height 15 it is 34, so the chart's part begins at row 35 and the two areas do not
            // overlap.
            Request.CursorRect.setTop(band.bottom() + 1);
        } else if (const int i = bar->ClimbAt(Request.CursorPos.x()); i >= 0) {
            const TClimb& c = bar->Climbs()[static_cast<size_t>(i)];
            // The label's border columns are left out. With LabelLeft 100 and LabelRight 140 the
            // hint holds from column 101 to 139, so reaching the border already calls for a new
            // one.
            Request.CursorRect = QRect(QPoint(c.LabelLeft + 1, band.top()), QPoint(c.LabelRight - 1, band.bottom()));
        } else {
            // Between two climbs the hint belongs to the bar as a whole.
            Request.CursorRect = band;
        }
    }
    return true;
}

void TfrmMain::HintChanged(QWidget* Control)
{
    if (!slots_ || !Control)
        return;
    const shell::TCommandInputs inputs = CommandInputs();
    // While the race window is open and its animation runs, the hint leaves status bar and detail
    // area alone. One of the two conditions by itself is not enough.
    if (inputs.RaceWindowOpen && inputs.AnimationRunning)
        return;
    const THintTarget target = HintTargetOf(Control);
    const TFieldStatusHint h = FieldStatusHint(target, slots_->LoadState, infoPage_->InfoAreaEmpty(),
                                               Control->toolTip(), infoPage_->TemperatureHeading(),
                                               infoPage_->pnTemp->text());
    // The same detail rule as in ShowHint, but applied as soon as the control under the pointer
    // changes, without waiting for a hint window.
    if (h.Detail != itNone)
        if (const auto field = InfoFieldOf(target))
            infoPage_->ShowDetailFor(*field);
    // The flag decides, not the text: an empty Panel0 with the flag set clears the panel, and
    // without the flag the old text stays.
    if (h.SetsPanel0)
        status_->SetPanelText(0, h.Panel0);
}
