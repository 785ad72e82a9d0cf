/*
 * Shows the reference profile and the active comparison profiles in a small chart above the other
 * windows, with a draggable frame over the part that the main profile chart displays. Control runs
 * in both directions: redraws, slot changes and curve moves enter through the hooks set in the
 * constructor and end in PlaceFrame, while a drag goes from DraggedTo through FrameMoved to
 * ApplyRect, which sets the main chart's ranges. Both share rect_, the range the frame stands for,
 * and drag_. The placing_ flag and the FrameDrag cause keep the two from triggering each other.
 */
#include "windows/ZoomWindow/ZoomMainForm.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "app/charts/widgets/AxisFormatTicker.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/settings/Messages.h"
#include "app/slots/TourSlots.h"
#include "markup/MarkupFonts.h"

namespace {

constexpr int kWidth = 212, kHeight = 133;
// The chart gets what the strip leaves: 133 - 18 = 115 px of height.
constexpr int kStripHeight = 18;
const QColor kCream{0xFF, 0xFB, 0xF0};
const QColor kStripColour{0xF2, 0xE1, 0x0D};
const QColor kFrameFill{0x80, 0xDE, 0xFF, 150};
const QColor kFrameLine{0xE1, 0x00, 0x00};
// The profiles of the three slots: the reference as an area.
const QColor kProfileColours[3] = {QColor(0x80, 0x00, 0xFF), QColor(0xAD, 0xA0, 0x01), QColor(0x56, 0x99, 0xBA)};
// The overview keeps this distance from the right screen edge and overlaps
// the profile chart's top by this much.
constexpr int kScreenMargin = 15, kOverlap = 5;

QFont SmallFont() { return MarkupQFont(TMarkupFont{QStringLiteral("Tahoma"), 8, {}, TFontStyles(0)}); }

}  // namespace

// --- the frame -----------------------------------------------------------------

TZoomFrame::TZoomFrame(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("frmZoom"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TZoomFrame::SetOpenSides(int Sides) {
    if (Sides == openSides_) return;
    openSides_ = Sides;
    update();
}

void TZoomFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kFrameFill);
    p.setPen(QPen(kFrameLine, 2));
    p.setBrush(Qt::NoBrush);
    // An open side lies outside the frame, where it does not show.
    const int left = openSides_ & FrameOpenLeft ? -3 : 1;
    const int top = openSides_ & FrameOpenTop ? -3 : 1;
    const int right = openSides_ & FrameOpenRight ? width() + 3 : width() - 1;
    const int bottom = openSides_ & FrameOpenBottom ? height() + 3 : height() - 1;
    // drawRect strokes at left + width, one past QRect's inclusive right edge, hence the - 1. In a
    // closed frame 50 px wide the right line is centred on 49 and stays inside; an open side puts
    // it at 53, where the widget clips it.
    p.drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

// The base handler ignores the press, so it goes on to the overview, whose event filter hands the
// focus back to the main window.
void TZoomFrame::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) grab_ = Event->position().toPoint();
    QWidget::mousePressEvent(Event);
}

// Works in the parent's pixels because the frame moves under the pointer during the drag. Taken at
// (10, 5) and with the pointer now at (55, 30) in the overview, the corner would be at (45, 25).
void TZoomFrame::mouseMoveEvent(QMouseEvent* Event) {
    if (!(Event->buttons() & Qt::LeftButton)) return;
    // The whole frame is a handle: it would go where the pointer takes it.
    emit DraggedTo(mapToParent(Event->position().toPoint()) - grab_);
}

// --- the overview --------------------------------------------------------------

