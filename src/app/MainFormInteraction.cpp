// TfrmMain: the mouse on the charts (zoom, moving curves, crosshair), the
// windows over the charts and the chart menu.
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <qcustomplot.h>

#include "app/MainForm.h"
#include "app/charts/AddInfoTexts.h"
#include "app/charts/widgets/ChartInteraction.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/shell/ChartInfoWindows.h"
#include "app/shell/StatisticsRows.h"
#include "app/shell/WhatIfStrip.h"

using shell::TCmd;

namespace {

// Sees every mouse move of the application (also over widgets that do not
// track the mouse) and passes on those over the main window outside the
// charts; the menu bar and the status bar do not count.
class TOutsideChartsMoves : public QObject {
public:
    // The window is the parent and deletes the filter; Qt takes a deleted filter off the
    // application by itself.
    TOutsideChartsMoves(QMainWindow* Window, const TMainCharts* Charts,
                        std::function<void(QWidget*, Qt::MouseButtons)> Moved)
        : QObject(Window), window_(Window), charts_(Charts), moved_(std::move(Moved))
    {
    }

protected:
    // Returns false on every path, so the filter only watches and each event still reaches its
    // widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application also sees objects that are not widgets, such as native
        // windows. The cast below is valid only after this test.
        if (event->type() != QEvent::MouseMove || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        // Comparing window() leaves out dialogs and other top-level windows, even where they lie
        // over the main window.
        if (w->window() != window_ || w == window_->menuBar() || window_->menuBar()->isAncestorOf(w) ||
            w == window_->statusBar() || window_->statusBar()->isAncestorOf(w))
            return false;
        // Children of a chart count as the chart, so a widget laid over it does not look like a
        // way out.
        for (TChartId id : {ctMain, ctHR, ctPower, ctFitness}) {
            const QWidget* chart = charts_->Chart(id);
            if (w == chart || chart->isAncestorOf(w))
                return false;
        }
        // The event type was tested above, which makes this cast valid. The buttons are passed
        // along because a drag may have left the chart with a button still down.
        moved_(w, static_cast<QMouseEvent*>(event)->buttons());
        return false;
    }

private:
    QMainWindow* window_;
    const TMainCharts* charts_;
    std::function<void(QWidget*, Qt::MouseButtons)> moved_;
};

// The rider panels' colours while their curve is grabbed.
const char* const kGrabbedPanelColours[3] = {"#E8E8E8", "#F8C58B", "#A5B7FE"};

}  // namespace

// The order of creation matters: the information windows take the interaction object by reference,
// and the mouse filter leads to a handler that uses both. The filter is therefore installed after
// them.
void TfrmMain::ConnectChartInteraction()
{
    const auto& A = actions_;
    interaction_ = new TChartInteraction(*charts_, this);
    interaction_->SetLoadStateSource([this] { return slots_->LoadState; });
    // No hint shows while the crosshair measures.
    CrosshairActive = [this] { return interaction_->Crosshair().Active; };

    infoWindows_ = new shell::TChartInfoWindows(*charts_, *interaction_, this);
    infoWindows_->LoadState = [this] { return slots_->LoadState; };
    // A function and not a fixed list, so the names come from the slots at the moment they are
    // asked for and follow each load.
    infoWindows_->RiderNames = [this] {
        std::array<QString, SlotCount> names;
        for (TSlotId id : kAllSlots)
            names[SlotIndex(id)] = AddInfoRiderName(slots_->Slot(id).BikerInfo);
        return names;
    };
    // Reads the flag and clears it in one step, so one reset of the pointer is acted upon once.
    infoWindows_->TakePointerReset = [this] { return std::exchange(slots_->PointerReset, false); };
    qApp->installEventFilter(
        new TOutsideChartsMoves(this, charts_, [this](QWidget* w, Qt::MouseButtons b) { MouseMovedOutsideCharts(w, b); }));

    // The chart menu: scaling, zoom, comparison curves, trend lines,
    // additional information, snap.
    chartMenu_ = new QMenu(this);
    chartMenu_->setObjectName(QStringLiteral("pmChart"));
    chartMenu_->addActions({A[TCmd::ScaleStandard], A[TCmd::ScaleAuto]});
    chartMenu_->addSeparator();
    chartMenu_->addActions({A[TCmd::Unzoom], A[TCmd::CommonZoom]});
    chartMenu_->addSeparator();
    chartMenu_->addActions({A[TCmd::Add1Curves], A[TCmd::Add2Curves], A[TCmd::ViewTrend], A[TCmd::ViewAddTrend]});
    chartMenu_->addSeparator();
    chartMenu_->addActions({A[TCmd::AddInfo], A[TCmd::AddInfoAtCursor], A[TCmd::AddMinMax]});
    chartMenu_->addSeparator();
    chartMenu_->addAction(A[TCmd::CursorFang]);
    QMenu* snap = chartMenu_->addMenu(QStringLiteral("Fang auf"));
    snap->addActions(A.SnapGroup->actions());
    // popup() returns at once, unlike exec(), so the mouse handling that asked for the menu is not
    // held up.
    connect(interaction_, &TChartInteraction::PopupRequested, this,
            [this](TChartId, QPoint global) { chartMenu_->popup(global); });

    // A button let go over the profile chart may end a drag that the
    // category bar waited for.
    connect(interaction_, &TChartInteraction::ButtonReleased, this, [this](TChartId chart) {
        // The redraw stage of the bar skips its work while a button is down. Without this call the
        // bar would keep the state from before the drag until the next redraw.
        if (chart == ctMain && actions_[TCmd::Cat]->isChecked())
            ShowClimbCategories();
    });
    connect(A[TCmd::CommonZoom], &QAction::triggered, this, [this] { interaction_->CommonZoom(); });
    connect(A[TCmd::Undo], &QAction::triggered, this, [this] { interaction_->Undo(); });
    connect(A[TCmd::MoveMode], &QAction::toggled, this, [this](bool on) { interaction_->SetMoveMode(on); });
    for (TCmd c : {TCmd::CursorFang, TCmd::SnapRef, TCmd::SnapAdd1, TCmd::SnapAdd2})
        connect(A[c], &QAction::toggled, this, [this] { ApplySnapTarget(); });
    for (TCmd c : {TCmd::AddInfo, TCmd::AddInfoAtCursor})
        connect(A[c], &QAction::toggled, this, [this] {
            infoWindows_->SetAddInfo(actions_[TCmd::AddInfo]->isChecked(),
                                     actions_[TCmd::AddInfoAtCursor]->isChecked());
        });
    // "toggled" reports changes, not the state found at start, so the present states are handed
    // over once by hand.
    interaction_->SetMoveMode(A[TCmd::MoveMode]->isChecked());
    ApplySnapTarget();
    infoWindows_->SetAddInfo(A[TCmd::AddInfo]->isChecked(), A[TCmd::AddInfoAtCursor]->isChecked());

    // The plain styles are saved before any curve can be grabbed; HighlightRiderPanel returns to
    // them when the grab ends.
    for (int s = 0; s < 3; ++s)
        riderPanelStyles_[s] = whatIf_->Riders[s].Panel->styleSheet();
    TCurveMover& mover = interaction_->Mover();
    // The update waits for the next pass of the event loop, so the mover has finished its own work
    // before the undo command's state is derived.
    mover.GrabChanged.Subscribe([this](int slot, bool on) {
        HighlightRiderPanel(slot, on);
        // A grab that ended changed the undo list.
        if (!on)
            QTimer::singleShot(0, this, [this] { UpdateSystemState(); });
    });
}

