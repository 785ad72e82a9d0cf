/*
 * Turns the signals of the chart interaction into two text panels over the charts. Each move
 * signal creates its panel if there is none on that chart, refills its lines from the current
 * values and then places it. The panels are children of a plot, so they are held in QPointers that
 * empty themselves when the plot goes first. The start of a crosshair removes both panels, its end
 * only the crosshair window. PointerMoved shows nothing until SetAddInfo has switched its window
 * on and the LoadState callback is set.
 */
#include "app/shell/ChartInfoWindows.h"

#include <qcustomplot.h>

#include "app/charts/widgets/ChartInteraction.h"
#include "app/charts/widgets/MainCharts.h"
#include "markup/widgets/PanelHint.h"

namespace shell {

namespace {

// A window may go while a mouse event that came through it is still on its
// way: it is hidden now and deleted once the event is done.
void Discard(QPointer<TPanelHint>& panel) {
    // Also empty when the chart has already deleted its child, so discarding twice does no harm.
    if (!panel) return;
    panel->hide();
    panel->deleteLater();
    // Cleared at once, so that the next move makes a new panel instead of refilling the one that
    // waits for its deletion.
    panel = nullptr;
}

}  // namespace

TChartInfoWindows::TChartInfoWindows(TMainCharts& charts, TChartInteraction& interaction, QObject* parent)
    : QObject(parent), charts_(charts), interaction_(interaction) {
    connect(&interaction, &TChartInteraction::CrosshairStarted, this, [this] {
        DestroyCrosshairWindow();
        DestroyAddInfo();
    });
    connect(&interaction, &TChartInteraction::CrosshairMoved, this, &TChartInfoWindows::CrosshairMoved);
    connect(&interaction, &TChartInteraction::CrosshairEnded, this, [this] { DestroyCrosshairWindow(); });
    connect(&interaction, &TChartInteraction::PointerMoved, this, &TChartInfoWindows::PointerMoved);
}

TChartInfoWindows::~TChartInfoWindows() {
    // The panels belong to the charts, not to this object, and would outlive it there. Deleting an
    // empty pointer does nothing.
    delete crosshairWindow_.data();
    delete addInfo_.data();
}

void TChartInfoWindows::Fill(TPanelHint* panel, const std::vector<TPanelLine>& lines) {
    panel->Clear();
    for (const TPanelLine& line : lines) panel->AddText(line.Text, line.Colour, line.Style);
}

// --- crosshair window --------------------------------------------------------

void TChartInfoWindows::DestroyCrosshairWindow() {
    Discard(crosshairWindow_);
    // Reset even when no window was open, so a new window starts from the Fresh placement.
    placement_ = TCrosshair::Fresh;
}

void TChartInfoWindows::CrosshairMoved(TChartId chart, QPoint pointer) {
    const TCrosshair& xh = interaction_.Crosshair();
    QCustomPlot* plot = charts_.Chart(chart);
    // A panel can only lie over its parent plot, so a crosshair on another chart needs a new one.
    if (!crosshairWindow_ || crosshairWindow_->parentWidget() != plot) {
        DestroyCrosshairWindow();
        crosshairWindow_ = new TPanelHint(plot);
        crosshairWindow_->SetColor(CrosshairWindowColour);
        crosshairWindow_->resize(CrosshairWindowSize);
        // Without a start point yet, the window is placed by the pointer itself.
        const QPoint anchor = xh.Start == UnsetPoint ? pointer : xh.Start;
        crosshairWindow_->MoveTo(CrosshairWindowPosition(TCrosshair::Fresh, anchor, CrosshairWindowSize));
        crosshairWindow_->show();
    } else if (const auto jump = CrosshairWindowJump(crosshairWindow_->geometry(), placement_, xh.Start, pointer,
                                                     [this](QPoint p) { return crosshairWindow_->PlacementFor(p); })) {
        crosshairWindow_->hide();
        crosshairWindow_->MoveTo(jump->Position);
        placement_ = jump->Placement;
        crosshairWindow_->show();
    }
    Fill(crosshairWindow_, CrosshairWindowLines(chart, xh.X, xh.Y, xh.X0, xh.Y0));
}

// --- additional information window -------------------------------------------

void TChartInfoWindows::SetAddInfo(bool on, bool atCursor) {
    addInfoOn_ = on;
    atCursor_ = atCursor;
    // Switching on shows nothing by itself; the window comes with the next pointer move.
    if (!on) DestroyAddInfo();
}

void TChartInfoWindows::DestroyAddInfo() {
    Discard(addInfo_);
    addInfoChart_ = -1;
    addInfoCorner_ = QPoint(-1, -1);
}

void TChartInfoWindows::PointerMoved(TChartId chart, QPoint pos) {
    // The callback is tested before it is called, because calling an empty std::function throws.
    if (!addInfoOn_ || !LoadState || !SlotLoaded(LoadState(), SlotRef)) return;
    QCustomPlot* plot = charts_.Chart(chart);
    if (addInfo_ && addInfoChart_ != chart) DestroyAddInfo();
    const bool first = !addInfo_;
    if (first) {
        addInfo_ = new TPanelHint(plot);
        addInfo_->resize(AddInfoWindowSize);
        addInfoChart_ = chart;
    }
    const TPlotGeometry g = charts_.Geometry(chart);
    TAddInfoInput in;
    in.Chart = chart;
    in.LoadState = LoadState();
    if (RiderNames) in.Riders = RiderNames();
    in.CursorX = g.KmAt(pos.x());
    in.CursorY = g.ValueAt(pos.y());
    in.CursorSlope = g.RightValueAt(pos.y());
    Fill(addInfo_, AddInfoLines(charts_.Series(), in));
    // Asked on every move, also for a new window, so that a pending reset is used up by this fit
    // and does not cause a second one.
    const bool reset = TakePointerReset && TakePointerReset();
    // The height follows the filled lines, and the position below is worked out from that height.
    // Other moves keep the height as it is.
    if (first || reset) addInfo_->FitHeight();

    const QPoint place = AddInfoPosition(atCursor_, pos, plot->size(), addInfo_->size());
    // Jumping between the corners leaves traces on charts that draw nothing
    // new: all of them repaint.
    if (!atCursor_ && !first && place != addInfoCorner_)
        for (TChartId id : {ctMain, ctHR, ctPower, ctFitness}) charts_.Chart(id)->update();
    if (!atCursor_) addInfoCorner_ = place;
    addInfo_->MoveTo(place);
    addInfo_->show();
}

}  // namespace shell
