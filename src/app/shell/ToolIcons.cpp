/*
 * Paints the tool bar images in code, one transparent 32 by 32 pixmap per icon. ToolIcon sets up
 * the pixmap and an antialiased painter, Draw chooses the strokes by enumerator, and the small
 * helpers hold shapes that several icons share or that are easier to read apart. Pen, brush and
 * font stay set on the painter from one call to the next, so the order of statements matters, and
 * later shapes cover earlier ones. Coordinates are pixels from the top left corner, with y growing
 * downwards.
 */
#include "app/shell/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace shell {

namespace {

// The coordinates below are plain numbers for a 32 by 32 grid and do not derive from this
// constant. A larger value alone would leave the drawings at their old size in the top left
// corner.
constexpr int kSize = 32;  // drawn at 32 px, shown at the tool bar's size

const QColor kInk(0x33, 0x3D, 0x4A);
const QColor kBlue(0x2B, 0x6C, 0xB0);
const QColor kGreen(0x3C, 0x9A, 0x4B);
const QColor kRed(0xC8, 0x37, 0x37);
const QColor kOrange(0xFF, 0x80, 0x00);
const QColor kPurple(0x80, 0x00, 0xFF);
const QColor kFolder(0xE8, 0xB8, 0x4A);

// Two layers: the back with its tab, then the lighter front over it. The drawing starts at y = 8
// and its tab is on the left, which leaves the top right corner for a badge such as Plus.
void Folder(QPainter& p)
{
    p.setPen(QPen(QColor(0xA0, 0x78, 0x20), 1.5));
    p.setBrush(kFolder);
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(12, 8);
    back.lineTo(14, 11);
    back.lineTo(27, 11);
    back.lineTo(27, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(0xF6, 0xD3, 0x7A));
    // The front shares the bottom edge of the back (x 3 to 27), but its top edge runs from 7 to
    // 30, so the folder looks tipped open.
    QPolygonF front({{3, 26}, {7, 15}, {30, 15}, {27, 26}});
    p.drawPolygon(front);
}

// The left arrow is the right one mirrored at x = 16, each x becoming 32 - x: the tip at 27 moves
// to 5, the tail at 6 to 26. A change to one point list needs the same change in the other.
void Arrow(QPainter& p, bool right, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPolygonF a = right ? QPolygonF({{6, 12}, {16, 12}, {16, 6}, {27, 16}, {16, 26}, {16, 20}, {6, 20}})
                        : QPolygonF({{26, 12}, {16, 12}, {16, 6}, {5, 16}, {16, 26}, {16, 20}, {26, 20}});
    p.drawPolygon(a);
}

// The outline is derived from the fill, so a caller picks one colour only. Pen and brush stay set
// afterwards; callers set their own before they draw on top.
void Mountain(QPainter& p, const QColor& fill)
{
    p.setPen(QPen(fill.darker(140), 1.5));
    p.setBrush(fill);
    p.drawPolygon(QPolygonF({{2, 27}, {11, 11}, {16, 18}, {21, 8}, {30, 27}}));
}

// The lens is centred on (13, 13), and the zoom icons place their minus or plus sign around that
// point. Moving the lens means moving those lines too.
void Magnifier(QPainter& p)
{
    p.setBrush(QColor(0xDD, 0xEE, 0xFF));
    p.setPen(QPen(kInk, 2.5));
    p.drawEllipse(QPointF(13, 13), 8, 8);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    // The handle starts about 8.5 pixels from the lens centre (6 to the right and 6 down), just
    // outside the radius of 8, so it does not run into the glass.
    p.drawLine(QPointF(19, 19), QPointF(27, 27));
}

void Plus(QPainter& p, QPointF c, const QColor& col)
{
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(c, 6.5, 6.5);
    p.setPen(QPen(Qt::white, 2.2));
    p.drawLine(c + QPointF(-3.5, 0), c + QPointF(3.5, 0));
    p.drawLine(c + QPointF(0, -3.5), c + QPointF(0, 3.5));
}

// There is no default branch: an enumerator without a case paints nothing and yields an empty,
// transparent icon. Cases that declare initialised variables need their own braces, because C++
// forbids a jump past such a declaration to a later label.
void Draw(QPainter& p, TIcon kind)
{
    switch (kind) {
    case TIcon::OpenRef:
        Folder(p);
        break;
    case TIcon::OpenAdd:
        Folder(p);
        Plus(p, {24, 8}, kGreen);
        break;
    case TIcon::Delete:
        p.setPen(QPen(kRed, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(8, 8, 24, 24);
        p.drawLine(24, 8, 8, 24);
        break;
    case TIcon::Reload: {
        p.setPen(QPen(kGreen, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The
        // arc runs from 60 to 340 degrees and leaves a gap of 80 on the right; the arrow head
        // below covers its start near (21, 7).
        p.drawArc(QRectF(6, 6, 20, 20), 60 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF({{17, 2}, {26, 7}, {17, 12}}));
        break;
    }
    case TIcon::Save:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(0xDD, 0xDD, 0xDD));
        p.drawRect(QRectF(8, 18, 16, 10));
        break;
    case TIcon::Print:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(0x9A, 0xA4, 0xAE));
        p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        // The lower sheet comes after the printer's body, which ends at y = 23, so the paper seems
        // to come out in front of it. The upper sheet was painted before the body and is tucked
        // behind it.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 19, 14, 10));
        p.setPen(QPen(kInk, 1));
        p.drawLine(11, 23, 21, 23);
        p.drawLine(11, 26, 19, 26);
        break;
    case TIcon::Previous:
        Arrow(p, false, kBlue);
        break;
    case TIcon::Next:
        Arrow(p, true, kBlue);
        break;
    case TIcon::SortClosed:
    case TIcon::SortOpen: {
        // Both states share the same three bars; the colour alone tells them apart.
        const QColor c = kind == TIcon::SortOpen ? kOrange : kInk;
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(5, 8, 27, 8);
        p.drawLine(5, 16, 21, 16);
        p.drawLine(5, 24, 14, 24);
        break;
    }
    case TIcon::Unzoom:
        Magnifier(p);
        p.setPen(QPen(kRed, 2.5));
        p.drawLine(9, 13, 17, 13);
        break;
    case TIcon::CommonZoom:
        Magnifier(p);
        p.setPen(QPen(kGreen, 2.5));
        p.drawLine(9, 13, 17, 13);
        p.drawLine(13, 9, 13, 17);
        break;
    case TIcon::NextClimb:
        Mountain(p, QColor(0xB8, 0x90, 0xE8));
        p.setPen(QPen(kRed, 2.5));
        p.drawLine(4, 6, 14, 6);
        p.setBrush(kRed);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({{13, 2}, {19, 6}, {13, 10}}));
        break;
    case TIcon::NextSection:
        p.setPen(QPen(kInk, 2));
        p.drawLine(8, 4, 8, 29);
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawPolygon(QPolygonF({{9, 4}, {26, 9}, {9, 15}}));
        break;
    case TIcon::Move:
        p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(16, 4, 16, 28);
        p.drawLine(4, 16, 28, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // The shafts end at 4 and 28, inside the heads, whose bases lie at 7 and 25, so the round
        // line ends do not blunt the tips at 1 and 31.
        p.drawPolygon(QPolygonF({{16, 1}, {20, 7}, {12, 7}}));
        p.drawPolygon(QPolygonF({{16, 31}, {20, 25}, {12, 25}}));
        p.drawPolygon(QPolygonF({{1, 16}, {7, 12}, {7, 20}}));
        p.drawPolygon(QPolygonF({{31, 16}, {25, 12}, {25, 20}}));
        break;
    case TIcon::Undo: {
        p.setPen(QPen(kBlue, 3.5, Qt::SolidLine, Qt::RoundCap));
        // drawPath fills with the current brush even when the path is open; without NoBrush a
        // brush set earlier would fill the bow of the curve.
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        path.moveTo(9, 12);
        path.cubicTo(22, 8, 30, 18, 20, 27);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawPolygon(QPolygonF({{3, 12}, {12, 5}, {12, 19}}));
        break;
    }
    case TIcon::Categories:
        Mountain(p, QColor(0x9E, 0xC9, 0x7A));
        p.setPen(kRed);
        // The size is in points, so unlike the shapes the text follows the resolution of the paint
        // device: at 96 dpi 9 points are 12 pixels, the height of the rectangle below.
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9, QFont::Bold));
        p.drawText(QRectF(14, 0, 18, 12), Qt::AlignCenter, QStringLiteral("HC"));
        break;
    case TIcon::Mirror:
        p.setPen(QPen(kInk, 1.5, Qt::DashLine));
        p.drawLine(16, 2, 16, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(kPurple);
        p.drawPolygon(QPolygonF({{2, 27}, {14, 9}, {14, 27}}));
        p.setBrush(QColor(0xC0, 0x9A, 0xF0));
        // The mirror image of the triangle above at the dashed axis x = 16: 2 becomes 30 and 14
        // becomes 18.
        p.drawPolygon(QPolygonF({{30, 27}, {18, 9}, {18, 27}}));
        break;
    case TIcon::Marker:
        p.setPen(QPen(QColor(0x80, 0x80, 0x00), 1.5));
        p.setBrush(QColor(0xFF, 0xFF, 0x80));
        p.drawRect(QRectF(5, 5, 22, 13));
        p.drawLine(10, 18, 10, 28);
        break;
    case TIcon::Slope:
        p.setPen(QPen(QColor(0x80, 0x40, 0x00), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(4, 26, 28, 8);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 10, QFont::Bold));
        p.drawText(QRectF(2, 2, 16, 14), Qt::AlignCenter, QStringLiteral("%"));
        break;
    case TIcon::HeartRate: {
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        QPainterPath h;
        // The outline runs from the bottom tip up the left side, through the notch at (16, 10) and
        // down the right side back to the tip, so it is closed for the fill.
        h.moveTo(16, 28);
        h.cubicTo(2, 18, 2, 6, 10, 6);
        h.cubicTo(13, 6, 15, 8, 16, 10);
        h.cubicTo(17, 8, 19, 6, 22, 6);
        h.cubicTo(30, 6, 30, 18, 16, 28);
        p.drawPath(h);
        break;
    }
    case TIcon::Power:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0xA0, 0x00));
        p.drawPolygon(QPolygonF({{18, 2}, {6, 18}, {15, 18}, {12, 30}, {26, 12}, {17, 12}}));
        break;
    case TIcon::Fitness:
        p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{3, 24}, {10, 16}, {15, 20}, {22, 9}, {29, 13}}));
        break;
    case TIcon::Options:
        p.setPen(QPen(kInk, 5));
        // Each bar passes through the centre and gives two teeth, so four bars at 0, 45, 90 and
        // 135 degrees make eight. save and restore keep the rotations from adding up and bring the
        // origin back to the corner for the circles that follow.
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(16, 16);
            p.rotate(45 * i);
            p.drawLine(0, -12, 0, 12);
            p.restore();
        }
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(0xDD, 0xDD, 0xDD));
        p.drawEllipse(QPointF(16, 16), 8, 8);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 16), 3, 3);
        break;
    case TIcon::Info:
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("DejaVu Serif"), 15, QFont::Bold));
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("i"));
        break;
    case TIcon::Race:
        p.setPen(QPen(kInk, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 22), 6, 6);
        p.drawEllipse(QPointF(24, 22), 6, 6);
        p.drawPolyline(QPolygonF({{8, 22}, {14, 12}, {22, 12}, {24, 22}}));
        p.drawLine(14, 12, 17, 22);
        p.drawLine(12, 8, 17, 8);
        break;
    case TIcon::Calculator:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(0xEE, 0xEE, 0xEE));
        p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
        p.setBrush(QColor(0xCC, 0xE8, 0xCC));
        p.drawRect(QRectF(9, 6, 14, 6));
        // Nine keys: columns at x = 9, 14 and 19, rows at y = 15, 19.5 and 24. The last one ends
        // at (22, 26.5), inside the case.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(9 + c * 5, 15 + r * 4.5, 3, 2.5));
        break;
    case TIcon::Exit:
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(0xEE, 0xEE, 0xEE));
        p.drawRect(QRectF(5, 4, 14, 24));
        // Painted last, as the arrow starts at x = 6 inside the door and leaves it at 19.
        Arrow(p, true, kRed);
        break;
    }
}

}  // namespace

// Paints anew on each call and keeps no cache. QPixmap needs a running QGuiApplication, so no icon
// can be made before that exists.
QIcon ToolIcon(TIcon Kind)
{
    QPixmap pm(kSize, kSize);
    // A new pixmap holds undefined pixels; the fill also gives it the alpha channel for the
    // transparent background.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, Kind);
    // The painter must let go of the pixmap before QIcon takes it over; otherwise it would stay
    // active until the function returns.
    p.end();
    return QIcon(pm);
}

}  // namespace shell
