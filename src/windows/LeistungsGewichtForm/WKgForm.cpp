/*
 * Builds the power-to-weight window from three gauges and three cached pictures, all fed from one
 * evaluation, eval_. Options, load state and slot data go in, Compute works out the values, and
 * Show compares them with what is displayed and redraws only what differs. The host's hooks start
 * this path after chart redraws and tour changes, while the race mode calls change eval_ directly.
 * The load state has to be set before TakeSlotData, which reads it to choose the slots.
 */
#include "windows/LeistungsGewichtForm/WKgForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <qcustomplot.h>

#include "app/charts/widgets/MainCharts.h"
#include "app/shell/HintController.h"
#include "app/slots/TourSlots.h"
#include "windows/LeistungsGewichtForm/CachedPicture.h"
#include "windows/LeistungsGewichtForm/WKgDrawing.h"

namespace {

const char* const kGaugeNames[3] = {"ggRef", "ggAdd1", "ggAdd2"};

}  // namespace

TfrmWKg* TfrmWKg::Open(shell::TWindowHost& Host) {
    const shell::TWindowContext& c = Host.Context();
    try {
        // The unique_ptr holds the window until release(), so an exception in any of these steps
        // destroys it again. After that the main window owns it as its Qt parent.
        std::unique_ptr<TfrmWKg> w(new TfrmWKg(Host, c.ReadOptions()));
        w->SetLoadState(c.Slots->LoadState);
        w->TakeSlotData();
        w->eval_.Compute();
        w->Show();
        return w.release();
    } catch (const std::exception& e) {
        c.Messages->ShowMessage(TMessageKind::Error,
                                shell::WindowOpenFailedText(QStringLiteral("actWKgExecute"), ErrorText(e)));
        return nullptr;
    }
}

TfrmWKg::TfrmWKg(shell::TWindowHost& Host, const TOptions& Options)
    : QWidget(Host.Context().MainWindow, Qt::Tool | Qt::WindowStaysOnTopHint), host_(Host) {
    setObjectName(QStringLiteral("frmWKg"));
    setWindowTitle(QStringLiteral("Relative Leistung"));
    eval_.SetOptions(Options);

    // Asked at each paint rather than once, so the pictures follow a changed number of loaded
    // slots.
    const auto view = [this] { return wkg::TView{&eval_, LoadedSlots()}; };
    imgMain_ = new TCachedPicture(this, QStringLiteral("imgMain"),
                                 [this, view](QPainter& p) { wkg::PaintMain(p, imgMain_->rect(), view()); });
    // The gauges are children of imgMain_, so it has to exist by now; the two pictures made after
    // them lie above them.
    for (int s = 0; s < 3; ++s) gauges_[static_cast<size_t>(s)] = BuildGauge(s);
    const int unitsLeft = wkg::GaugeLeft + wkg::GaugeWidth + 4;
    imgUnits_ = new TCachedPicture(imgMain_, QStringLiteral("imgUnits"),
                                  [view, unitsLeft](QPainter& p) { wkg::PaintUnits(p, view(), unitsLeft); });
    imgUnits_->move(unitsLeft, 0);
    imgBotAxis_ = new TCachedPicture(imgMain_, QStringLiteral("imgBotAxis"), [this](QPainter& p) {
        wkg::PaintScale(p, eval_.Options().WKgMaxAxisValue);
    });
    imgBotAxis_->setToolTip(QStringLiteral("max. Achsenwert kann in den Programmoptionen eingegeben werden"));
    FitHeight();

    shell::TWindowHooks hooks;
    hooks.Stage = TCascadeStage::AnalysisWindows;
    hooks.AfterDraw = [this](TRedrawCauses) { Refresh(); };
    hooks.SystemState = [this](int LoadState, bool ToursChanged) {
        if (ToursChanged)
            Refresh();
        else
            SetLoadState(LoadState);
    };
    hooks.OpenedBy = shell::CommandWindowId(shell::TCmd::WKg);
    hooks.Hint = [](shell::THintRequest& r) { return !r.Text.isEmpty(); };
    // Registered last, when every widget that Refresh and SetLoadState touch has been built.
    link_ = Host.Register(*this, std::move(hooks));
}

