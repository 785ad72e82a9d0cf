#include "app/charts/widgets/ClimbCategoryBar.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "app/charts/ClimbBarGeometry.h"
#include "app/charts/widgets/ClimbCategoryIcons.h"
#include "markup/MarkupFonts.h"

namespace {

const QString LayerName = QStringLiteral("climbbar");
constexpr int DetailBoxHeight = 12;
constexpr int TextGap = 4;  // between the band's start texts and the band

QFont BarFont(int points, bool bold) {
    return MarkupQFont(TMarkupFont{QStringLiteral("Tahoma"), points, {}, TFontStyles(bold ? fsBold : 0)});
}

QFont LabelFont() { return BarFont(6, true); }

int LabelWidth(const QStringList& lines, const QFontMetrics& fm) {
    int w = 0;
    for (const QString& line : lines) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// The same climbs, found in the same series and rated alike.
bool SameClimbs(const std::vector<TClimb>& a, const std::vector<TClimb>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TClimb& x, const TClimb& y) {
        return x.SlopeSeries == y.SlopeSeries && x.Category == y.Category && x.StartIndex == y.StartIndex &&
               x.EndIndex == y.EndIndex && x.StartX == y.StartX && x.EndX == y.EndX && x.StartY == y.StartY &&
               x.EndY == y.EndY;
    });
}

}  // namespace

TClimbCategoryBar::TClimbCategoryBar(QCustomPlot* plot) : QCPLayoutElement(plot), plot_(plot) {
    setAutoMargins(QCP::msNone);
    setMinimumMargins(QMargins());
    setMargins(QMargins());
    // Its own buffered layer: a new climb list repaints only the bar.
    if (!plot->layer(LayerName)) {
        QCPLayer* above = plot->layer(QStringLiteral("overlay"));
        plot->addLayer(LayerName, above, above ? QCustomPlot::limBelow : QCustomPlot::limAbove);
    }
    layer_ = plot->layer(LayerName);
    layer_->setMode(QCPLayer::lmBuffered);
    setLayer(layer_);
    plot->setMouseTracking(true);
    plot->installEventFilter(this);
    UpdateHeight();
}

void TClimbCategoryBar::SetShown(bool shown) {
    if (shown == shown_) return;
    QCPLayoutGrid* grid = plot_->plotLayout();
    if (shown) {
        int row = 0;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (grid->element(r, c) == plot_->axisRect()) row = r;
        grid->insertRow(row);
        grid->addElement(row, 0, this);
    } else {
        grid->take(this);
        grid->simplify();
        climbs_.clear();
        pressed_ = -1;
        detailBandDrawn_ = false;
        if (overBar_) plot_->unsetCursor();
        overBar_ = false;
    }
    shown_ = shown;
    plot_->replot(QCustomPlot::rpQueuedReplot);
}

void TClimbCategoryBar::SetClimbs(std::vector<TClimb> climbs, const TChartSeries& profile) {
    // Every replot draws the list at the axes of that replot: the same list
    // after a zoom is already on screen as it should be.
    const bool drawn = SameClimbs(climbs, climbs_) && profile_ == &profile && NeedsDetailBand() == withSlopeBand_;
    climbs_ = std::move(climbs);
    profile_ = &profile;
    LayoutLabels();
    if (!drawn) Repaint();
}

QRect TClimbCategoryBar::MainBand() const {
    const QRect r = outerRect();
    return QRect(r.left(), r.top(), r.width(), MainBandHeight);
}

// The detail band keeps to the plot area's columns: a climb that reaches
// beyond the shown km range must not draw over the axes or to the window's
// edge.
QRect TClimbCategoryBar::SlopeBand() const {
    const QRect plot = plot_->axisRect()->rect();
    return QRect(plot.left(), outerRect().top() + MainBandHeight, plot.width(),
                 withSlopeBand_ ? SlopeBandHeight : 0);
}

QRect TClimbCategoryBar::BarRect() const {
    const QRect r = outerRect();
    return QRect(r.left(), r.top(), r.width(), MainBandHeight + SlopeBand().height());
}

bool TClimbCategoryBar::NeedsDetailBand() const {
    if (!shown_) return false;
    const double half = plot_->viewport().width() / 2.0;
    return std::any_of(climbs_.begin(), climbs_.end(), [&](const TClimb& c) {
        return plot_->xAxis->coordToPixel(c.EndX) - plot_->xAxis->coordToPixel(c.StartX) > half;
    });
}

