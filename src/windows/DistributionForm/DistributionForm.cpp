/*
 * Shows how often values of the loaded tours occur ("Verteilung") and how they run along the route
 * ("Verlauf"), for one kind of value per window. The host's hooks drive it: Refill takes over
 * changed tours, Refresh follows a new visible part. Both hand data to model_, which does the
 * calculating, and the Draw methods pass its results to the plottables. Distributions are computed
 * only while their page is shown; otherwise distStale_ records the debt and the page change
 * settles it. Mouse input comes back through TDistChartInput and may start a new computation, as
 * the axis range can be part of the selection.
 */
#include "windows/DistributionForm/DistributionForm.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "app/charts/AxisZoom.h"
#include "app/charts/widgets/AxisFormatTicker.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/settings/Messages.h"
#include "app/settings/WindowSettings.h"
#include "app/slots/TourSlots.h"
#include "windows/DistributionForm/DistributionChartInput.h"
#include "windows/DistributionForm/DistributionPlottables.h"

namespace {

const QColor kRefOutline(0x80, 0x80, 0x80);
// Indexed by slot number, so the order must match that of the slots.
const char* const kLineNames[3] = {"srLinRef", "srLinAdd1", "srLinAdd2"};

shell::TCmd CommandOf(TDistKind Kind) {
    switch (Kind) {
        case TDistKind::Speed: return shell::TCmd::Speed;
        case TDistKind::Temp: return shell::TCmd::Temp;
        case TDistKind::Cadence: break;
    }
    return shell::TCmd::Cadence;
}

// How a slot's distribution looks. Marking: the race mode marks values;
// the cadence bars then show the marked colour without outlines.
TDistributionPlottable::TStyle StyleOf(const TDistributionTraits& Traits, int Slot, bool Marking, bool Flat) {
    TDistributionPlottable::TStyle s;
    s.Shape = Traits.Shape;
    // An invalid outline colour means the point's own colour.
    const QPen own(QColor(), 1);
    if (Traits.Shape == TDistShape::Bars) {
        if (Slot == SlotRef) {
            s.BarWidth = 0.5;
            // In 3D the reference bars keep their grey outline even while values are marked.
            s.Outline = Marking && Flat ? QPen(Qt::NoPen) : QPen(kRefOutline, 1);
        } else {
            // The two added tours get narrow bars shifted to opposite sides of the reference bar.
            // Unmarked, they are hollow and differ in the dash pattern of their outline; marked,
            // they are filled.
            s.BarWidth = 0.2;
            s.BarOffset = Slot == SlotAdd1 ? -0.35 : 0.35;
            s.Filled = Marking;
            s.Outline = Marking ? QPen(Qt::NoPen) : QPen(QColor(), 1, Slot == SlotAdd1 ? Qt::DotLine : Qt::DashDotDotLine);
        }
        return s;
    }
    s.PointSize = Traits.Shape == TDistShape::Squares ? 3 : 4;
    s.Outline = Slot == SlotRef ? QPen(kRefOutline, 1) : own;
    // The line disappears only when the traits ask for it and the view is 3D; in the flat view it
    // is drawn for each point shape.
    s.ConnectingLine = !(Traits.LineHiddenIn3D && !Flat);
    return s;
}

// Compares exactly, so even the smallest zoom or pan counts as a different range.
bool SameRange(const QCPRange& A, const TValueRange& B) { return A.lower == B.Lower && A.upper == B.Upper; }

QFont SmallFont() {
    QFont f = QGuiApplication::font();
    f.setPointSizeF(8);
    return f;
}

}  // namespace

