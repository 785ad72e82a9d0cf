/*
 * Shows up to three pies of heart-rate zones and keeps them in step with the tours. Data takes one
 * path: options, load state and visible ranges go into eval_, Compute works out the zones, and
 * ShowSlot carries each result to the picture, the pie and the tooltip. Load state must be set
 * before the slot data is taken, because it decides which slots are read. The host's hooks drive
 * the updates from outside, while an event filter on the charts handles turning, resizing and
 * dragging of the pies. Replots are queued, so several changes in one pass cost one drawing.
 */
#include "windows/HeartRateZoneForm/HRRangesForm.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <qcustomplot.h>

#include "app/charts/widgets/MainCharts.h"
#include "app/charts/widgets/PieSeries.h"
#include "app/common/Clock.h"
#include "app/common/FlagScope.h"
#include "app/shell/HintController.h"
#include "app/slots/TourSlots.h"
#include "markup/MarkupFonts.h"
#include "windows/HeartRateZoneForm/ZoneInfoImage.h"
#include "windows/HeartRateZoneForm/ZoneLegend.h"

namespace {

constexpr int kWidth = 500, kHeight = 475;
// Without comparison tours the window is this much lower.
constexpr int kRefOnlyLess = 70;
constexpr int kAddRowHeight = 165;
constexpr int kScreenBottomGap = 10;
constexpr int kLongHint = 7000, kShortHint = 2000;
// Smooth edges again this long after the last redraw of a zoom or pan.
constexpr int kSmoothPause = 300;
// The pie's radii stay within these when the user changes them.
constexpr int kMinRadius = 10, kMaxRadius = 500, kRadiusStep = 5, kRotationStep = 2;

const char* const kChartNames[3] = {"ctHRRanges", "ctHRRangesAdd1", "ctHRRangesAdd2"};
const char* const kImageNames[3] = {"imgRef", "imgAdd1", "imgAdd2"};

// The reference pie on a light ground, the comparison pies on a dark one
// that their pictures' cream names and lightened zone colours are made for.
// A narrow picture that the chart stretches to its size once per size: a
// gradient drawn at every replot would cost more than the pie.
QPixmap ChartBackground(int Slot) {
    QPixmap background(4, 256);
    QLinearGradient g(0, 0, 0, background.height());
    if (Slot == 0) {
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(0xFF, 0xFB, 0xF0));
    } else {
        // Black behind the picture, where the blue of KB needs it most.
        g.setColorAt(0, Qt::black);
        g.setColorAt(1, QColor(0x2C, 0x30, 0x36));
    }
    // The temporary painter ends with this statement, so the pixmap is no longer being painted on
    // when it is returned.
    QPainter(&background).fillRect(background.rect(), g);
    return background;
}

// A step that would leave the range is refused, not cut to the limit: 12 shrinks to 7, below 10,
// so it stays 12. Only the limit in the direction of the step is tested, so a radius outside the
// range can still be brought back.
int NextRadius(int Radius, bool Shrink) {
    const int next = Shrink ? Radius - kRadiusStep : Radius + kRadiusStep;
    return (Shrink && next < kMinRadius) || (!Shrink && next > kMaxRadius) ? Radius : next;
}

}  // namespace

TfrmHRRanges* TfrmHRRanges::Open(shell::TWindowHost& Host) {
    const shell::TWindowContext& c = Host.Context();
    try {
        // The unique_ptr holds the half-ready window, so an exception from any later step destroys
        // it. After release() the main window, as its Qt parent, owns it.
        std::unique_ptr<TfrmHRRanges> w(new TfrmHRRanges(Host, c.ReadOptions()));
        w->SetLoadState(c.Slots->LoadState);
        w->TakeSlotData();
        w->Compute();
        return w.release();
    } catch (const std::exception& e) {
        c.Messages->ShowMessage(TMessageKind::Error,
                                shell::WindowOpenFailedText(QStringLiteral("actHRRangesExecute"), ErrorText(e)));
        return nullptr;
    }
}

