/*
 * Keeps four stacked charts in step: one set of series feeds them, one km range spans them, and
 * titles, scales and heights are settled for them together. Loading, clearing or refilling a tour
 * changes set_ and the slot's outcome; FollowShownTours derives from the outcomes which charts to
 * show, and Redraw passes visibility, titles and scales on to the plots and queues their replots.
 * A range change in one chart is copied to the others while syncing_ blocks the echo.
 * ArrangeCharts fits the splitters to the stored heights, with arranging_ marking its own resizes
 * for eventFilter.
 */
#include "app/charts/widgets/MainCharts.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QSplitter>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "app/charts/CurveMover.h"
#include "app/charts/widgets/AxisFormatTicker.h"
#include "app/charts/widgets/ChartOverlay.h"
#include "app/charts/widgets/ColoredLineGraph.h"
#include "app/charts/widgets/LabelledPointsPlottable.h"
#include "data/TextCodec.h"

namespace {

// Fixed side margins, so that the km axes of the four stacked charts line up.
constexpr int SideMargin = 64;
// The smallest font an axis title shrinks to in a low chart.
constexpr int MinAxisTitlePoints = 6;
const QColor SlopeAxisColour(0x80, 0x00, 0x00);  // maroon
const QColor PanelColour(0xF3, 0xF3, 0xF3);
const QColor GridColour(0xD0, 0xD0, 0xD0);
const QColor ProfileAreaFill(0xC4, 0x99, 0xF5);

struct TChartTexts {
    const char* Hint;
    const char* LeftTitle;
};
// Indexed by TChartId, so the rows must keep the order ctMain, ctHR, ctPower, ctFitness. The texts
// are UTF-8 and have to go through QString::fromUtf8.
const TChartTexts Texts[ChartCount] = {
    {"Höhenprofil mit Steigung", "Höhe [m]"},
    {"Pulsdiagramm", "Puls [Schläge]"},
    {"Leistungsdiagramm", "Leistung [W]"},
    {"Leistung pro Gewicht und relativer, persönlicher Pulsbelastung", "Effektivitätswert"},
};

QString AxisFormatOf(TChartId id) {
    switch (id) {
        case ctHR: return axisfmt::HeartRate;
        case ctPower: return axisfmt::Power;
        case ctFitness: return axisfmt::Fitness;
        case ctMain: break;
    }
    return {};
}

void StyleAxis(QCPAxis* axis) {
    const QPen pen(QColor(0x40, 0x40, 0x40));
    axis->setBasePen(pen);
    axis->setTickPen(pen);
    axis->setSubTickPen(pen);
    axis->grid()->setPen(QPen(GridColour, 1, Qt::DotLine));
    axis->grid()->setZeroLinePen(Qt::NoPen);
}

// Range with room when all values are equal.
QCPRange ToRange(const TValueRange& r) {
    // QCPAxis ignores a range of no size, so a flat 120 to 120 becomes 119 to 121.
    if (r.Upper > r.Lower) return QCPRange(r.Lower, r.Upper);
    return QCPRange(r.Lower - 1, r.Upper + 1);
}

}  // namespace

// Each splitter holds two panes: ctMain above lower_, ctHR above inner_, ctPower above ctFitness.
// The charts are built first, since the splitters, the visibility and the zoom below work on them.
TMainCharts::TMainCharts(QWidget* parent) : QWidget(parent) {
    outer_ = new QSplitter(Qt::Vertical, this);
    lower_ = new QSplitter(Qt::Vertical);
    inner_ = new QSplitter(Qt::Vertical);
    for (QSplitter* s : {outer_, lower_, inner_}) {
        s->setHandleWidth(ChartSplitterHeight);
        s->setChildrenCollapsible(false);
    }
    for (int c = 0; c < ChartCount; ++c) BuildChart(static_cast<TChartId>(c));
    outer_->addWidget(charts_[ctMain]);
    outer_->addWidget(lower_);
    lower_->addWidget(charts_[ctHR]);
    lower_->addWidget(inner_);
    inner_->addWidget(charts_[ctPower]);
    inner_->addWidget(charts_[ctFitness]);
    // The upper neighbour takes what the window gains or loses.
    outer_->setStretchFactor(0, 1);
    outer_->setStretchFactor(1, 0);
    lower_->setStretchFactor(0, 1);
    lower_->setStretchFactor(1, 0);
    inner_->setStretchFactor(0, 1);
    inner_->setStretchFactor(1, 0);
    // A page too low for the least heights of the shown charts scrolls.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("sbCharts"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(outer_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    for (QWidget* w : {static_cast<QWidget*>(charts_[ctHR]), static_cast<QWidget*>(charts_[ctPower]),
                       static_cast<QWidget*>(charts_[ctFitness]), static_cast<QWidget*>(inner_),
                       static_cast<QWidget*>(lower_), static_cast<QWidget*>(outer_)})
        w->installEventFilter(this);
    // vis_ is compared with itself here, but arranged_ is still false, which makes this call
    // arrange the stack for the first time.
    ApplyVisibility(vis_);
    ResetZoom();
    // Replots of one change (a resize replots at once, the change itself
    // queues one more) end in one run: a zero timer fires once the events
    // waiting now, the queued replot among them, are done.
    cascadeTimer_ = new QTimer(this);
    cascadeTimer_->setSingleShot(true);
    cascadeTimer_->setInterval(0);
    connect(cascadeTimer_, &QTimer::timeout, this, [this] { cascade_.Run(); });
    connect(charts_[ctMain], &QCustomPlot::afterReplot, cascadeTimer_, [this] {
        if (!cascadeTimer_->isActive()) cascadeTimer_->start();
    });
    // Copying the ranges asks for no replot, so this stage does not start the timer again.
    cascade_.Register(TCascadeStage::SyncRanges, [this] { SyncChartRanges(ctMain); });
}