TfrmDistribution::TfrmDistribution(TDistKind Kind, shell::TWindowHost& Host)
    : QWidget(Host.Context().MainWindow, Qt::Tool | Qt::WindowStaysOnTopHint),
      host_(Host),
      model_(Kind),
      iniPath_(Host.Context().IniPath) {
    // Drops the first letter of the class name: "TfrmDistribution" would become "frmDistribution".
    setObjectName(Traits().ClassName.mid(1));
    setWindowTitle(Traits().Caption);
    // Has to come before the registration below, because the hooks use the charts, series and
    // check boxes made here.
    BuildWindow();

    shell::TWindowHooks hooks;
    hooks.Stage = TCascadeStage::AnalysisWindows;
    hooks.AfterDraw = [this](TRedrawCauses) { Refresh(); };
    hooks.SlotsChanged = [this](const TSlotsChange&) {
        // A window that cannot follow keeps what it shows; the load goes on.
        try {
            Refill();
        } catch (...) {
        }
    };
    hooks.LinkedSeries = [this](int Slot, double Dx) {
        // The plottables were given pointers to the model's progressions, so shifting the model
        // and replotting is enough.
        model_.ShiftProgression(Slot, Dx);
        Replot(ctLine_);
    };
    hooks.SystemState = [this](int LoadState, bool ToursChanged) {
        // An open sort-order window changes the state only for a while; the tours stay in their
        // slots, so nothing is hidden or refilled.
        if (LoadState == kLoadStateSortWindow) return;
        SetLoadState(LoadState);
        if (ToursChanged) Refill();
    };
    hooks.OpenedBy = shell::CommandWindowId(CommandOf(Kind));
    link_ = Host.Register(*this, std::move(hooks));
}

TfrmDistribution::~TfrmDistribution() {
    // opened_ is set at the end of Fill. A window that failed before that has no settings of its
    // own and must not overwrite the saved ones.
    if (!opened_) return;
    try {
        WriteDistributionWindowSettings(iniPath_, Traits().IniSection, {height(), cbView3D_->isChecked()});
    } catch (const std::exception&) {
        // Settings that cannot be written are no reason to keep the window.
    }
}

QWidget* TfrmDistribution::Open(TfrmDistribution* (*Create)(shell::TWindowHost&), TDistKind Kind,
                                shell::TWindowHost& Host) {
    TfrmDistribution* window = nullptr;
    try {
        window = Create(Host);
        window->Fill();
        return window;
    } catch (const std::exception& e) {
        // window is still null if Create itself threw, and deleting null does nothing. If Fill
        // threw, this removes the half-filled window, and its destructor writes no settings.
        delete window;
        Host.Context().Messages->ShowMessage(
            TMessageKind::Error, shell::WindowOpenFailedText(DistributionTraits(Kind).OpenHandler, ErrorText(e)));
        return nullptr;
    }
}

// --- building -------------------------------------------------------------------

QCustomPlot* TfrmDistribution::BuildChart(const QString& Name) {
    auto* chart = new QCustomPlot(this);
    chart->setObjectName(Name);
    chart->setBackground(Qt::white);
    chart->legend->setVisible(false);
    chart->setNoAntialiasingOnDrag(true);
    for (QCPAxis* axis : {chart->xAxis, chart->yAxis, chart->xAxis2}) {
        axis->setTickLabelFont(SmallFont());
        axis->setLabelFont(SmallFont());
    }
    // The menu comes from TDistChartInput on release of the right button, so that a pan with the
    // same button does not open it.
    chart->setContextMenuPolicy(Qt::NoContextMenu);
    return chart;
}

