/*
 * Paints the badge of a climb category on the first request and hands out the same pixmap from
 * then on. The lookup turns away unknown codes, then calls the drawing routine while the
 * category's slot in a static array is still null. The routine layers badge, snow and name in that
 * order, each over what was painted before.
 */
#include "app/charts/widgets/ClimbCategoryIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "app/charts/ClimbBarGeometry.h"
#include "app/charts/Climbs.h"

namespace {

// Harder categories in hotter colours.
QColor PeakColour(uint8_t category) {
    switch (category) {
        case ccHC: return QColor(0x7A, 0x00, 0x1E);
        case ccCategory1: return QColor(0xC8, 0x10, 0x10);
        case ccCategory2: return QColor(0xE8, 0x60, 0x00);
        case ccCategory3: return QColor(0xC8, 0x9A, 0x00);
        default: return QColor(0x2E, 0x7D, 0x32);
    }
}

QPixmap DrawIcon(uint8_t category) {
    const int s = climbbar::IconSize;
    QPixmap pixmap(s, s);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // A badge with a summit on top: room for "HC" below the peak.
    QPainterPath badge;
    // The half-pixel inset puts the 1 px outline on pixel centres, so that it stays inside the
    // pixmap.
    badge.moveTo(0.5, s - 0.5);
    badge.lineTo(0.5, 6.0);
    badge.lineTo(s / 2.0, 0.5);
    badge.lineTo(s - 0.5, 6.0);
    badge.lineTo(s - 0.5, s - 0.5);
    badge.closeSubpath();
    p.setPen(QPen(PeakColour(category).darker(150), 1));
    p.setBrush(PeakColour(category));
    p.drawPath(badge);

    // Snow on the summit.
    QPainterPath snow;
    snow.moveTo(s / 2.0 - 3.0, 3.2);
    snow.lineTo(s / 2.0, 0.8);
    snow.lineTo(s / 2.0 + 3.0, 3.2);
    snow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(snow);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    if (category == ccHC) font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 4, s, s - 4), Qt::AlignHCenter | Qt::AlignVCenter, CategoryName(category));
    return pixmap;
}

}  // namespace

// The statics are built on the first call, which must come after the QGuiApplication exists, as
// QPixmap needs it. The returned reference stays valid afterwards.
const QPixmap& ClimbCategoryIcon(uint8_t category) {
    static const QPixmap none;
    if (category >= ClimbCategoryCount) return none;
    static std::array<QPixmap, ClimbCategoryCount> icons;
    QPixmap& icon = icons[category];
    if (icon.isNull()) icon = DrawIcon(category);
    return icon;
}
