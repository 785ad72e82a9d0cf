/*
 * Draws the application icon in code, layer by layer: a gradient in a rounded square, the mountain
 * profile, a flag and the outline. The measures are fractions of the size, so one routine serves
 * every size. The order matters, as later layers cover earlier ones.
 */
#include "app/shell/AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace shell {

namespace {

// The profile's corners, in parts of the icon's width and height.
constexpr QPointF kProfile[] = {{0.0, 0.80}, {0.16, 0.64}, {0.30, 0.70}, {0.52, 0.30},
                                {0.66, 0.48}, {0.78, 0.40}, {1.0, 0.72}};
// y grows downwards, so 0.30 is the highest corner; inserting a corner before index 3 would move
// the flag off the summit.
constexpr QPointF kSummit = kProfile[3];

}  // namespace

QImage DrawAppIcon(int Size)
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = Size;
    // Small icons keep a one-pixel margin so that the corners stay round.
    const QRectF square(s / 32, s / 32, s - s / 16, s - s / 16);
    QPainterPath frame;
    frame.addRoundedRect(square, s * 0.18, s * 0.18);

    QLinearGradient sky(0, square.top(), 0, square.bottom());
    sky.setColorAt(0, QColor(0xC9, 0xD8, 0xEA));
    sky.setColorAt(0.55, QColor(0x5A, 0x7F, 0xA8));
    sky.setColorAt(1, QColor(0x2F, 0x4F, 0x78));
    p.fillPath(frame, sky);

    p.setClipPath(frame);
    // Maps fractions to the square, not to the whole image: at Size 64 it starts at 2 and is 60
    // wide, so x = 0.52 lands at 33.2.
    auto at = [&](QPointF Part) {
        return QPointF(square.left() + Part.x() * square.width(), square.top() + Part.y() * square.height());
    };
    QPainterPath line;
    line.moveTo(at(kProfile[0]));
    for (const QPointF& corner : kProfile)
        line.lineTo(at(corner));
    // Only the copy is closed along the bottom; line stays open so that the white stroke follows
    // just the ridge.
    QPainterPath area = line;
    area.lineTo(square.bottomRight());
    area.lineTo(square.bottomLeft());
    area.closeSubpath();
    p.fillPath(area, QColor(0x80, 0x00, 0xFF));
    p.strokePath(line, QPen(Qt::white, std::max(1.0, s / 20), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // The flag on the summit shows from 32 pixels on.
    if (Size >= 32) {
        const QPointF foot = at(kSummit);
        const QPointF top(foot.x(), foot.y() - s * 0.22);
        p.setPen(QPen(Qt::white, s / 40));
        p.drawLine(foot, top);
        QPainterPath flag;
        flag.moveTo(top);
        flag.lineTo(top.x() + s * 0.15, top.y() + s * 0.05);
        flag.lineTo(top.x(), top.y() + s * 0.10);
        flag.closeSubpath();
        p.fillPath(flag, QColor(0xFF, 0x80, 0x00));
    }
    // The outline is centred on the frame's edge, so the clip would cut off its outer half.
    p.setClipping(false);
    p.setPen(QPen(QColor(0x1F, 0x33, 0x50), std::max(1.0, s / 64)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    return image;
}

// QPixmap needs an existing QGuiApplication, so call this only after it has been constructed.
QIcon AppIcon()
{
    QIcon icon;
    for (int size : AppIconSizes)
        if (size <= 64)
            icon.addPixmap(QPixmap::fromImage(DrawAppIcon(size)));
    return icon;
}

}  // namespace shell