void TfrmDistribution::BuildWindow() {
    const TDistributionTraits& t = Traits();
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    pcCharts_ = new QTabWidget(this);
    pcCharts_->setObjectName(QStringLiteral("pcCharts"));
    pcCharts_->setDocumentMode(true);
    v->addWidget(pcCharts_, 1);

    // "Verteilung": the series from back to front, so the reference is drawn last.
    ctDist_ = BuildChart(QStringLiteral("ctDist"));
    walls_[0] = new TDepthWalls(ctDist_);
    title_ = new QCPTextElement(ctDist_, t.EmptyTitle, QFont(SmallFont().family(), 9, QFont::Bold));
    // The new row pushes the plot area down to row 1 and leaves row 0 for the title.
    ctDist_->plotLayout()->insertRow(0);
    ctDist_->plotLayout()->addElement(0, 0, title_);
    ctDist_->xAxis->setLabel(t.DistAxisTitle);
    ctDist_->yAxis->setLabel(DistFrequencyAxisTitle);
    if (t.Kind == TDistKind::Cadence) {
        // For cadence this range is more than a view: ComputeDistributions passes it on as the
        // limit of the values to count. The upper axis only mirrors the lower one through the
        // connection below.
        ctDist_->xAxis->setRange(0, 120);
        ctDist_->xAxis2->setVisible(true);
        ctDist_->xAxis2->setRange(0, 120);
        connect(ctDist_->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), ctDist_->xAxis2,
                qOverload<const QCPRange&>(&QCPAxis::setRange));
    }
    for (int slot = SlotCount - 1; slot >= 0; --slot) {
        auto* s = new TDistributionPlottable(ctDist_->xAxis, ctDist_->yAxis);
        s->setName(QStringLiteral("srDist%1").arg(slot));
        s->setPen(QPen(DistSlotColour(slot), 1));
        // Two bins per unit, for example, make each bin 0.5 wide.
        s->SetBinWidth(1.0 / t.BinsPerUnit);
        srDist_[static_cast<size_t>(slot)] = s;
    }
    pcCharts_->addTab(ctDist_, QStringLiteral("Verteilung"));

    // "Verlauf".
    ctLine_ = BuildChart(QStringLiteral("ctLine"));
    walls_[1] = new TDepthWalls(ctLine_);
    ctLine_->xAxis->setLabel(ProgressionKmAxisTitle);
    ctLine_->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TAxisFormatTicker(ProgressionKmFormat)));
    ctLine_->yAxis->setLabel(t.ProgressionAxisTitle);
    for (int slot = SlotCount - 1; slot >= 0; --slot) {
        // The series gets the address of the model's progression and no copy, so new contents show
        // with the next replot. The model must keep these objects in place.
        auto* s = new TProgressionPlottable(ctLine_->xAxis, ctLine_->yAxis, &model_.Progression(slot));
        s->setName(QString::fromLatin1(kLineNames[slot]));
        s->setPen(QPen(DistSlotColour(slot), slot == SlotRef ? 2 : 1));
        srLin_[static_cast<size_t>(slot)] = s;
    }
    pcCharts_->addTab(ctLine_, QStringLiteral("Verlauf"));
    connect(pcCharts_, &QTabWidget::currentChanged, this, [this] {
        // A refresh that came while "Verlauf" was shown left the shares behind.
        if (DistPageActive() && distStale_) ComputeDistributions(true);
        Replot(ShownChart());
    });

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("pnBottom"));
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(6, 2, 6, 2);
    cbView3D_ = new QCheckBox(QStringLiteral("3D Darstellung"), bar);
    cbView3D_->setObjectName(QStringLiteral("cbView3D"));
    connect(cbView3D_, &QCheckBox::toggled, this, [this](bool on) { Apply3D(on); });
    lbCursor_ = new QLabel(DistCursorNone, bar);
    lbCursor_->setObjectName(QStringLiteral("lbCursor"));
    h->addWidget(cbView3D_);
    h->addSpacing(20);
    h->addWidget(lbCursor_, 1);
    // The smoothing switch sits on a panel the user does not see.
    auto* hidden = new QWidget(bar);
    hidden->setObjectName(QStringLiteral("pnHidden"));
    hidden->hide();
    cbSmooth_ = new QCheckBox(QStringLiteral("geglättet"), hidden);
    cbSmooth_->setObjectName(QStringLiteral("cbSmooth"));
    cbSmooth_->setChecked(true);
    // Smoothing is part of the selection, so switching it needs a new computation and not just a
    // replot.
    connect(cbSmooth_, &QCheckBox::toggled, this, [this] { ChartChanged(); });
    v->addWidget(bar);

    pmChart_ = new QMenu(this);
    actUnzoom_ = pmChart_->addAction(QStringLiteral("Unzoom"));
    actAutoScale_ = pmChart_->addAction(QStringLiteral("y-Achse autom. skalieren"));
    actAutoScale_->setCheckable(true);
    // menuChart_ is null until the menu has been opened once; the action then applies to the
    // distribution chart.
    connect(actUnzoom_, &QAction::triggered, this, [this] { Unzoom(menuChart_ ? menuChart_ : ctDist_); });

    for (int i = 0; i < 2; ++i) {
        QCustomPlot* chart = i == 0 ? ctDist_ : ctLine_;
        auto* input = new TDistChartInput(chart);
        inputs_[static_cast<size_t>(i)] = input;
        connect(input, &TDistChartInput::AxesChanged, this, [this, chart](bool Wheel) {
            // Once the user has moved the y axis, automatic scaling ends, or the next computation
            // would undo the zoom. A zoom of the x axis alone leaves the y range equal to
            // autoValueRange_ and the scaling on.
            if (chart == ctDist_ && !SameRange(ctDist_->yAxis->range(), autoValueRange_)) valueAxisAuto_ = false;
            if (!Wheel || DistPageActive()) ChartChanged();
        });
        connect(input, &TDistChartInput::RightReleased, this, [this, chart] {
            if (chart == ctDist_ && !SameRange(ctDist_->yAxis->range(), autoValueRange_)) valueAxisAuto_ = false;
            ChartChanged();
        });
        connect(input, &TDistChartInput::UnzoomRequested, this, [this, chart] { Unzoom(chart); });
        connect(input, &TDistChartInput::MenuRequested, this,
                [this, chart](QPoint global) { ShowMenu(chart, global); });
        connect(input, &TDistChartInput::PointerMoved, this,
                [this, chart](double x, double y) { ShowCursor(chart, x, y); });
    }
    // The check box starts unchecked and sends no signal for that, so the flat margins and depths
    // are set here. Series, walls and title must exist by now, since this also draws the
    // distributions.
    Apply3D(false);
}