TMainCharts::~TMainCharts() = default;

// Builds one chart around the series already in set_. The plottables keep a pointer to set_ and an
// index, not a copy, so later changes to the series show at the next replot.
void TMainCharts::BuildChart(TChartId id) {
    auto* plot = new QCustomPlot;
    charts_[id] = plot;
    plot->setObjectName(QStringList{"ctMain", "ctHR", "ctPower", "ctFitness"}[id]);
    // The least plot area; the chart's least height follows from it and from
    // what the chart shows around it (LeastHeights).
    plot->axisRect()->setMinimumSize(0, id == ctMain ? ProfilePlotHeight : SqueezedChartHeight);
    plot->setLocale(QLocale());  // the user's decimal separator in the default labels
    plot->setToolTip(QString::fromUtf8(Texts[id].Hint));
    plot->setBackground(PanelColour);
    plot->axisRect()->setBackground(set_.Background[id]);
    plot->setNoAntialiasingOnDrag(true);
    // A replot asks for a paint instead of painting at once, so that the
    // replots of one change end in one paint of all charts; the chart fills
    // its whole area, so nothing beneath it is painted first.
    plot->setPlottingHint(QCP::phImmediateRefresh, false);
    plot->setAttribute(Qt::WA_OpaquePaintEvent);
    // Zoom, panning and the wheel are the chart interaction's own.
    plot->setInteractions({});
    plot->setMouseTracking(true);
    plot->axisRect()->setAutoMargins(QCP::msTop | QCP::msBottom);
    // The zeros do not last: top and bottom are automatic margins, which the layout computes with
    // at least the 6 px set below. Only the sides stay as given.
    plot->axisRect()->setMargins(QMargins(SideMargin, 0, SideMargin, 0));
    plot->axisRect()->setMinimumMargins(QMargins(SideMargin, 6, SideMargin, 6));

    for (QCPAxis* a : {plot->xAxis, plot->yAxis, plot->yAxis2}) StyleAxis(a);
    plot->xAxis2->setVisible(false);
    plot->yAxis2->setVisible(true);
    plot->yAxis->setLabel(QString::fromUtf8(Texts[id].LeftTitle));
    if (id == ctMain) {
        plot->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TAxisFormatTicker(axisfmt::Distance)));
        plot->yAxis2->setTicker(QSharedPointer<QCPAxisTicker>(new TAxisFormatTicker(axisfmt::Slope)));
        plot->yAxis2->setTickLabelColor(SlopeAxisColour);
        QFont italic = plot->yAxis2->tickLabelFont();
        italic.setItalic(true);
        plot->yAxis2->setTickLabelFont(italic);
    } else {
        // The bottom axis is the profile chart's; here only its range counts.
        plot->xAxis->setVisible(false);
        plot->xAxis->grid()->setVisible(false);
        const QString fmt = AxisFormatOf(id);
        plot->yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TAxisFormatTicker(fmt)));
        plot->yAxis2->setTicker(QSharedPointer<QCPAxisTicker>(new TAxisFormatTicker(fmt)));
        plot->yAxis2->grid()->setVisible(false);
        // Both vertical axes show the same scale.
        connect(plot->yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), plot->yAxis2,
                qOverload<const QCPRange&>(&QCPAxis::setRange));
    }
    connect(plot->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this, id](const QCPRange&) { OnBottomRangeChanged(id); });
    connect(plot, &QCustomPlot::beforeReplot, this, [this, id] { FitAxisTitle(id); });
    // A title, the category bar or its detail band, or wider axis labels
    // change the least height: the stack is fitted anew once the replot is done.
    connect(plot, &QCustomPlot::afterLayout, this, [this] {
        // Deferred because ArrangeCharts resizes charts and this signal comes from within a
        // replot. ArrangeCharts stores the new minima_, so the exchange ends once the least
        // heights stop changing.
        if (arranged_ && LeastHeights() != minima_) QTimer::singleShot(0, this, [this] { ArrangeCharts(); });
    });

    // Entry i of this list draws series i; SyncPlottables and SetGrabHighlight rely on the two
    // lists running in parallel. The plot owns the plottables.
    auto& list = plottables_[id];
    const auto& series = set_.Charts[id];
    for (int i = 0; i < static_cast<int>(series.size()); ++i) {
        const TChartSeries& s = series[static_cast<size_t>(i)];
        QCPAxis* valueAxis = s.Axis == TAxisSide::Right ? plot->yAxis2 : plot->yAxis;
        if (s.Kind == TSeriesKind::LabelledPoints || s.Kind == TSeriesKind::Points) {
            list.push_back(new TLabelledPointsPlottable(plot->xAxis, valueAxis, &set_, id, i));
        } else {
            auto* g = new TColoredLineGraph(plot->xAxis, valueAxis, &set_, id, i);
            if (s.Kind == TSeriesKind::Area) g->SetAreaFill(ProfileAreaFill);
            list.push_back(g);
        }
    }
    // Labels and extreme-value points above all curves.
    if (id == ctMain) {
        plot->addLayer(QStringLiteral("labels"), plot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
        for (int i : {sr::MarkerRef, sr::MarkerAdd1, sr::MarkerAdd2, sr::MarkerInfosRef, sr::MarkerInfosAdd1,
                      sr::MarkerInfosAdd2})
            list[static_cast<size_t>(i)]->setLayer(QStringLiteral("labels"));
    }
    // The crosshair and the zoom frame go to the toolkit's top layer, which
    // gets a buffer of its own while they are shown.
    plot->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);
    overlays_[id] = new TChartOverlay(plot);
}