TfrmHRRanges::TfrmHRRanges(shell::TWindowHost& Host, const TOptions& Options)
    : QWidget(Host.Context().MainWindow, Qt::Tool | Qt::WindowStaysOnTopHint), host_(Host) {
    setObjectName(QStringLiteral("frmHRRanges"));
    setWindowTitle(QStringLiteral("Pulsbereiche"));
    eval_.SetOptions(Options);
    eval_.SetCalcType(Options.HRZoneCalcType);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);
    BuildCharts();
    v->addWidget(charts_[0], 1);
    addRow_ = new QWidget(this);
    addRow_->setFixedHeight(kAddRowHeight);
    auto* row = new QHBoxLayout(addRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(charts_[1]);
    row->addWidget(charts_[2]);
    v->addWidget(addRow_);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    reInfo_ = new TZoneLegend(this);
    bottom->addWidget(reInfo_, 1);
    auto* selector = new QVBoxLayout;
    selector->setSpacing(3);
    lbCalcType_ = new QLabel(QStringLiteral("Berechnungsgrundlage:"), this);
    lbCalcType_->setObjectName(QStringLiteral("lbCalcType"));
    lbCalcType_->setToolTip(CalcTypeHint);
    cobCalcType_ = new QComboBox(this);
    cobCalcType_->setObjectName(QStringLiteral("cobCalcType"));
    cobCalcType_->addItems({CalcTypeKarvonen, CalcTypeAge});
    // The box's index is the calculation type itself, so the order of the items above matters. It
    // is set before the signal is connected; otherwise building the window would already start a
    // computation.
    cobCalcType_->setCurrentIndex(eval_.CalcType());
    cobCalcType_->setToolTip(CalcTypeHint);
    selector->addWidget(lbCalcType_);
    selector->addWidget(cobCalcType_);
    selector->addStretch(1);
    bottom->addLayout(selector);
    v->addLayout(bottom);

    // A new formula counts for every slot at once; it is stored on closing.
    connect(cobCalcType_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when nothing is selected, which would become 255 in a uint8_t; it counts
        // as 0 instead.
        eval_.SetCalcType(static_cast<uint8_t>(std::max(index, 0)));
        Compute();
    });
    // activated also comes when the user picks the same entry again. With the focus back on the
    // chart, arrow keys no longer change the formula.
    connect(cobCalcType_, &QComboBox::activated, this, [this] { charts_[0]->setFocus(); });
    connect(reInfo_, &TZoneLegend::Clicked, this, [this] { charts_[0]->setFocus(); });

    setFixedSize(kWidth, kHeight);
    tmSmooth_.setSingleShot(true);
    tmSmooth_.setInterval(kSmoothPause);
    connect(&tmSmooth_, &QTimer::timeout, this, [this] { SmoothPauseOver(); });

    shell::TWindowHooks hooks;
    hooks.Stage = TCascadeStage::AnalysisWindows;
    hooks.AfterDraw = [this](TRedrawCauses Causes) { Refresh(Causes); };
    // Changed tours need their data read again, so the whole Refresh runs. A mere change of the
    // load state only shows or hides slots, using the results already computed.
    hooks.SystemState = [this](int LoadState, bool ToursChanged) {
        if (ToursChanged)
            Refresh();
        else
            SetLoadState(LoadState);
    };
    hooks.OpenedBy = shell::CommandWindowId(shell::TCmd::HRRanges);
    hooks.Hint = [this](shell::THintRequest& r) { return ShowHint(r); };
    link_ = Host.Register(*this, std::move(hooks));
}

TfrmHRRanges::~TfrmHRRanges() = default;