TfrmWKg::~TfrmWKg() = default;

QCustomPlot* TfrmWKg::BuildGauge(int Slot) {
    auto* gauge = new QCustomPlot(imgMain_);
    gauge->setObjectName(QString::fromLatin1(kGaugeNames[Slot]));
    gauge->setGeometry(wkg::GaugeRect(Slot));
    gauge->setBackground(wkg::Cream());
    gauge->axisRect()->setAutoMargins(QCP::msNone);
    gauge->axisRect()->setMargins(QMargins(0, 0, 1, 1));
    for (QCPAxis* axis : {gauge->xAxis, gauge->yAxis, gauge->xAxis2, gauge->yAxis2}) {
        axis->setVisible(true);
        axis->setTicks(false);
        axis->setTickLabels(false);
        axis->setPadding(0);
        axis->setBasePen(QPen(Qt::black));
        axis->grid()->setVisible(false);
    }
    gauge->yAxis->setRange(-0.5, 0.5);
    // With the y axis as key axis the bar grows to the right. Its key is 0 and its width 1.0, so
    // it fills the key range of -0.5 to 0.5, the gauge's whole height.
    auto* bars = new QCPBars(gauge->yAxis, gauge->xAxis);
    bars->setWidth(1.0);
    bars->setPen(Qt::NoPen);
    bars->setBrush(wkg::GaugeColour(Slot));
    bars_[static_cast<size_t>(Slot)] = bars;
    return gauge;
}

// Read back from the plot's own data, so there is no second copy to keep in step. Before the first
// setData the result is 0.
double TfrmWKg::GaugeProgress(int Slot) const {
    const auto data = bars_[static_cast<size_t>(Slot)]->data();
    return data->isEmpty() ? 0 : data->at(0)->value;
}

QWidget* TfrmWKg::MainImage() const { return imgMain_; }
QWidget* TfrmWKg::UnitsImage() const { return imgUnits_; }
QWidget* TfrmWKg::ScaleImage() const { return imgBotAxis_; }

double TfrmWKg::GaugeMaximum(int Slot) const { return gauges_[static_cast<size_t>(Slot)]->xAxis->range().upper; }

// Counts from slot 0 and stops at the first one that is not loaded, so the result, 0 to 3, is also
// the number of rows without a gap.
int TfrmWKg::LoadedSlots() const {
    int n = 0;
    while (n < 3 && SlotLoaded(eval_.LoadState(), n)) ++n;
    return n;
}

void TfrmWKg::Refresh() {
    const shell::TWindowContext& c = host_.Context();
    // While a sort-order window holds the state, the tours are as they were.
    if (c.Slots->LoadState < 0) return;
    eval_.SetOptions(c.Options());
    // On a changed state this already resizes the window and calls Show with the old values; the
    // Show at the end brings the new ones.
    SetLoadState(c.Slots->LoadState);
    TakeSlotData();
    eval_.Compute();
    Show();
}

// Slots that are not loaded are passed over, so eval_ is given nothing for them here.
void TfrmWKg::TakeSlotData() {
    const TTourSlots& tours = *host_.Context().Slots;
    for (TSlotId id : kAllSlots)
        if (SlotLoaded(eval_.LoadState(), id)) {
            const TTourSlot& slot = tours.Slot(id);
            eval_.SetSlotData(SlotIndex(id), slot.VisibleHacBase, slot.VisibleTourInfo, slot.VisibleBikerInfo);
        }
}

// Resizes the window and shows the state but does not compute; a caller with new tour data has to
// go through Refresh.
void TfrmWKg::SetLoadState(int LoadState) {
    if (LoadState == eval_.LoadState()) return;
    eval_.SetLoadState(LoadState);
    FitHeight();
    Show();
}