QCustomPlot* TMainCharts::Chart(TChartId id) const { return charts_[id]; }

// --- series ----------------------------------------------------------------

TSlotSeriesResult TMainCharts::ShowSlot(int slot, const THacBase& hac, const TTourInfo& tour,
                                        const TBikerInfo& biker, const TChartSeriesOptions& options, int hrMax,
                                        int hrRest) {
    cascade_.NoteCause(TRedrawCause::Load);
    options_ = options;
    tours_[static_cast<size_t>(slot)] = hac.Share();
    TSlotSeriesResult result;
    if (slot == SlotRef) {
        // A new reference tour ends the comparisons: the loop empties all slots, the one filled
        // above included, so the reference is stored once more.
        for (auto& t : tours_) t = THacBase();
        tours_[SlotRef] = hac.Share();
        result = BuildRefSeries(set_, hac, tour, biker, options, hrMax, hrRest, wishes_);
        outcomes_ = {};
        // A name of blanks alone counts as missing, like an empty one: find_first_not_of gives
        // npos for both.
        const std::string name = Win1252ToUtf8(tour.TourName);
        const bool blank = name.find_first_not_of(' ') == std::string::npos;
        set_.Titles[ctMain] = TChartTitle{blank ? QStringLiteral("<Tourname n.a.>") : QString::fromStdString(name),
                                          true};
    } else {
        result = BuildAddSeries(set_, slot, hac, tour, biker, options, hrMax, hrRest, wishes_);
    }
    outcomes_[static_cast<size_t>(slot)] = OutcomeOf(result);
    return FollowShownTours();
}

// Settles what is shown from the outcomes of all slots. The leading :: picks the free function of
// the same name; without it the method would be meant.
TSlotSeriesResult TMainCharts::FollowShownTours() {
    const TSlotSeriesResult result = ::FollowShownTours(set_, outcomes_, wishes_);
    TChartVisibility v = vis_;
    // An empty optional leaves the chart in its present state; Power is not touched here either
    // way.
    if (result.ShowHR) v.HR = *result.ShowHR;
    if (result.ShowFitness) v.Fitness = *result.ShowFitness;
    ApplyVisibility(v);
    Redraw();
    return result;
}