void TfrmHRRanges::BuildCharts() {
    const QFont markFont = MarkupQFont({QStringLiteral("Tahoma"), 7, Qt::black, 0});
    for (int s = 0; s < 3; ++s) {
        auto* chart = new QCustomPlot(this);
        chart->setObjectName(QString::fromLatin1(kChartNames[s]));
        chart->plotLayout()->clear();  // no axes: the pie is drawn into the whole chart
        chart->setBackground(ChartBackground(s), true, Qt::IgnoreAspectRatio);
        chart->setBackground(Qt::NoBrush);  // the picture covers it all
        chart->setToolTip(HRPieHint);
        chart->setFocusPolicy(Qt::ClickFocus);
        // Mouse and wheel events of the charts pass through eventFilter first, which finds the
        // slot by the chart's address.
        chart->installEventFilter(this);
        // A comparison chart without its tour leaves its place empty.
        QSizePolicy policy = chart->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        chart->setSizePolicy(policy);
        auto* pie = new TPieSeries(chart);
        pie->setObjectName(QStringList{"srHeartRateRef", "srHeartRateAdd1", "srHeartRateAdd2"}[s]);
        pie->SetMarkFont(markFont);
        // The comparison pies stand on a dark ground, where light grey lines show up.
        if (s > 0) pie->SetMarkLineColour(QColor(0xC0, 0xC0, 0xC0));
        // A child of the chart, so it lies on top of the pie and is hidden along with its chart.
        auto* image = new TZoneInfoImage(chart);
        image->setObjectName(QString::fromLatin1(kImageNames[s]));
        image->move(2, 2);
        charts_[static_cast<size_t>(s)] = chart;
        pies_[static_cast<size_t>(s)] = pie;
        images_[static_cast<size_t>(s)] = image;
    }
}

void TfrmHRRanges::Refresh(TRedrawCauses Causes) {
    const shell::TWindowContext& c = host_.Context();
    // While a sort-order window holds the state, the tours are as they were.
    if (c.Slots->LoadState < 0) return;
    // These causes come in quick succession while the user drags or zooms, so drawing speed
    // matters more than smooth edges.
    const bool moving =
        Causes.Has(TRedrawCause::UserZoom) || Causes.Has(TRedrawCause::FrameDrag) || Causes.Has(TRedrawCause::CurveMove);
    if (moving) {
        // start() restarts a running timer: with redraws at 0, 100 and 200 ms the smooth drawing
        // comes at 500 ms. Any other cause ends the rough phase at once.
        tmSmooth_.start();
        for (TPieSeries* pie : pies_) pie->setAntialiased(false);
    } else {
        SmoothPauseOver();
    }
    eval_.SetOptions(c.Options());
    SetLoadState(c.Slots->LoadState);
    TakeSlotData();
    Compute();
}

void TfrmHRRanges::SmoothPauseOver() {
    tmSmooth_.stop();
    for (size_t s = 0; s < pies_.size(); ++s) {
        // Pies that are already smooth are skipped, so an ordinary Refresh causes no extra replot
        // here. A hidden pie gets the flag back but needs no drawing.
        if (pies_[s]->antialiased()) continue;
        pies_[s]->setAntialiased(true);
        if (pies_[s]->visible()) charts_[s]->replot(QCustomPlot::rpQueuedReplot);
    }
}

// Goes by the load state in eval_, not the one in the tour slots, so SetLoadState must have run
// before. Slots that are not loaded are not read.
void TfrmHRRanges::TakeSlotData() {
    const TTourSlots& tours = *host_.Context().Slots;
    for (TSlotId id : kAllSlots)
        if (SlotLoaded(eval_.LoadState(), id)) {
            const TTourSlot& slot = tours.Slot(id);
            eval_.SetSlotData(SlotIndex(id), slot.VisibleHacBase, slot.VisibleBikerInfo);
        }
}

void TfrmHRRanges::SetLoadState(int LoadState) {
    if (LoadState == eval_.LoadState()) return;
    eval_.SetLoadState(LoadState);
    // FitHeight and ShowSlot both read the state from eval_, so they come after it is stored. An
    // unchanged state returns above and leaves the window's position alone.
    FitHeight();
    for (int s = 0; s < 3; ++s) ShowSlot(s);
}

void TfrmHRRanges::Compute() {
    // The date is read for each computation, so a window left open past midnight does not keep the
    // old one.
    eval_.SetNow(CurrentDate());
    eval_.Compute();
    for (int s = 0; s < 3; ++s) ShowSlot(s);
}