TDistChartInput* TfrmDistribution::Input(QCustomPlot* Chart) const {
    return Chart == ctDist_ ? inputs_[0] : Chart == ctLine_ ? inputs_[1] : nullptr;
}

QString TfrmDistribution::TitleText() const { return title_->visible() ? title_->text() : QString(); }

bool TfrmDistribution::DistPageActive() const { return pcCharts_->currentWidget() == ctDist_; }

QCustomPlot* TfrmDistribution::ShownChart() const { return DistPageActive() ? ctDist_ : ctLine_; }

void TfrmDistribution::Replot(QCustomPlot* Chart) {
    // A chart out of sight is drawn when it comes into view: the cascade
    // then costs only the page the user sees.
    if (Chart->isVisible()) Chart->replot(QCustomPlot::rpQueuedReplot);
}

void TfrmDistribution::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // Replot skips charts that are not visible, so whatever was asked for before the window
    // appeared is drawn now.
    ShownChart()->replot(QCustomPlot::rpQueuedReplot);
}

// --- opening and placing -------------------------------------------------------------

void TfrmDistribution::Fill() {
    const TDistributionWindowSettings s =
        ReadDistributionWindowSettings(iniPath_, Traits().IniSection, DistMaxHeight);
    // If this changes the box, its signal runs Apply3D, so the view is set before the tours are
    // drawn.
    cbView3D_->setChecked(s.View3D);
    Refill();
    Place(s.FormHeight);
    // Comes last, because from here on the destructor saves height and view.
    opened_ = true;
}