TSlotSeriesResult TMainCharts::ClearSlot(int slot) {
    cascade_.NoteCause(TRedrawCause::Load);
    set_.ClearSlot(slot);
    // Losing the reference takes the tours, titles and outcomes of all slots with it. The
    // visibility is not settled anew: the charts stay up, and the result is empty.
    if (slot == SlotRef) {
        for (auto& t : tours_) t = THacBase();
        for (auto& t : set_.Titles) t = TChartTitle{};
        outcomes_ = {};
        Redraw();
        return {};
    }
    tours_[static_cast<size_t>(slot)] = THacBase();
    outcomes_[static_cast<size_t>(slot)] = {};
    return FollowShownTours();
}

// The reference branch of ClearSlot drops the other slots' tours and outcomes too, so no loop is
// needed.
void TMainCharts::ClearAll() { ClearSlot(SlotRef); }

double TMainCharts::ShiftOffset(int slot) const {
    // No offset is stored: it is worked out from the slot's profile series and its tour, which is
    // why tours_ has to keep step with the series.
    return SeriesShiftOffset(set_.Series(ctMain, sr::ProfileOf(slot)), tours_[static_cast<size_t>(slot)]);
}

void TMainCharts::SetShiftOffset(int slot, double km) {
    // Moves by the difference: from an offset of 1.2 km to a wanted 3.0 the curves go 1.8 km. An
    // equal offset causes neither a move nor a replot.
    const double dx = km - ShiftOffset(slot);
    if (dx != 0) MoveSlot(slot, dx, 0);
}

TSlotSeriesResult TMainCharts::RefillComparisonCurves(int slot, const THacBase& hac,
                                                      const TChartSeriesOptions& options) {
    TSlotSeriesResult result;
    if (auto anyHR = FillComparisonHRPower(set_, slot, hac, options))
        ApplyHRSeriesOutcome(set_, false, *anyHR, wishes_, result);
    // The refill gives no answer on fitness values. The old flag is read before the whole outcome
    // is overwritten, or it would be lost.
    const bool fitness = outcomes_[static_cast<size_t>(slot)].AnyFitnessValue;
    outcomes_[static_cast<size_t>(slot)] = {result.HROutcome, result.AnyHRDrawn, fitness};
    return FollowShownTours();
}

TSlotSeriesResult TMainCharts::RefillRefHeartRate(const THacBase& hac, const TChartSeriesOptions& options) {
    // Kept because ApplyScaling takes its standard ranges from options_.
    options_ = options;
    const TSlotSeriesResult result = ::RefillRefHeartRate(set_, hac, options, wishes_);
    outcomes_[SlotRef].HROutcome = result.HROutcome;
    outcomes_[SlotRef].AnyHRDrawn = result.AnyHRDrawn;
    return FollowShownTours();
}

void TMainCharts::RefillPowerSeries(int slot, const THacBase& hac, const TChartSeriesOptions& options) {
    TChartSeries& power = set_.Series(ctPower, slot);
    // Measured before the refill, which writes the curve afresh from the tour; afterwards the same
    // shift is put back on the curve and, for the reference, on its trend line.
    const double shift = SeriesShiftOffset(power, hac);
    if (slot == SlotRef) {
        TChartSeries& trend = set_.Series(ctPower, sr::PowerRefTrend);
        FillPowerTrend(hac, trend);
        ShiftSeries(trend, shift);
    }
    // A comparison tour has one power series, which holds the trend only when both trend options
    // are on. The reference keeps its curve and has a series of its own for the trend.
    if (slot != SlotRef && options.RefTrendLines && options.AddTrendLines)
        FillPowerTrend(hac, power);
    else
        FillPowerSeries(hac, power);
    ShiftSeries(power, shift);
    Redraw();
}