void TfrmMain::ApplyChartInteractionStates(const shell::TSystemState& State)
{
    // States may be derived before the interaction object exists; there is nothing to switch then.
    if (!interaction_)
        return;
    interaction_->SetZoomAllowed(State.ZoomAllowed);
    interaction_->SetPanAllowed(State.PanAllowed);
}

void TfrmMain::ApplySnapTarget()
{
    // The second comparison tour is asked first, then the first one; if neither is checked, the
    // reference curve is the target. CursorFang decides separately whether snapping takes place at
    // all.
    const int slot = actions_[TCmd::SnapAdd2]->isChecked() ? SlotAdd2
                     : actions_[TCmd::SnapAdd1]->isChecked() ? SlotAdd1
                                                             : SlotRef;
    interaction_->SetSnap(actions_[TCmd::CursorFang]->isChecked(), slot);
}

void TfrmMain::HighlightRiderPanel(int Slot, bool On)
{
    QFrame* panel = whatIf_->Riders[Slot].Panel;
    const QString normal = riderPanelStyles_[Slot];
    // Built from the saved style each time, so repeated grabs do not pile up rules. For slot 1 the
    // rule ends in background:#F8C58B. The object name in the selector limits the colour to the
    // panel itself and spares the frames inside it.
    panel->setStyleSheet(On ? normal + QStringLiteral(" QFrame#%1 { background:%2; }")
                                          .arg(panel->objectName(), QLatin1String(kGrabbedPanelColours[Slot]))
                            : normal);
}

// Each move outside the charts first ends what belongs to them, then decides about the
// extreme-value markers: over a statistics row they are shown, over certain neighbouring areas
// they go, and anywhere else they stay as they are.
void TfrmMain::MouseMovedOutsideCharts(QWidget* Widget, Qt::MouseButtons Buttons)
{
    interaction_->MouseMoveOutsideCharts(Buttons);
    infoWindows_->DestroyAddInfo();
    // True for the area itself and for anything inside it; a null area matches nothing.
    const auto within = [Widget](const QWidget* area) { return area && (area == Widget || area->isAncestorOf(Widget)); };
    for (int s = 0; s < 3; ++s)
        if (within(stats_->Rows[static_cast<size_t>(s)].Row)) {
            ExtremeMarkersHover(s);
            // Returning here keeps a row from also counting as one of the leaving areas below.
            return;
        }
    bool leaving = Widget == this || Widget == centralWidget() || within(actions_.tbrMain) ||
                   within(pcMain_->tabBar()) || within(whatIf_->imgLogo);
    // The rider panels count as leaving too. Markers held by a pressed "max" toggle survive, as
    // ExtremeMarkersLeave skips their slots.
    for (const shell::TRiderPanel& r : whatIf_->Riders)
        leaving = leaving || within(r.Panel);
    if (leaving)
        ExtremeMarkersLeave();
}