void TfrmDistribution::Place(int Height) {
    const QWidget* main = host_.Context().MainWindow;
    const QScreen* screen = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    const QRect s = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int maxWidth = std::min(DistMaxWidth, s.width());
    // The minimum is lowered along with the maximum on a narrow screen. std::clamp below needs a
    // lower bound that is not above the upper one.
    setMinimumSize(std::min(DistMinWidth, maxWidth), DistMinHeight);
    setMaximumSize(maxWidth, DistMaxHeight);
    const int w = std::clamp(Traits().OpenWidth, minimumWidth(), maxWidth);
    const int h = std::clamp(Height, DistMinHeight, DistMaxHeight);
    resize(w, h);
    // By default the window stands at the left edge, centred vertically; the two other places
    // change one coordinate each.
    int left = s.left(), top = s.top() + (s.height() - h) / 2;
    if (Traits().Place == TDistPlace::BottomLeft) top = s.top() + s.height() - h - 10;
    if (Traits().Place == TDistPlace::RightCentre) left = s.left() + s.width() - w;
    // Keeps the upper edge on the screen: a window 100 pixels higher than the available area would
    // otherwise start 50 pixels above it when centred.
    move(left, std::max(s.top(), top));
}

// --- following the main window ------------------------------------------------------

void TfrmDistribution::Refill() {
    const TTourSlots& tourSlots = *host_.Context().Slots;
    // The load state comes first, because Loaded below depends on it and decides which tours are
    // passed on.
    if (tourSlots.LoadState != kLoadStateSortWindow) model_.SetLoadState(tourSlots.LoadState);
    TakeVisibleCopies();
    std::array<const THacBase*, 3> tours{};
    TShiftOffsets shifts{};
    for (TSlotId id : kAllSlots) {
        const int slot = SlotIndex(id);
        // A slot that is not loaded keeps its null tour pointer.
        if (!model_.Loaded(slot)) continue;
        tours[static_cast<size_t>(slot)] = &tourSlots.Slot(id).HacBase;
        // The shift of the curves on screen: the whole tour's first km
        // against the first point of its profile.
        shifts[static_cast<size_t>(slot)] = host_.Context().Charts->ShiftOffset(slot);
    }
    model_.FillProgression(tours, shifts);
    DrawProgression();
    // Only the page in view is computed now. The other case leaves the work to the handler of the
    // page change.
    if (DistPageActive())
        ComputeDistributions(true);
    else
        distStale_ = true;
    FollowMainRange();
}

// The lighter counterpart of Refill for a redraw of the main window: the visible part may have
// changed but the tours have not, so the progression is not filled again. Only the distributions
// and the km range follow.
void TfrmDistribution::Refresh() {
    TakeVisibleCopies();
    if (DistPageActive())
        ComputeDistributions(true);
    else
        distStale_ = true;
    FollowMainRange();
}

void TfrmDistribution::SetLoadState(int LoadState) {
    // Repeated reports of the same state cost nothing. A new state only shows or hides series with
    // the results at hand; nothing is computed here.
    if (LoadState == model_.LoadState()) return;
    model_.SetLoadState(LoadState);
    DrawDistributions();
    DrawProgression();
}

void TfrmDistribution::TakeVisibleCopies() {
    const TTourSlots& tourSlots = *host_.Context().Slots;
    // While a sort-order window is open the slots keep their tours.
    const int state = tourSlots.LoadState == kLoadStateSortWindow ? model_.LoadState() : tourSlots.LoadState;
    model_.SetVisible(state, {&tourSlots.Ref().VisibleHacBase, &tourSlots.Add1().VisibleHacBase,
                              &tourSlots.Add2().VisibleHacBase});
}

void TfrmDistribution::FollowMainRange() {
    const TValueRange km = host_.Context().Charts->KmRange();
    // An empty or reversed range of the main charts is ignored and the axis keeps what it has.
    if (km.Upper > km.Lower) ctLine_->xAxis->setRange(km.Lower, km.Upper);
    Replot(ctLine_);
}

// --- the distributions -------------------------------------------------------------