TSlotSeriesResult TMainCharts::RefillHeartRateView(const std::array<const THacBase*, SlotCount>& tours,
                                                   const TChartSeriesOptions& options) {
    // All offsets are taken before the first refill overwrites a curve. A null entry stands for a
    // slot to leave alone and keeps the offset 0.
    std::array<double, SlotCount> offsets{};
    for (int slot = 0; slot < SlotCount; ++slot)
        if (tours[static_cast<size_t>(slot)])
            offsets[static_cast<size_t>(slot)] =
                SeriesShiftOffset(set_.Series(ctHR, slot), *tours[static_cast<size_t>(slot)]);
    if (tours[SlotRef]) {
        // This already calls FollowShownTours, with the comparison slots' earlier outcomes; the
        // call at the end settles it with the new ones.
        RefillRefHeartRate(*tours[SlotRef], options);
        ShiftSeries(set_.Series(ctHR, SlotRef), offsets[SlotRef]);
    }
    for (int slot = SlotAdd1; slot < SlotCount; ++slot) {
        const THacBase* hac = tours[static_cast<size_t>(slot)];
        if (!hac) continue;
        TChartSeries& hr = set_.Series(ctHR, slot);
        auto& outcome = outcomes_[static_cast<size_t>(slot)];
        if (options.RefTrendLines && options.AddTrendLines) {
            FillHRTrend(*hac, options.FilteredHRView, set_.Background[ctHR], hr);
            outcome.HROutcome = false;
        } else {
            outcome.HROutcome = true;
            outcome.AnyHRDrawn = FillHRSeries(*hac, set_.Background[ctHR], hr);
        }
        ShiftSeries(hr, offsets[static_cast<size_t>(slot)]);
    }
    return FollowShownTours();
}

// --- options, visibility, scaling --------------------------------------------

void TMainCharts::ShowExtremeMarkers(int slot, const THacBase& hac, const TExtremeChoice& choice) {
    set_.Series(ctMain, sr::MarkerInfosOf(slot)).Clear();
    FillExtremeMarkers(set_, slot, hac, choice);
    charts_[ctMain]->replot(QCustomPlot::rpQueuedReplot);
}

void TMainCharts::ClearExtremeMarkers(int slot) {
    TChartSeries& markers = set_.Series(ctMain, sr::MarkerInfosOf(slot));
    if (markers.IsEmpty()) return;
    markers.Clear();
    charts_[ctMain]->replot(QCustomPlot::rpQueuedReplot);
}

void TMainCharts::ApplyOptions(const TChartSeriesOptions& options) {
    cascade_.NoteCause(TRedrawCause::Options);
    // Stored before ApplyVisibility, because the Redraw in there already scales by these options.
    options_ = options;
    TChartVisibility v = vis_;
    v.ShowGridLines = options.ShowGridLines;
    ApplyVisibility(v);
    Redraw();
}

void TMainCharts::ApplyVisibility(const TChartVisibility& v) {
    // The stored heights react to a chart being switched, so old and new state are compared before
    // vis_ is overwritten.
    for (TChartId c : {ctHR, ctPower, ctFitness}) {
        const bool was = ChartShown(c, vis_), now = ChartShown(c, v);
        if (now && !was) ChartSwitchedOn(heights_, c);
        if (!now && was) ChartSwitchedOff(heights_, c);
    }
    // Slope or grid lines alone leave the splitters as they are; only another set of charts, or
    // the first call, needs a new fit.
    const bool arrange = !arranged_ || v.HR != vis_.HR || v.Power != vis_.Power || v.Fitness != vis_.Fitness;
    vis_ = v;
    ApplyVisibilityRules(set_, vis_);
    charts_[ctMain]->yAxis2->setVisible(vis_.Slope);
    for (TChartId c : {ctHR, ctPower, ctFitness}) charts_[c]->yAxis2->setVisible(LowerRightAxesShown(vis_));
    ApplyGrid();
    if (arrange) ArrangeCharts();
    Redraw();
}

void TMainCharts::ApplyGrid() {
    const TGridLines g = GridLinesFor(vis_);
    charts_[ctMain]->xAxis->grid()->setVisible(g.MainBottom);
    charts_[ctMain]->yAxis->grid()->setVisible(g.Altitude);
    charts_[ctMain]->yAxis2->grid()->setVisible(g.Slope);
    for (TChartId c : {ctHR, ctPower, ctFitness}) charts_[c]->yAxis->grid()->setVisible(g.LowerLeft);
}

bool TMainCharts::FilteredHRViewChecked() const {
    const TValueRange km = KmRange();
    return ::FilteredHRViewChecked(tours_[SlotRef], ShiftOffset(SlotRef), km.Lower, km.Upper);
}

void TMainCharts::SetAutoScale(bool autoScale) {
    autoScale_ = autoScale;
    for (int c = 0; c < ChartCount; ++c) {
        const auto id = static_cast<TChartId>(c);
        // For ctMain the flag belongs to the slope axis, so it follows vis_.Slope. Charts out of
        // view keep their setting and zoom for when they come back.
        const bool shown = id == ctMain ? vis_.Slope : ChartShown(id, vis_);
        if (!shown) continue;
        axisAuto_[c] = autoScale;
        // A zoom outranks both kinds of scaling in ApplyScaling, so it has to go for the choice to
        // show. ctMain is spared because its entry is the altitude zoom.
        if (id != ctMain) valueZoom_[c].reset();
    }
    Redraw();
}

