/*
 * Draws the race mode's graphics with QPainter, so no image files are needed. RiderColour fixes
 * the colour per slot, and RiderPicture uses it for frame, jersey and helmet on a small
 * transparent pixmap; GreyedPicture makes a pale copy of such a picture. The background painter
 * scales with the area it is given, while the command icons are laid out on a fixed square of 32
 * pixels. The functions share no state beyond constants.
 */
#include "race/widgets/RiderPictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 34, kHeight = 30;
const QColor kFrameInk(0x3A, 0x3A, 0x3A);
const QColor kSkin(0xF1, 0xC2, 0x9B);

}  // namespace

// Any slot other than 1 and 2 gets black, so an unexpected number still yields a usable colour.
QColor RiderColour(int Slot) {
    switch (Slot) {
    case 1: return QColor(0xFF, 0x80, 0x00);
    case 2: return QColor(0x00, 0x00, 0xFF);
    default: return Qt::black;
    }
}

QPixmap RiderPicture(int Slot) {
    QPixmap pm(kWidth, kHeight);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor jersey = RiderColour(Slot);
    // Wheels touch the bottom row; the hub of the rear wheel is the centre
    // of the picture's left half, so the picture stands on the curve.
    const QPointF rear(8.5, kHeight - 7.5), front(25.5, kHeight - 7.5);
    // Vertical places are given as distances from kHeight, so the drawing stays tied to the bottom
    // edge if the height changes. Horizontal places are fixed numbers for a width of 34.
    const QPointF crank(16, kHeight - 8), seat(13, kHeight - 16), head(24, kHeight - 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kFrameInk, 1.6));
    // The centre at 22.5, the radius of 6.5 and half the pen (0.8) add up to 29.8, so the wheel
    // just fits into the 30 rows.
    p.drawEllipse(rear, 6.5, 6.5);
    p.drawEllipse(front, 6.5, 6.5);
    // Frame in the rider's colour, fork and bars dark.
    p.setPen(QPen(jersey.lighter(Slot == 0 ? 100 : 115), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF({rear, crank, seat, rear}));
    p.drawPolyline(QPolygonF({crank, head, seat}));
    p.setPen(QPen(kFrameInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head, front);
    p.drawLine(head, head + QPointF(2, -2));
    // Rider: leg to the pedal, back bent over the bars, arm, helmet.
    const QPointF hip(13.5, kHeight - 18), shoulder(21, kHeight - 23), knee(19, kHeight - 14);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF({hip, knee, crank + QPointF(1, 2)}));
    p.setPen(QPen(jersey, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hip, shoulder);
    p.setPen(QPen(jersey, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF({shoulder, QPointF(23, kHeight - 19), head + QPointF(1.5, -1.5)}));
    p.setPen(Qt::NoPen);
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(24.5, kHeight - 25.5), 2.4, 2.4);
    // Slot 0 has a light grey helmet, since a black one would merge with its dark outline.
    p.setBrush(Slot == 0 ? QColor(0xE0, 0xE0, 0xE0) : jersey);
    QPainterPath helmet;
    helmet.moveTo(21.5, kHeight - 26);
    helmet.cubicTo(22, kHeight - 30, 27, kHeight - 30, 27.5, kHeight - 26.5);
    helmet.closeSubpath();
    p.setPen(QPen(kFrameInk, 0.8));
    p.drawPath(helmet);
    return pm;
}

QPixmap GreyedPicture(const QPixmap& Picture) {
    // The loop reads whole pixels as QRgb, which needs 32 bits per pixel and colours not
    // multiplied by alpha; Format_ARGB32 gives both.
    QImage img = Picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The grey range is squeezed into 150 to 235: black becomes 150, white 150 + 85 = 235.
            // Alpha is kept, so the transparent surroundings stay transparent.
            const int g = 150 + qGray(line[x]) / 3;
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return QPixmap::fromImage(img);
}

// The caller's pen and other painter settings are saved first and restored at the end, so it can
// go on drawing as before.
void PaintRaceBackground(QPainter& Painter, const QRect& Area) {
    Painter.save();
    // Sky over a road that runs to the finish line at the right.
    QLinearGradient sky(Area.topLeft(), Area.bottomLeft());
    sky.setColorAt(0, QColor(0xCF, 0xE6, 0xF7));
    sky.setColorAt(0.55, QColor(0xEE, 0xF6, 0xFC));
    // This stop lies only 0.01 after the sky's last one, which makes the change to green look like
    // a sharp horizon instead of a long blend.
    sky.setColorAt(0.56, QColor(0x9A, 0xC0, 0x7A));
    sky.setColorAt(1, QColor(0x7E, 0xA8, 0x60));
    Painter.fillRect(Area, sky);
    // For an area 100 px high starting at 0, the road starts at 62 and is 99 - 62 - 3 = 34 px
    // high, leaving a strip of grass below.
    const int roadTop = Area.top() + Area.height() * 62 / 100;
    const QRect road(Area.left(), roadTop, Area.width(), Area.bottom() - roadTop - 3);
    Painter.fillRect(road, QColor(0x80, 0x84, 0x88));
    Painter.setPen(QPen(QColor(0xF4, 0xF4, 0xF4), 2, Qt::CustomDashLine));
    QPen dash = Painter.pen();
    // Dash lengths count in pen widths: at width 2 this is 12 px of line and 10 px of gap.
    dash.setDashPattern({6, 5});
    Painter.setPen(dash);
    const int mid = road.center().y();
    // The centre line stops 14 px before the right edge, ahead of the finish line, which starts at
    // 10 px.
    Painter.drawLine(Area.left(), mid, Area.right() - 14, mid);
    // The chequered finish line.
    const int cell = 4;
    // Row plus column decides the colour, so neighbouring cells differ. The last row is cut to
    // what is left of the road.
    for (int y = road.top(), row = 0; y < road.bottom(); y += cell, ++row)
        for (int c = 0; c < 2; ++c)
            Painter.fillRect(QRect(Area.right() - 10 + c * cell, y, cell, std::min(cell, road.bottom() - y)),
                             (row + c) % 2 ? Qt::black : Qt::white);
    Painter.restore();
}

QIcon RaceCommandIcon(TRaceCommandImage Kind) {
    constexpr int s = 32;
    QPixmap pm(s, s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor green(0x3C, 0x9A, 0x4B), ink(0x33, 0x3D, 0x4A), red(0xC8, 0x37, 0x37);
    // A triangle pointing right, 18 px wide from x; Start uses it alone, StartPause moves it right
    // to make room for a bar.
    auto play = [&](qreal x, const QColor& c) {
        p.setBrush(c);
        p.drawPolygon(QPolygonF({{x, 6}, {x + 18, 16}, {x, 26}}));
    };
    switch (Kind) {
    case TRaceCommandImage::Rewind:
        p.setBrush(ink);
        p.drawRect(QRectF(5, 7, 3.5, 18));
        p.drawPolygon(QPolygonF({{26, 7}, {9, 16}, {26, 25}}));
        break;
    case TRaceCommandImage::Start: play(9, green); break;
    case TRaceCommandImage::Pause:
        p.setBrush(ink);
        p.drawRect(QRectF(8, 7, 6, 18));
        p.drawRect(QRectF(18, 7, 6, 18));
        break;
    case TRaceCommandImage::StartPause:
        p.setBrush(ink);
        p.drawRect(QRectF(4, 7, 4, 18));
        play(11, green);
        break;
    case TRaceCommandImage::Stop:
        p.setBrush(red);
        p.drawRect(QRectF(7, 7, 18, 18));
        break;
    }
    return QIcon(pm);
}