TfrmZoomMain::TfrmZoomMain(shell::TWindowHost& Host)
    : QWidget(Host.Context().MainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      host_(Host) {
    setObjectName(QStringLiteral("frmZoomMain"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kCream);
    setPalette(pal);
    setCursor(Qt::ForbiddenCursor);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    ctShow_ = new QCustomPlot(this);
    ctShow_->setObjectName(QStringLiteral("ctShow"));
    ctShow_->setToolTip(QStringLiteral("Höhenprofil mit Steigung"));
    ctShow_->setBackground(kCream);
    ctShow_->setCursor(Qt::ForbiddenCursor);
    ctShow_->legend->setVisible(false);
    for (QCPAxis* axis : {ctShow_->xAxis, ctShow_->yAxis}) {
        axis->setTickLabelFont(SmallFont());
        axis->setPadding(0);
    }
    ctShow_->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TAxisFormatTicker(axisfmt::Distance)));
    ctShow_->axisRect()->setAutoMargins(QCP::msNone);
    // Fixed margins keep the plot area in place whatever the tick labels need: 212 - 30 - 4 = 178
    // px wide and 115 - 2 - 16 = 97 px high.
    ctShow_->axisRect()->setMargins(QMargins(30, 2, 4, 16));
    // The graphs are added in slot order, so graph(slot) in FillZoomWindow finds the right one.
    // The filled reference comes first and the comparison lines are drawn over it.
    for (int slot = 0; slot < 3; ++slot) {
        QCPGraph* g = ctShow_->addGraph();
        g->setName(QStringList{"srProfile", "srProfileAdd1", "srProfileAdd2"}[slot]);
        g->setPen(QPen(kProfileColours[slot], slot == 0 ? 1 : 2));
        if (slot == 0) g->setBrush(kProfileColours[0]);
    }
    v->addWidget(ctShow_, 1);

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("pnHide"));
    strip->setFixedHeight(kStripHeight);
    strip->setAutoFillBackground(true);
    QPalette sp = strip->palette();
    sp.setColor(QPalette::Window, kStripColour);
    strip->setPalette(sp);
    auto* h = new QHBoxLayout(strip);
    h->setContentsMargins(2, 1, 2, 1);
    h->setSpacing(4);
    btnHide_ = new QToolButton(strip);
    btnHide_->setObjectName(QStringLiteral("btnHide"));
    btnHide_->setFixedSize(12, 12);
    btnHide_->setCursor(Qt::ArrowCursor);
    btnHide_->setToolTip(QStringLiteral("Fenster nicht mehr anzeigen"));
    lbHide_ = new QLabel(QStringLiteral("Fenster nicht mehr anzeigen"), strip);
    lbHide_->setFont(SmallFont());
    h->addWidget(btnHide_);
    h->addWidget(lbHide_, 1);
    v->addWidget(strip);
    connect(btnHide_, &QToolButton::clicked, this, [this] { DoNotShowAgain(); });

    frame_ = new TZoomFrame(this);
    frame_->hide();
    connect(frame_, &TZoomFrame::DraggedTo, this, [this](QPoint p) { FrameMoved(p); });
    // A click anywhere on the overview gives the main window the focus back.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(ctShow_), strip,
                       static_cast<QWidget*>(lbHide_)})
        w->installEventFilter(this);

    shell::TWindowHooks hooks;
    hooks.Stage = TCascadeStage::ZoomWindow;
    hooks.AfterDraw = [this](TRedrawCauses causes) { AutoShowCheck(causes); };
    hooks.SlotsChanged = [this](const TSlotsChange&) { FillZoomWindow(); };
    hooks.OptionsChanged = [this] {
        if (!host_.Context().Options().AutoZoomWindow) hide();
        FillZoomWindow();
    };
    // Curve moves are skipped while the option is off; OptionsChanged fills the chart again when
    // it is turned on.
    hooks.CurvesMoved = [this] {
        if (host_.Context().Options().AutoZoomWindow) FillZoomWindow();
    };
    // Registered last, since the hooks use the chart and the frame built above.
    link_ = Host.Register(*this, std::move(hooks));
}

TfrmZoomMain::~TfrmZoomMain() = default;

// Y1 is the upper value and Y2 the lower one, so that (X1, Y1) is the top-left corner on screen: 3
// to 7 km at 300 to 400 m gives {3, 400, 7, 300}. Callers that need a value range have to pass
// {Y2, Y1}.
TZoomRect TfrmZoomMain::MainRect() const {
    const TPlotGeometry g = host_.Context().Charts->Geometry(ctMain);
    return {g.X.Lower, g.Y.Upper, g.X.Upper, g.Y.Lower};
}

void TfrmZoomMain::Place() {
    const shell::TWindowContext& c = host_.Context();
    const QScreen* screen = c.MainWindow && c.MainWindow->screen() ? c.MainWindow->screen()
                                                                    : QGuiApplication::primaryScreen();
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    const QWidget* chart = c.Charts->Chart(ctMain);
    // On a screen 1920 px wide that starts at 0 this gives 1920 - 212 - 15 = 1693; a chart whose
    // top is at 200 gives a top of 200 - 133 + 5 = 72.
    int left = s.left() + s.width() - width() - kScreenMargin;
    int top = chart->mapToGlobal(QPoint(0, 0)).y() - height() + kOverlap;
    // std::clamp needs its lower bound not above the upper one, so the screen must be at least as
    // large as the overview.
    left = std::clamp(left, s.left(), s.left() + s.width() - width());
    top = std::clamp(top, s.top(), s.top() + s.height() - height());
    move(left, top);
}