void TClimbCategoryBar::UpdateHeight() {
    const int h = MainBandHeight + (withSlopeBand_ ? SlopeBandHeight : 0);
    setMinimumSize(0, h);
    setMaximumSize(QWIDGETSIZE_MAX, h);
}

void TClimbCategoryBar::Repaint() {
    const bool needed = NeedsDetailBand();
    if (needed != withSlopeBand_) {
        // The detail band needs its row: lay the chart out again.
        withSlopeBand_ = needed;
        UpdateHeight();
        plot_->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    layer_->replot();
}

void TClimbCategoryBar::LayoutLabels() {
    const QFontMetrics fm(LabelFont());
    for (TClimb& c : climbs_) {
        const int end = EndPixel(c);
        if (!LabelShown(end)) {
            c.LabelLeft = c.LabelRight = 0;  // hit nowhere
            continue;
        }
        const TLabelRange range = LabelHitRange(end, LabelWidth(ClimbLabelLines(c), fm));
        c.LabelLeft = range.Left;
        c.LabelRight = range.Right;
    }
}

int TClimbCategoryBar::EndPixel(const TClimb& c) const {
    return static_cast<int>(std::lround(plot_->xAxis->coordToPixel(c.EndX)));
}

// Only a climb that ends in the shown range gets its icon and label, centred
// on its end; at the range's edge (a zoom onto the climb) they reach into the
// chart's side margin by half their width, never farther.
bool TClimbCategoryBar::LabelShown(int endPixel) const {
    const QRect plot = plot_->axisRect()->rect();
    return endPixel >= plot.left() && endPixel <= plot.left() + plot.width();
}

void TClimbCategoryBar::draw(QCPPainter* painter) {
    if (!shown_) return;
    // Zoom and resize move the labels; the hit ranges follow what is drawn.
    LayoutLabels();
    detailBandDrawn_ = false;
    const double half = plot_->viewport().width() / 2.0;
    for (const TClimb& c : climbs_) {
        detailBandDrawn_ = false;
        if (LabelShown(EndPixel(c))) DrawClimb(painter, c);
        const double span = plot_->xAxis->coordToPixel(c.EndX) - plot_->xAxis->coordToPixel(c.StartX);
        if (withSlopeBand_ && span > half) {
            DrawDetailBand(painter, c);
            detailBandDrawn_ = true;
        }
    }
}

void TClimbCategoryBar::DrawClimb(QCPPainter* painter, const TClimb& c) {
    using namespace climbbar;
    painter->save();
    painter->setAntialiasing(false);
    const QFont font = LabelFont();
    const QFontMetrics fm(font);
    const QStringList lines = ClimbLabelLines(c);
    const int width = LabelWidth(lines, fm);
    const int end = EndPixel(c);
    const TClimbLabelLayout l = LayoutClimbLabel(end, width, fm.height(), MainBand());

    if (l.DotTo.y() > l.DotFrom.y()) {
        painter->setPen(QPen(DottedLine, 1, Qt::DotLine));
        painter->drawLine(QLineF(l.DotFrom, l.DotTo));
    }
    if (l.LinesShown > 0) {
        painter->fillRect(l.Halo, Halo);
        painter->fillRect(l.Box, LabelFill);
        painter->setPen(QPen(LabelFrame, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(l.Box.adjusted(0, 0, -1, -1));
        painter->setFont(font);
        painter->setPen(LabelText);
        for (int k = 0; k < l.LinesShown; ++k)
            painter->drawText(QRect(l.Text.left(), l.Text.top() + k * fm.height(), l.Text.width(), fm.height()),
                              Qt::AlignHCenter | Qt::AlignVCenter, lines[k]);
    }
    painter->drawPixmap(l.Icon.topLeft(), ClimbCategoryIcon(c.Category));
    painter->restore();
}

void TClimbCategoryBar::DrawDetailBand(QCPPainter* painter, const TClimb& c) {
    using namespace climbbar;
    const std::optional<TDetailBand> band = DetailBand(c);
    if (!band) return;
    const auto px = [&](double km) { return static_cast<int>(std::lround(plot_->xAxis->coordToPixel(km))); };
    const double stepPixels = plot_->xAxis->coordToPixel(c.StartX + band->StepKm) - plot_->xAxis->coordToPixel(c.StartX);
    if (stepPixels < 1) return;

    painter->save();
    painter->setAntialiasing(false);
    // The steps keep to the plot area's columns; the texts at the band's
    // start, end and step boundaries stand where these lie in view, and may
    // reach into the chart's side margins.
    const QRect rect = SlopeBand();
    const QRect outer = BarRect();
    const auto inView = [&](int x) { return x >= rect.left() && x <= rect.left() + rect.width(); };
    painter->setClipRect(rect);
    const QFont small = BarFont(6, false);
    const QFont large = BarFont(7, false);
    const QFontMetrics fm(small);
    const QFontMetrics fmLarge(large);
    const int labelsTop = rect.top() + 1;
    const int boxTop = labelsTop + fm.height();
    const int averagesTop = boxTop + DetailBoxHeight + 1;

    painter->setFont(small);
    for (const TDetailStep& s : band->Steps) {
        const int left = px(s.FromKm), right = std::max(left + 1, px(s.ToKm));
        if (right < rect.left() || left > rect.right()) continue;
        const std::vector<QColor> rows = GradientRows(SlopeGradientStops(s.Colours), DetailBoxHeight);
        for (int y = 0; y < DetailBoxHeight; ++y) {
            painter->setPen(rows[static_cast<size_t>(y)]);
            painter->drawLine(QLineF(left, boxTop + y, right - 1, boxTop + y));
        }
        painter->setPen(Halo);
        painter->drawLine(QLineF(left, boxTop, left, boxTop + DetailBoxHeight - 1));
        // The average only where it fits under its box.
        const int w = fm.horizontalAdvance(s.AverageText);
        if (w <= right - left + 2) {
            painter->setPen(DetailText);
            painter->drawText(QRect((left + right) / 2 - w / 2 - 1, averagesTop, w + 2, fm.height()),
                              Qt::AlignCenter, s.AverageText);
        }
    }

    painter->setClipping(false);
    painter->setPen(DetailText);
    int lastRight = INT_MIN;
    for (const TDetailBoundary& b : band->Boundaries) {
        const int w = fm.horizontalAdvance(b.Label);
        const int at = px(b.Km), left = at - w / 2;
        if (!inView(at) || left <= lastRight + 2) continue;  // no label over its neighbour
        painter->drawText(QRect(left, labelsTop, w + 1, fm.height()), Qt::AlignCenter, b.Label);
        lastRight = left + w;
    }
    const int end = px(c.EndX);
    const int nameWidth = fm.horizontalAdvance(band->StepName);
    if (inView(end) && end + TextGap + nameWidth <= outer.right() && end + TextGap > lastRight)
        painter->drawText(QRect(end + TextGap, labelsTop, nameWidth + 1, fm.height()), Qt::AlignLeft, band->StepName);

    // The start and the legend of the average row, where there is room.
    const int start = px(c.StartX);
    const auto before = [&](const QFont& font, const QFontMetrics& metrics, int top, const QString& text) {
        const int w = metrics.horizontalAdvance(text);
        if (!inView(start) || start - TextGap - w < outer.left()) return;
        painter->setFont(font);
        painter->drawText(QRect(start - TextGap - w, top, w + 1, metrics.height()), Qt::AlignRight, text);
    };
    before(small, fm, labelsTop, QStringLiteral("Startort:"));
    before(large, fmLarge, boxTop + (DetailBoxHeight - fmLarge.height()) / 2, band->StartText);
    before(small, fm, averagesTop, QStringLiteral("-Steig.:"));
    painter->restore();
}

bool TClimbCategoryBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != plot_ || !shown_) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (BarRect().contains(pos)) {
                plot_->setCursor(ClimbAt(pos.x()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
                overBar_ = true;
            } else if (overBar_) {
                plot_->unsetCursor();
                overBar_ = false;
            }
            return false;  // the chart's own move handling goes on
        }
        case QEvent::Leave:
            if (overBar_) {
                plot_->unsetCursor();
                overBar_ = false;
            }
            return false;
        // A click is a press and a release on the same label; the zoom comes
        // with the release, so the bar, which waits for the buttons to be
        // up, follows the new range at once.
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint pos = mouse->position().toPoint();
            if (mouse->button() != Qt::LeftButton || !BarRect().contains(pos) || !profile_) return false;
            pressed_ = ClimbAt(pos.x());
            return pressed_ >= 0;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || pressed_ < 0) return false;
            const int pressed = std::exchange(pressed_, -1);
            const QPoint pos = mouse->position().toPoint();
            if (BarRect().contains(pos) && ClimbAt(pos.x()) == pressed && profile_)
                emit ClimbZoomRequested(ZoomToClimb(climbs_[static_cast<size_t>(pressed)], *profile_));
            return true;
        }
        default: return false;
    }
}