void TfrmDistribution::ComputeDistributions(bool DataChanged, bool AllBins) {
    // DataChanged permits moving the x axis to the range of the new result; a call caused by the
    // user's own zoom passes false and so keeps it. AllBins lifts the cadence limit to the visible
    // x range.
    distStale_ = false;
    TPointSelection selection;
    selection.Smoothing = cbSmooth_->isChecked();
    // Cadence shares refer to the part of the axis in view, so zooming in changes the shares
    // themselves and not only the picture.
    if (Traits().Kind == TDistKind::Cadence && !AllBins)
        selection.VisibleX = TValueRange{ctDist_->xAxis->range().lower, ctDist_->xAxis->range().upper};
    // Remembered to tell at the end whether an axis has moved, which needs a replot even when the
    // shares are the same.
    const QCPRange xBefore = ctDist_->xAxis->range(), yBefore = ctDist_->yAxis->range();
    const bool changed = model_.Compute(selection);
    const TDistributionResult& r = model_.Result();
    if (r.XRange && DataChanged) {
        const TValueRange x = AxisPair(r.XRange->Lower, r.XRange->Upper);
        ctDist_->xAxis->setRange(x.Lower, x.Upper);
    }
    if (changed) DrawDistributions();
    if (valueAxisAuto_) {
        double top = 0;
        for (const TDistPoints& points : r.Points)
            for (const TDistPoint& p : points) top = std::max(top, p.Y);
        // Leaves a tenth of room above the highest point: a top of 20 gives 0 to 22. Without
        // points the range is 0 to 1, so the axis never collapses. The range is kept because the
        // mouse handlers compare the axis with it to notice a change by the user.
        autoValueRange_ = {0, top > 0 ? top * 1.1 : 1};
        ctDist_->yAxis->setRange(autoValueRange_.Lower, autoValueRange_.Upper);
    } else if (actAutoScale_->isChecked()) {
        // Reached once the user has taken over the y axis and ticked the menu item. The range is
        // replaced only if GrownLeftAxis returns one; otherwise the zoom stays.
        const QCPRange y = ctDist_->yAxis->range();
        if (const auto grown = GrownLeftAxis(r, {y.lower, y.upper})) {
            const TValueRange g = AxisPair(grown->Lower, grown->Upper);
            ctDist_->yAxis->setRange(g.Lower, g.Upper);
        }
    }
    // The same shares on the same axes need no new picture.
    if (changed || ctDist_->xAxis->range() != xBefore || ctDist_->yAxis->range() != yBefore) Replot(ctDist_);
}

// Answers a change of view or smoothing, not of data, so the x axis stays where the user put it.
// While "Verlauf" is shown it only marks the shares as out of date.
void TfrmDistribution::ChartChanged() {
    if (DistPageActive())
        ComputeDistributions(false);
    else
        distStale_ = true;
}

// Rebuilds styles, points and title from the model's last result without computing, so marks, load
// state and 3D can change cheaply.
void TfrmDistribution::DrawDistributions() {
    const TDistributionResult& r = model_.Result();
    const bool flat = !cbView3D_->isChecked();
    const TDistributionHighlight& marks = model_.Highlights();
    for (int slot = 0; slot < SlotCount; ++slot) {
        TDistributionPlottable* s = srDist_[static_cast<size_t>(slot)];
        // Set on each drawing, because the style depends on the marks and on the view.
        s->SetStyle(StyleOf(Traits(), slot, marks.Active(), flat));
        std::vector<TDistributionPlottable::TPoint> points;
        if (model_.Loaded(slot)) {
            const TDistPoints& from = r.Points[static_cast<size_t>(slot)];
            points.reserve(from.size());
            for (const TDistPoint& p : from) points.push_back({p.X, p.Y, marks.PointColour(slot, p.X)});
        }
        // A slot that is not loaded gets an empty list here, which clears the points of an earlier
        // tour.
        s->SetPoints(std::move(points));
        s->setVisible(model_.Loaded(slot));
    }
    title_->setText(r.Title);
    title_->setVisible(!r.Title.isEmpty());
    ctDist_->setToolTip(r.Hint);
    Replot(ctDist_);
}