void TfrmHRRanges::ShowSlot(int Slot) {
    const size_t i = static_cast<size_t>(Slot);
    const THRZoneSlot& d = eval_.Slot(Slot);
    const bool loaded = SlotLoaded(eval_.LoadState(), Slot);
    std::vector<TPieSeries::TSlice> slices;
    for (size_t k = 0; k < d.Distribution.Slices.size(); ++k) {
        const TPieSlice& slice = d.Distribution.Slices[k];
        // The slot's colour list overrides the slice's own colour, as far as it reaches: with two
        // colours and three slices, the third keeps its own.
        slices.push_back({slice.Value, PieMarkText(slice), k < d.Colours.size() ? d.Colours[k] : slice.Colour});
    }
    // Must come before the margins are worked out, since SetTexts resizes the picture. A slot
    // without a tour gets no texts, which shrinks its picture to nothing.
    images_[i]->SetTexts(loaded ? d.Info : std::vector<TZoneInfoText>{});
    if (loaded) {
        charts_[i]->setToolTip(d.Distribution.Hint);
        titles_[i] = d.Distribution.Title;
    }
    // The pie keeps clear of its picture: right of it at the top, below it
    // in the smaller charts.
    const QSize picture = images_[i]->size();
    // For the large chart a picture 120 wide gives a left margin of 128. In the small charts a
    // picture 60 high gives a top margin of 60.
    const QMargins margins = Slot == 0 ? QMargins(picture.width() + 8, 0, 0, 0) : QMargins(0, picture.height(), 0, 0);
    TPieSeries* pie = pies_[i];
    // A zoom step that leaves the pie as it is costs no drawing.
    if (slices == pie->Slices() && loaded == pie->visible() && margins == pie->Margins()) return;
    pie->SetSlices(std::move(slices));
    pie->setVisible(loaded);
    pie->SetMargins(margins);
    charts_[i]->replot(QCustomPlot::rpQueuedReplot);
}

void TfrmHRRanges::Highlight(int Slot, int HeartRate) {
    // The slot number indexes the arrays in ShowSlot, so others are turned away first. The pie is
    // shown again only when the evaluation returns true.
    if (Slot < 0 || Slot > 2) return;
    try {
        if (eval_.Highlight(Slot, HeartRate)) ShowSlot(Slot);
    } catch (const std::exception&) {
        // A zone limit that cannot be tested leaves the pie as it is.
    }
}

// Only the state with just the reference tour uses the lower window, 475 - 70 = 405; other states
// get the full 475.
void TfrmHRRanges::FitHeight() {
    addRow_->setVisible(eval_.LoadState() >= kLoadStateAdd1);
    charts_[2]->setVisible(eval_.LoadState() >= kLoadStateAdd2);
    const int wanted = eval_.LoadState() == kLoadStateRef ? kHeight - kRefOnlyLess : kHeight;
    const int old = height();
    setFixedSize(kWidth, wanted);
    // Before the first show there is no position to correct; PlaceOnScreen sets it then.
    if (!placed_ || wanted == old) return;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = s ? s->geometry() : QRect(0, 0, 1920, 1080);
    // Title bar and borders: pos() is the frame's corner, while the height set above is that of
    // the contents alone.
    const int frame = frameGeometry().height() - height();
    QPoint at = pos();
    // Shrinking from 475 to 405 moves the window down by 70, so its lower edge stays put. Growing
    // keeps the top edge unless the window would leave the screen: on a screen 1080 high, at y =
    // 700 with a frame of 30, 700 + 475 + 30 is 1205, so y becomes 575. It never goes above the
    // screen's top.
    if (wanted < old)
        at.ry() += old - wanted;
    else if (at.y() + wanted + frame > screenRect.bottom() + 1)
        at.setY(std::max(screenRect.top(), screenRect.bottom() + 1 - wanted - frame));
    move(at);
}

void TfrmHRRanges::PlaceOnScreen() {
    const QWidget* main = host_.Context().MainWindow;
    const QScreen* s = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = s ? s->geometry() : QRect(0, 0, 1920, 1080);
    const QSize frame = frameGeometry().size();
    // Lower right corner of the main window's screen: on 1920 x 1080, a frame of 516 x 505 goes to
    // (1404, 565), flush right and 10 pixels above the bottom.
    move(screenRect.left() + screenRect.width() - frame.width(),
         screenRect.top() + screenRect.height() - frame.height() - kScreenBottomGap);
    placed_ = true;
}

void TfrmHRRanges::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // Only the first show places the window; later ones keep the position the user gave it.
    if (!placed_) PlaceOnScreen();
}