// Brings the contents up to date; unlike QWidget::show() it does not make the window visible.
void TfrmWKg::Show() {
    const int loaded = LoadedSlots();
    const int scale = WKgGaugeMax(eval_.Options().WKgMaxAxisValue);
    for (int s = 0; s < 3; ++s) {
        QCustomPlot* gauge = gauges_[static_cast<size_t>(s)];
        // In race mode the gauge is hidden because PaintMain draws the race bars in the same
        // place.
        gauge->setVisible(s < loaded && !eval_.RaceMode());
        if (s >= loaded) continue;
        const double position = scale > 0 ? WKgGaugePosition(eval_.Slot(s).Value) : 0;
        // Without a scale the axis still gets a range of 0 to 1, with an empty bar, instead of one
        // of no width.
        const double maximum = scale > 0 ? scale : 1;
        // Most zoom steps leave a gauge where it is.
        if (position == GaugeProgress(s) && maximum == GaugeMaximum(s)) continue;
        gauge->xAxis->setRange(0, maximum);
        bars_[static_cast<size_t>(s)]->setData(QVector<double>{0}, QVector<double>{position}, true);
        // Queued, so several changes before the next event loop pass cost one replot.
        gauge->replot(QCustomPlot::rpQueuedReplot);
    }
    imgBotAxis_->setGeometry(wkg::ScaleRect(std::max(loaded - 1, 0)));
    // The pictures are painted again only when what they show changed.
    QStringList shown{QString::number(eval_.Options().WKgMaxAxisValue), QString::number(eval_.RaceMode())};
    QStringList units;
    for (int s = 0; s < loaded; ++s) {
        const TWKgSlot& slot = eval_.Slot(s);
        shown << WKgRiderName(slot.Biker) << WKgPowerLabel(slot.Tour.dAvePower);
        // Outside race mode the gauge widgets show the value, so a change of it need not repaint
        // the main picture.
        if (eval_.RaceMode()) shown << slot.SavedText << QString::number(slot.Value);
        units << slot.ValueText;
    }
    if (shown != shownMain_) imgMain_->Invalidate();
    if (units != shownUnits_) imgUnits_->Invalidate();
    // Relies on the axis maximum being the first entry of the list. value(0) also works while
    // shownMain_ is still empty.
    if (shown.value(0) != shownMain_.value(0)) imgBotAxis_->Invalidate();  // the scale's maximum
    shownMain_ = shown;
    shownUnits_ = units;
}

// The height is 87 pixels with no slot or one, 127 with two and 167 with three, since each further
// row adds GaugePitch.
void TfrmWKg::FitHeight() {
    const int height = wkg::WindowHeight(std::max(LoadedSlots() - 1, 0));
    setFixedSize(wkg::WindowWidth, height);
    imgMain_->setGeometry(rect());
    imgUnits_->resize(wkg::WindowWidth - imgUnits_->x(), height);
}

void TfrmWKg::PlaceOnScreen() {
    const shell::TWindowContext& c = host_.Context();
    const QScreen* s = c.MainWindow && c.MainWindow->screen() ? c.MainWindow->screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = s ? s->geometry() : QRect(0, 0, 1920, 1080);
    const int width = frameGeometry().width();
    const int top = c.Charts ? c.Charts->mapToGlobal(QPoint(0, 0)).y() : y();
    // Centred on the screen: at 1920 pixels a frame 330 wide starts at 960 - 165 = 795.
    move(screenRect.left() + screenRect.width() / 2 - width / 2, top);
    placed_ = true;
}

void TfrmWKg::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // Only the first showing places the window, so a place the user gave it later survives hiding
    // and showing.
    if (!placed_) PlaceOnScreen();
}

void TfrmWKg::EnterRaceMode() {
    eval_.EnterRaceMode();
    Show();
}

void TfrmWKg::LeaveRaceMode() {
    eval_.LeaveRaceMode();
    Show();
}

void TfrmWKg::RacePosition(int Slot, double Km) {
    if (Slot < 0 || Slot > 2) return;
    if (!eval_.RacePosition(Slot, Km)) return;
    // Invalidated directly, because the lists that Show compares do not hold the slot's RaceValue.
    imgMain_->Invalidate();
    imgUnits_->Invalidate();
}