void TMainCharts::ApplyScaling() {
    for (int c = 0; c < ChartCount; ++c) ApplyScaling(static_cast<TChartId>(c));
}

void TMainCharts::ApplyScaling(TChartId id) {
    QCustomPlot* plot = charts_[id];
    // The altitude axis scales itself unless a zoom set it.
    if (id == ctMain) {
        // A zoom comes before the automatic range. Without either, the axis keeps the range it
        // has.
        if (valueZoom_[id])
            plot->yAxis->setRange(ToRange(*valueZoom_[id]));
        else if (auto r = AutoRange(set_, ctMain, TAxisSide::Left))
            plot->yAxis->setRange(ToRange(*r));
    }
    QCPAxis* scaled = id == ctMain ? plot->yAxis2 : plot->yAxis;
    // valueZoom_[ctMain] is an altitude range and must not reach the slope axis, hence the check
    // on id. For the other charts the order is zoom, automatic, standard, and yAxis2 follows
    // through its connection.
    if (id != ctMain && valueZoom_[id]) {
        scaled->setRange(ToRange(*valueZoom_[id]));
    } else if (axisAuto_[id]) {
        const TAxisSide side = id == ctMain ? TAxisSide::Right : TAxisSide::Left;
        if (auto r = AutoRange(set_, id, side)) scaled->setRange(ToRange(*r));
    } else {
        scaled->setRange(ToRange(StandardRange(ScaledAxisOf(id), options_)));
    }
}

// --- km range ----------------------------------------------------------------

void TMainCharts::OnBottomRangeChanged(TChartId id) {
    // The setRange calls in SyncChartRanges send rangeChanged as well; without this return each of
    // them would start a sync of its own.
    if (syncing_) return;
    SyncChartRanges(id);
    for (int c = 0; c < ChartCount; ++c)
        if (c != id) charts_[c]->replot(QCustomPlot::rpQueuedReplot);
}

void TMainCharts::SyncChartRanges(TChartId source) {
    const QCPRange r = charts_[source]->xAxis->range();
    syncing_ = true;
    for (int c = 0; c < ChartCount; ++c)
        if (c != source) charts_[c]->xAxis->setRange(r);
    syncing_ = false;
}

void TMainCharts::ResetZoom() {
    // The zooms go before ApplyScaling runs, which would otherwise apply them again.
    for (auto& z : valueZoom_) z.reset();
    ApplyScaling();
    const auto r = FullKmRange(set_);
    const TValueRange km = r ? *r : TValueRange{0, 1};
    SetKmRange(km.Lower, km.Upper);
}

void TMainCharts::SetKmRange(double lower, double upper) {
    charts_[ctMain]->xAxis->setRange(ToRange(TValueRange{lower, upper}));
    // Needed in addition to the signal, since setRange sends none when ctMain already has this
    // range.
    SyncChartRanges(ctMain);
    for (QCustomPlot* p : charts_) p->replot(QCustomPlot::rpQueuedReplot);
}

void TMainCharts::ZoomTo(const TValueRange& Km, const TValueRange& Altitude) {
    SetValueRange(ctMain, Altitude);
    SetKmRange(Km.Lower, Km.Upper);
}

TValueRange TMainCharts::KmRange() const {
    const QCPRange r = charts_[ctMain]->xAxis->range();
    return {r.lower, r.upper};
}

void TMainCharts::SetValueRange(TChartId id, const TValueRange& range) {
    // Kept as well as set: the next Redraw runs ApplyScaling, which would put the automatic or
    // standard range back if it found no zoom.
    valueZoom_[id] = range;
    charts_[id]->yAxis->setRange(ToRange(range));
    charts_[id]->replot(QCustomPlot::rpQueuedReplot);
}

TPlotGeometry TMainCharts::Geometry(TChartId id) const {
    const QCustomPlot* plot = charts_[id];
    const auto range = [](const QCPAxis* a) { return TValueRange{a->range().lower, a->range().upper}; };
    return {plot->axisRect()->rect(), range(plot->xAxis), range(plot->yAxis), range(plot->yAxis2)};
}

// --- moving curves -----------------------------------------------------------