void TfrmHRRanges::closeEvent(QCloseEvent* Event) {
    const uint8_t calcType = eval_.CalcType();
    try {
        host_.Context().ChangeOptions([calcType](TOptions& o) { o.HRZoneCalcType = calcType; });
    } catch (const std::exception&) {
        // The formula is not stored; the window closes all the same.
    }
    QWidget::closeEvent(Event);
}

int TfrmHRRanges::SlotOf(const QObject* Chart) const {
    for (int s = 0; s < 3; ++s)
        if (charts_[static_cast<size_t>(s)] == Chart) return s;
    return -1;
}

bool TfrmHRRanges::Wheel(int Slot, QWheelEvent* Event) {
    // Turns away a wheel event that arrives while another is being handled. Each path returns
    // true, which keeps the event from the chart.
    if (wheeling_) return true;
    const TFlagScope busy(wheeling_);
    const QPoint delta = Event->angleDelta();
    const int steps = delta.y() != 0 ? delta.y() : delta.x();  // Shift may turn the wheel sideways
    if (steps == 0) return true;
    // Only the sign counts: a delta of 120 or 240 makes one step.
    const bool forward = steps > 0;
    TPieSeries* pie = pies_[static_cast<size_t>(Slot)];
    const Qt::KeyboardModifiers keys = Event->modifiers();
    if (keys & (Qt::ControlModifier | Qt::ShiftModifier)) {
        // Forward makes the pie smaller.
        int x = pie->XRadius(), y = pie->YRadius();
        // Ctrl changes the width and Shift the height, so holding both scales the pie in both
        // directions. Each radius stops at its own limit.
        if (keys & Qt::ControlModifier) x = NextRadius(x, forward);
        if (keys & Qt::ShiftModifier) y = NextRadius(y, forward);
        pie->SetRadii(x, y);
    } else {
        pie->SetRotation(pie->Rotation() + (forward ? kRotationStep : -kRotationStep));
    }
    charts_[static_cast<size_t>(Slot)]->replot(QCustomPlot::rpQueuedReplot);
    return true;
}

bool TfrmHRRanges::eventFilter(QObject* Watched, QEvent* Event) {
    const int slot = SlotOf(Watched);
    if (slot < 0) return QWidget::eventFilter(Watched, Event);
    switch (Event->type()) {
        case QEvent::Wheel:
            return Wheel(slot, static_cast<QWheelEvent*>(Event));
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(Event);
            if (e->button() == Qt::RightButton) {
                // Remembers which chart the drag began in, so moves over another chart do nothing.
                // The press itself still reaches the chart.
                dragSlot_ = slot;
                dragFrom_ = e->position().toPoint();
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(Event);
            if (dragSlot_ == slot && (e->buttons() & Qt::RightButton)) {
                // The slanted pie moves with the pointer.
                TPieSeries* pie = pies_[static_cast<size_t>(slot)];
                // Pressed at (50, 50) and moved to (58, 45), the pie shifts by (8, -5). The start
                // point then follows the pointer; otherwise the next move would add the same
                // distance again.
                pie->SetOffset(pie->Offset() + e->position().toPoint() - dragFrom_);
                dragFrom_ = e->position().toPoint();
                charts_[static_cast<size_t>(slot)]->replot(QCustomPlot::rpQueuedReplot);
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(Event)->button() == Qt::RightButton) dragSlot_ = -1;
            break;
        default:
            break;
    }
    return QWidget::eventFilter(Watched, Event);
}

// Only the formula selector and the legend have a long text, used when extended hints are switched
// on. In other cases the request keeps the text it came with, and false is returned when that is
// empty.
bool TfrmHRRanges::ShowHint(shell::THintRequest& Request) const {
    const bool extended = host_.Context().Options().ShowExtendedHints;
    QString markup;
    if (Request.Control == cobCalcType_ || Request.Control == lbCalcType_) markup = CalcTypeHintMarkup();
    if (Request.Control == reInfo_) markup = LegendHintMarkup();
    if (!markup.isEmpty() && extended) {
        Request.Extended = true;
        Request.Text = markup;
        Request.HideTimeout = kLongHint;
        return true;
    }
    Request.HideTimeout = kShortHint;
    return !Request.Text.isEmpty();
}
