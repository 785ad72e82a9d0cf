/*
 * Paints the decoration of the product panel from scratch on each repaint; nothing is cached.
 * paintEvent sets up one antialiased painter and passes it through three drawing functions, each
 * with its own rectangle. The painter's pen and brush carry over from one function to the next, so
 * the order of the calls matters.
 */
#include "windows/AboutBox/AboutPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "markup/MarkupFonts.h"

namespace {

const QColor kProfile(0x80, 0x00, 0xFF);
const QColor kSky(0xC9, 0xD8, 0xEA);
const QColor kNavy(0x2F, 0x4F, 0x78);

void DrawPass(QPainter& p, const QRectF& r)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, kSky);
    sky.setColorAt(1, Qt::white);
    p.fillRect(r, sky);
    QPainterPath area;
    area.moveTo(r.bottomLeft());
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        // A long climb to the pass and a steeper descent.
        const double h = t < 0.62 ? std::pow(t / 0.62, 1.4) : std::pow((1 - t) / 0.38, 0.8);
        // With the 140 pixel rectangle, h = 0 lies 8 pixels above the bottom and h = 1 another 100
        // higher, 32 below the upper edge. The badge ends 22 below that edge, so the summit stays
        // clear of it. Both branches of h reach 1 at t = 0.62, so the outline has no jump there.
        area.lineTo(r.left() + t * r.width(), r.bottom() - 8 - h * (r.height() - 40));
    }
    area.lineTo(r.bottomRight());
    area.closeSubpath();
    p.fillPath(area, kProfile);
    // The category badge above the top.
    const QRectF badge(r.left() + 0.62 * r.width() - 14, r.top() + 4, 28, 18);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xFF, 0x80, 0x00));
    p.drawRoundedRect(badge, 4, 4);
    QFont f(MarkupFontFamily(QStringLiteral("Tahoma")));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("HC"));
}

void DrawBike(QPainter& p, const QRectF& r)
{
    const double wheel = r.width() * 0.22;
    // The wheel radius is 0.22 * 140 = 30.8, so the centre sits 40.8 above the bottom and the tyre
    // ends 10 above it. The other points are set from this height, in proportion to the wheel.
    const QPointF rear(r.left() + wheel + 4, r.bottom() - wheel - 10);
    const QPointF front(r.right() - wheel - 4, rear.y());
    const QPointF crank(r.left() + r.width() * 0.45, rear.y());
    const QPointF seat(r.left() + r.width() * 0.38, rear.y() - wheel * 1.5);
    const QPointF head(r.left() + r.width() * 0.70, rear.y() - wheel * 1.35);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kNavy, 3));
    p.drawEllipse(rear, wheel, wheel);
    p.drawEllipse(front, wheel, wheel);
    p.setPen(QPen(kProfile, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The first point is repeated to close the triangle, because a polyline does not close itself.
    const QPointF frame[] = {rear, crank, seat, rear};
    p.drawPolyline(frame, 4);
    p.drawLine(seat, head);
    p.drawLine(crank, head);
    p.drawLine(head, front);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(seat, seat + QPointF(-8, -6));
    p.drawLine(seat + QPointF(-12, -6), seat + QPointF(4, -6));
    p.drawLine(head, head + QPointF(4, -8));
    p.drawLine(head + QPointF(4, -8), head + QPointF(12, -6));
}

void DrawCurves(QPainter& p, const QRectF& r)
{
    const QColor colours[] = {kProfile, QColor(0xE0, 0x00, 0x00), QColor(0x00, 0x99, 0x00), QColor(0x00, 0x60, 0xC0)};
    for (int c = 0; c < 4; ++c) {
        QPainterPath line;
        for (int i = 0; i <= 60; ++i) {
            const double t = i / 60.0;
            // Sine times cosine stays within -1 and 1, so y stays between 0.18 and 0.82 of the
            // height and no curve leaves the rectangle. The index c changes both frequency and
            // phase to keep the four apart.
            const double y = 0.5 + 0.32 * std::sin(t * (5 + c) + c * 1.3) * std::cos(t * 2.1 - c);
            const QPointF pt(r.left() + t * r.width(), r.top() + y * r.height());
            i == 0 ? line.moveTo(pt) : line.lineTo(pt);
        }
        p.setPen(QPen(colours[c], 2));
        p.drawPath(line);
    }
}

}  // namespace

TAboutPictures::TAboutPictures(QWidget* Parent) : QWidget(Parent)
{
    // Clicks and moves go to the widget beneath, as the pictures only decorate.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TAboutPictures::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    DrawPass(p, QRectF(10, 10, 140, 140));
    DrawBike(p, QRectF(width() - 150, 10, 140, 140));
    // Must follow DrawBike, which leaves the painter without a brush; the badge's orange brush
    // would otherwise fill the curves. The curves end at x = 340 and the bike starts at width() -
    // 150, so they stay apart from a width of 490.
    DrawCurves(p, QRectF(175, 92, 165, 52));
}