void TMainCharts::MoveSlot(int slot, double dx, double dy) {
    cascade_.NoteCause(TRedrawCause::CurveMove);
    MoveLinkedSeries(set_, slot, dx, dy);
    // The automatic ranges count the values, not their km, and a move shows
    // or hides nothing: only new altitudes can rescale, and only ctMain.
    if (dy != 0) ApplyScaling(ctMain);
    for (QCustomPlot* p : charts_) p->replot(QCustomPlot::rpQueuedReplot);
}

void TMainCharts::SetGrabHighlight(int slot, bool on) {
    TChartSeries& s = set_.Series(ctMain, sr::ProfileOf(slot));
    // The cast relies on BuildChart having made a TColoredLineGraph, which it does for kinds other
    // than LabelledPoints and Points.
    auto* graph = static_cast<TColoredLineGraph*>(plottables_[ctMain][static_cast<size_t>(sr::ProfileOf(slot))]);
    auto& before = beforeHighlight_[static_cast<size_t>(slot)];
    if (on) {
        // The look at this moment is saved, so each call with on set needs one with on cleared
        // before the next.
        before = {s.Color, s.PenWidth};
        if (slot == SlotRef) {
            s.Color = QColor(0x80, 0x00, 0x80);
            graph->SetAreaFill(QColor(0xC6, 0x8C, 0xC6));
        } else {
            s.Color = slot == SlotAdd1 ? QColor(Qt::yellow) : QColor(Qt::cyan);
            s.PenWidth = 3;
        }
    } else if (before.first.isValid()) {
        // Reached only with a saved look, so switching off without a highlight changes no colour.
        s.Color = before.first;
        s.PenWidth = before.second;
        if (slot == SlotRef) graph->SetAreaFill(ProfileAreaFill);
        before = {};
    }
    charts_[ctMain]->replot(QCustomPlot::rpQueuedReplot);
}

// --- chart stack -------------------------------------------------------------

void TMainCharts::SetHeights(const TChartHeights& h) {
    heights_ = h;
    ArrangeCharts();
}

int TMainCharts::ProfileChartHeight() const { return charts_[ctMain]->height(); }

TChartMinima TMainCharts::LeastHeights() const {
    // The plot layout's least size holds the least plot area, the axes' margins
    // and the rows above it (title, category bar).
    const auto least = [&](TChartId id) { return charts_[id]->plotLayout()->minimumOuterSizeHint().height(); };
    return {least(ctMain), least(ctHR), least(ctPower), least(ctFitness)};
}

bool TMainCharts::StackScrolls() const { return scroll_->verticalScrollBar()->isVisible(); }

void TMainCharts::ArrangeCharts() {
    // setSizes and resize below send resize events; with this flag up eventFilter does not take
    // them for new heights.
    arranging_ = true;
    const bool hr = vis_.HR, power = vis_.Power, fit = vis_.Fitness;
    charts_[ctHR]->setVisible(hr);
    charts_[ctPower]->setVisible(power);
    charts_[ctFitness]->setVisible(fit);
    const bool innerShown = power || fit;
    inner_->setVisible(innerShown);
    if (!innerShown) heights_.Inner = MinChartHeight;
    const bool lowerShown = innerShown || hr;
    lower_->setVisible(lowerShown);
    if (!lowerShown) heights_.Lower = MinChartHeight;
    minima_ = LeastHeights();
    const int least[ChartCount] = {minima_.Main, minima_.HR, minima_.Power, minima_.Fitness};
    for (int c = 0; c < ChartCount; ++c) charts_[c]->setMinimumHeight(least[c]);
    // maximumViewportSize is the page without scroll bars, so a bar showing now does not affect
    // the fit.
    const int page = scroll_->maximumViewportSize().height();
    const TStackSizes sizes = FitChartStack(heights_, hr, power, fit, page, minima_);
    // The stack takes its height at once, so that the splitters share out
    // exactly that.
    outer_->setMinimumHeight(sizes.Stack > page ? sizes.Stack : 0);
    // A stack of 900 px on a page of 700 has a minimum height of 900 and scrolls; one that fits
    // has none, so it can shrink with the page.
    if (outer_->height() != sizes.Stack) outer_->resize(outer_->width(), sizes.Stack);
    // Each splitter is given sizes only while both of its panes are shown.
    if (lowerShown) outer_->setSizes({sizes.Main, sizes.Lower});
    if (hr && innerShown) lower_->setSizes({sizes.HR, sizes.Inner});
    if (power && fit) inner_->setSizes({sizes.Power, sizes.Fitness});
    arranging_ = false;
    arranged_ = true;
}