void TfrmZoomMain::FillZoomWindow() {
    try {
        Place();
        const TChartSet& set = host_.Context().Charts->Series();
        for (int slot = 0; slot < 3; ++slot) {
            const TChartSeries& profile = set.Series(ctMain, sr::ProfileOf(slot));
            QVector<double> x, y;
            // A comparison slot that is not active keeps empty vectors, which clears the curve it
            // had before.
            if (slot == SlotRef || profile.Active) {
                x.reserve(static_cast<qsizetype>(profile.Points.size()));
                y.reserve(static_cast<qsizetype>(profile.Points.size()));
                for (const TSeriesPoint& p : profile.Points) {
                    x << p.X;
                    y << p.Y;
                }
            }
            // The last argument tells the plot that the keys are already sorted, so the points
            // must come in ascending X.
            ctShow_->graph(slot)->setData(x, y, true);
        }
        ctShow_->rescaleAxes();
        ctShow_->replot();
        // Only after rescaling, because the frame's pixels are computed from the axes' new ranges.
        // It also ends a drag in progress.
        PlaceFrame(MainRect(), false);
        if (isVisible()) frame_->raise();
        BackToMainWindow();
    } catch (const std::exception& e) {
        host_.Context().Messages->ShowMessage(
            TMessageKind::Error, shell::WindowOpenFailedText(QStringLiteral("FillZoomWindow"), ErrorText(e)));
    }
}

void TfrmZoomMain::AutoShowCheck(TRedrawCauses Causes) {
    // A redraw that has another cause besides the frame drag is still handled, as the range may
    // then have changed from elsewhere.
    if (Causes.Only(TRedrawCause::FrameDrag) || Causes.Has(TRedrawCause::ClimbZoom)) return;
    const shell::TWindowContext& c = host_.Context();
    if (!c.Options().AutoZoomWindow) return;
    const TZoomRect r = MainRect();
    const bool wanted = SlotLoaded(c.Slots->LoadState, SlotRef) &&
                        ZoomOverviewWanted(c.Charts->Series(), {r.X1, r.X2}, {r.Y2, r.Y1});
    if (wanted != isVisible()) {
        setVisible(wanted);
        if (wanted) ctShow_->replot();
    }
    if (isVisible()) {
        frame_->raise();
        SetRect(r);
    }
    BackToMainWindow();
}

void TfrmZoomMain::SetRect(const TZoomRect& Rect) { PlaceFrame(Rect, false); }

// Turns the range into the frame's place. Frame visibility follows the overview's, so this also
// brings back a frame that FrameMoved has hidden.
void TfrmZoomMain::PlaceFrame(const TZoomRect& Rect, bool FromDrag) {
    rect_ = Rect;
    // While set, FrameMoved ignores any move reported during the placement.
    placing_ = true;
    const QCPAxis* x = ctShow_->xAxis;
    const QCPAxis* y = ctShow_->yAxis;
    const QPointF c1(x->coordToPixel(Rect.X1), y->coordToPixel(Rect.Y1));
    const QPointF c2(x->coordToPixel(Rect.X2), y->coordToPixel(Rect.Y2));
    // The chart starts at the overview's top-left corner, so its pixels serve as the frame's
    // parent pixels. Its height leaves out the strip.
    const TFramePlace place = PlaceZoomFrame(c1, c2, QSize(width(), ctShow_->height()));
    frame_->SetOpenSides(place.OpenSides);
    frame_->setGeometry(place.Rect);
    frame_->setVisible(isVisible());
    frame_->update();
    placing_ = false;
    // A placement from outside starts the drag state afresh; a step of the drag itself must keep
    // it.
    if (!FromDrag) drag_.Reset();
}

// A step ends in one of three ways: the frame is hidden and the range stays, nothing is to be
// applied, or a new rectangle goes to the frame and then to the main chart.
void TfrmZoomMain::FrameMoved(QPoint TopLeft) {
    if (placing_) return;
    try {
        const QCPAxis* x = ctShow_->xAxis;
        const QCPAxis* y = ctShow_->yAxis;
        const TFrameDrag::TStep step = drag_.MoveTo(
            TopLeft, size(), rect_, [x](int px) { return x->pixelToCoord(px); },
            [y](int py) { return y->pixelToCoord(py); });
        if (step.Hide) {
            frame_->hide();
            return;
        }
        if (!step.Rect) return;
        // The frame is placed here because AutoShowCheck skips the redraw that ApplyRect causes.
        PlaceFrame(*step.Rect, true);
        ApplyRect(*step.Rect);
    } catch (...) {
        // A move that fails leaves the range where it was.
    }
}

void TfrmZoomMain::ApplyRect(const TZoomRect& Rect) {
    TMainCharts& charts = *host_.Context().Charts;
    // Noted before the ranges change, so that the redraw they bring about carries this cause.
    charts.Cascade().NoteCause(TRedrawCause::FrameDrag);
    charts.SetValueRange(ctMain, {Rect.Y2, Rect.Y1});
    charts.SetKmRange(Rect.X1, Rect.X2);
}

void TfrmZoomMain::BackToMainWindow() {
    if (QWidget* main = host_.Context().MainWindow; main && main->isVisible()) main->activateWindow();
}

void TfrmZoomMain::DoNotShowAgain() {
    hide();
    host_.Context().ChangeOptions([](TOptions& o) { o.AutoZoomWindow = false; });
}

// Nothing is consumed: the base filter returns false and the watched widget still gets its event.
bool TfrmZoomMain::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::FocusIn) {
        frame_->raise();
        BackToMainWindow();
    }
    return QWidget::eventFilter(Watched, Event);
}