void TfrmDistribution::DrawProgression() {
    for (int slot = 0; slot < SlotCount; ++slot) srLin_[static_cast<size_t>(slot)]->setVisible(model_.Loaded(slot));
    // The value axis shows every value of the tours, with a little room.
    bool found = false;
    // found separates the first range from the default 0 to 0, which would otherwise pull zero
    // into the axis.
    QCPRange values;
    for (TProgressionPlottable* s : srLin_) {
        if (!s->visible()) continue;
        bool any = false;
        const QCPRange r = s->getValueRange(any);
        if (!any) continue;
        values = found ? QCPRange(std::min(values.lower, r.lower), std::max(values.upper, r.upper)) : r;
        found = true;
    }
    if (found) {
        // Adds 5 percent of the span but at least 0.5 on each side: 10 to 30 becomes 9 to 31. A
        // constant value of 20 gets 19.5 to 20.5 and not an axis of no height. Without values the
        // old range stays.
        const double room = std::max(values.size() * 0.05, 0.5);
        ctLine_->yAxis->setRange(values.lower - room, values.upper + room);
    }
    Replot(ctLine_);
}

void TfrmDistribution::Unzoom(QCustomPlot* Chart) {
    // Computes without the cadence limit before rescaling; otherwise the axes would fit only the
    // bins that were in view.
    if (DistPageActive())
        ComputeDistributions(false, true);
    else
        distStale_ = true;
    Chart->rescaleAxes(true);
    // The rescaled range is not the automatic one, so automatic scaling has to end here or the
    // next computation would replace it.
    if (Chart == ctDist_) valueAxisAuto_ = false;
    Replot(Chart);
}

// --- race mode -------------------------------------------------------------------

void TfrmDistribution::HighlightValue(int Slot, double Value) {
    const bool wasActive = model_.Highlights().Active();
    // The model's call comes first, so the second test sees the new state. The first mark can
    // switch the style of whole series, which needs a redraw even if the call itself reports no
    // change.
    if (model_.HighlightValue(Slot, Value) || wasActive != model_.Highlights().Active()) DrawDistributions();
}

void TfrmDistribution::ResetHighlights() {
    // Colours and styles are all that change, so the shares are drawn again but not computed.
    model_.ResetHighlights();
    DrawDistributions();
}

// --- view -------------------------------------------------------------------------

void TfrmDistribution::Apply3D(bool On) {
    const int rowDepth = On ? DistRowDepth : 0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        // The slot number serves as the row, so the tours stand one behind the other. With a row
        // depth of 0 in the flat view the rows fall together.
        const TDepthView depth{slot, rowDepth};
        srDist_[static_cast<size_t>(slot)]->SetDepth(depth);
        srLin_[static_cast<size_t>(slot)]->SetDepth(depth);
    }
    for (int i = 0; i < 2; ++i) {
        QCustomPlot* chart = i == 0 ? ctDist_ : ctLine_;
        walls_[static_cast<size_t>(i)]->SetDepth(On ? DistDepthMargin : 0);
        // Room for the rows behind the plot area.
        chart->axisRect()->setMinimumMargins(On ? QMargins(0, DistDepthMargin + 4, DistDepthMargin + 8, 0)
                                                : QMargins(0, 0, 10, 0));
        Replot(chart);
    }
    // The bar outlines and connecting lines chosen by StyleOf depend on the view, so new depths
    // alone would leave the old styles.
    DrawDistributions();
}

void TfrmDistribution::ShowMenu(QCustomPlot* Chart, QPoint GlobalPos) {
    // popup returns at once and "Unzoom" is triggered later, so the chart it refers to has to be
    // remembered.
    menuChart_ = Chart;
    pmChart_->popup(GlobalPos);
}

void TfrmDistribution::ShowCursor(QCustomPlot* Chart, double X, double Y) {
    // X and Y are already axis values and not pixels; each page has its own wording for them.
    lbCursor_->setText(Chart == ctDist_ ? DistCursorText(Traits(), X, Y) : ProgressionCursorText(Traits(), X, Y));
}