bool TMainCharts::eventFilter(QObject* watched, QEvent* event) {
    // The page changed its height: the stack is fitted anew from the stored
    // heights, which stay the user's choice.
    if (watched == outer_ && event->type() == QEvent::Resize) {
        // ArrangeCharts resizes outer_ itself; arranging_ stops that from calling it again.
        if (arranged_ && !arranging_) ArrangeCharts();
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Resize && arranged_ && !arranging_) {
        auto* w = static_cast<QWidget*>(watched);
        // Hidden widgets are passed over, so that the remembered height of a chart survives until
        // it is shown again.
        if (w->isVisible()) {
            const int h = w->height();
            if (w == charts_[ctHR]) heights_.HR = h;
            else if (w == charts_[ctPower]) heights_.Power = h;
            else if (w == charts_[ctFitness]) heights_.Fitness = h;
            else if (w == inner_) heights_.Inner = h;
            else if (w == lower_) heights_.Lower = h;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- drawing -----------------------------------------------------------------

void TMainCharts::FitAxisTitle(TChartId id) {
    // A low chart (a small window) gets a smaller title font rather than a
    // title cut at both ends.
    // The title is centred on the plot area and may reach into the smaller
    // of its two margins.
    QCustomPlot* plot = charts_[id];
    const QMargins m = plot->axisRect()->margins();
    const int title = titles_[id] ? titles_[id]->outerRect().height() : 0;
    // The centred title can gain the smaller margin at both ends. With a height of 200, no chart
    // title and margins of 6 and 30 this gives 200 - 36 + 12 = 176.
    const int room = plot->viewport().height() - title - m.top() - m.bottom() + 2 * std::min(m.top(), m.bottom());
    QFont font = plot->font();
    const QString text = plot->yAxis->label();
    // Tries one point size less at a time from the chart's font down; if nothing fits, the title
    // stays at MinAxisTitlePoints.
    for (int size = font.pointSize(); size >= MinAxisTitlePoints; --size) {
        font.setPointSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
    }
    // Set only on a change, since this runs before each replot and a new font makes the axis work
    // out its margin again.
    if (plot->yAxis->labelFont() != font) plot->yAxis->setLabelFont(font);
}

void TMainCharts::SetChartTitle(TChartId id, const QString& text, bool visible) {
    set_.Titles[id] = TChartTitle{text, visible};
    ApplyTitles();
    charts_[id]->replot(QCustomPlot::rpQueuedReplot);
}

void TMainCharts::ApplyTitles() {
    for (int c = 0; c < ChartCount; ++c) {
        QCustomPlot* plot = charts_[c];
        const TChartTitle& t = set_.Titles[c];
        const bool want = t.Visible && !t.Text.isEmpty();
        if (want && !titles_[c]) {
            // The new row pushes the others down by one, so cell (0, 0) is free for the title.
            plot->plotLayout()->insertRow(0);
            QFont font = plot->font();
            font.setBold(true);
            titles_[c] = new QCPTextElement(plot, t.Text, font);
            titles_[c]->setTextColor(c == ctMain ? QColor(0x20, 0x20, 0x60) : QColor(0xB0, 0x00, 0x00));
            titles_[c]->setMargins(QMargins(0, 4, 0, 0));
            plot->plotLayout()->addElement(0, 0, titles_[c]);
        } else if (!want && titles_[c]) {
            // remove deletes the element, so the pointer must be cleared; simplify then takes out
            // the empty row it left.
            plot->plotLayout()->remove(titles_[c]);
            plot->plotLayout()->simplify();
            titles_[c] = nullptr;
        }
        if (titles_[c]) titles_[c]->setText(t.Text);
    }
}

void TMainCharts::SyncPlottables(TChartId id) {
    const auto& series = set_.Charts[id];
    for (size_t i = 0; i < series.size(); ++i) plottables_[id][i]->setVisible(series[i].Active);
}

void TMainCharts::Redraw() {
    for (int c = 0; c < ChartCount; ++c) SyncPlottables(static_cast<TChartId>(c));
    ApplyTitles();
    ApplyScaling();
    // QCustomPlot folds queued replots, so several Redraw calls in one change cost one replot per
    // chart.
    for (QCustomPlot* p : charts_) p->replot(QCustomPlot::rpQueuedReplot);
}

// Does the same as Redraw, but each chart is replotted and painted before the call returns, for
// callers that need the finished picture.
void TMainCharts::ReplotNow() {
    for (int c = 0; c < ChartCount; ++c) SyncPlottables(static_cast<TChartId>(c));
    ApplyTitles();
    ApplyScaling();
    for (QCustomPlot* p : charts_) p->replot(QCustomPlot::rpImmediateRefresh);
}
