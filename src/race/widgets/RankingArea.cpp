/*
 * Paints the race's current order as panels on a road, with the time gaps between them. A new
 * ranking, new names or a new size lead to Relayout, which measures one panel per rank and lets
 * LayoutRankPanels place them; paintEvent then draws from the stored layout and ranking. Measuring
 * and painting use the same fonts, row heights and picture scaling, so a change to one has to be
 * made in the other. Until a ranking is shown, only the background appears.
 */
#include "race/widgets/RankingArea.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "race/widgets/RiderPictures.h"

namespace {

constexpr int kMaxPanelWidth = 130, kMaxPanelHeight = 60;
constexpr int kPad = 4, kNumberWidth = 14;
const QColor kRankColours[3] = {QColor(0xD4, 0xA0, 0x17), QColor(0x9A, 0xA4, 0xAE), QColor(0xB0, 0x6A, 0x2E)};

QFont NameFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(7.5);
    f.setBold(true);
    return f;
}
QFont GapFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(7);
    return f;
}
// Rows of a panel with N riders share its height.
int RowHeight(int N) { return std::min(30, (kMaxPanelHeight - 2 * kPad) / std::max(N, 1)); }

}  // namespace

TRankingArea::TRankingArea(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("pnRanking"));
    for (int slot = 0; slot < 3; ++slot) pictures_[static_cast<size_t>(slot)] = RiderPicture(slot);
}

void TRankingArea::SetRiders(const std::array<QString, 3>& ShortNames) {
    names_ = ShortNames;
    Relayout();
}

// The names and pictures stay, so the next ShowRanking needs no new SetRiders.
void TRankingArea::Clear() {
    shown_ = false;
    ranking_ = TRanking{};
    layout_ = TRankLayout{};
    update();
}

void TRankingArea::ShowRanking(const TRanking& Ranking) {
    shown_ = true;
    ranking_ = Ranking;
    Relayout();
}

// The layout is computed from the widget's size, so the old places no longer hold after a resize.
void TRankingArea::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    Relayout();
}

// Riders with equal rank all come back and so share one panel; a rank nobody holds gives an empty
// list.
std::vector<int> TRankingArea::RidersOf(int Rank) const {
    std::vector<int> riders;
    for (int slot = 0; slot < 3; ++slot)
        if (ranking_.Rank[static_cast<size_t>(slot)] == Rank) riders.push_back(slot);
    return riders;
}

QSize TRankingArea::PanelSize(int Rank) const {
    const std::vector<int> riders = RidersOf(Rank);
    // One rider gets a row of 30 px (52 cut to 30), two get 26 each, three get 17. An empty rank
    // counts as one, which avoids a division by zero.
    const int row = RowHeight(static_cast<int>(riders.size()));
    const QFontMetrics fm(NameFont());
    int width = 0;
    for (int slot : riders) {
        // The 34 by 30 picture in a 30 px row is scaled to a height of 28 and so a width of 31.
        const QSize pic = pictures_[static_cast<size_t>(slot)].size().scaled(QSize(60, row - 2), Qt::KeepAspectRatio);
        width = std::max(width, pic.width() + kPad + fm.horizontalAdvance(names_[static_cast<size_t>(slot)]));
    }
    // The width is capped at 130, so a long name may not fit; paintEvent shortens it with an
    // ellipsis.
    return {std::min(kMaxPanelWidth, 2 * kPad + kNumberWidth + width + kPad),
            std::min(kMaxPanelHeight, 2 * kPad + row * static_cast<int>(riders.size()))};
}

void TRankingArea::Relayout() {
    if (shown_) {
        std::array<QSize, 3> sizes;
        // Sizes are measured for all three ranks, held or not; an empty one comes out as 26 by 8.
        for (int rank = 0; rank < 3; ++rank) sizes[static_cast<size_t>(rank)] = PanelSize(rank);
        layout_ = LayoutRankPanels(ranking_, size(), sizes);
    }
    update();
}

void TRankingArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintRaceBackground(p, rect());
    if (!shown_) return;
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(NameFont());
    for (int rank = 0; rank < layout_.Count; ++rank) {
        const QRect panel = layout_.Panels[static_cast<size_t>(rank)];
        p.setPen(QPen(kRankColours[rank], 2));
        p.setBrush(QColor(255, 255, 255, 225));
        // The inset of one pixel keeps the 2 px pen inside the panel's rectangle.
        p.drawRoundedRect(QRectF(panel).adjusted(1, 1, -1, -1), 5, 5);
        p.setFont(NameFont());
        p.setPen(kRankColours[rank].darker(130));
        p.drawText(QRect(panel.left() + kPad, panel.top() + kPad, kNumberWidth, fm.height()), Qt::AlignLeft,
                   QStringLiteral("%1.").arg(rank + 1));
        const std::vector<int> riders = RidersOf(rank);
        const int row = RowHeight(static_cast<int>(riders.size()));
        int y = panel.top() + kPad;
        for (int slot : riders) {
            const QPixmap pic = pictures_[static_cast<size_t>(slot)].scaled(QSize(60, row - 2), Qt::KeepAspectRatio,
                                                                             Qt::SmoothTransformation);
            const int x = panel.left() + kPad + kNumberWidth;
            p.drawPixmap(x, y + (row - pic.height()) / 2, pic);
            p.setPen(RiderColour(slot));
            // The name gets what the picture leaves of the panel's width, up to the right padding.
            const QRect text(x + pic.width() + kPad, y, panel.right() - kPad - (x + pic.width() + kPad), row);
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(names_[static_cast<size_t>(slot)],
                                                                              Qt::ElideRight, text.width()));
            y += row;
        }
    }
    // The time between two neighbours, with an arrow towards the one ahead.
    p.setFont(GapFont());
    const QFontMetrics gm(GapFont());
    // Rank i stands to the right of rank i + 1, and Gap[i] is the time between these two. A single
    // panel draws no gap.
    for (int i = 0; i + 1 < layout_.Count; ++i) {
        const QRect ahead = layout_.Panels[static_cast<size_t>(i)];
        const QRect behind = layout_.Panels[static_cast<size_t>(i + 1)];
        const int centre = (behind.right() + ahead.left()) / 2;
        const int mid = height() / 2;
        const QString text = RaceTimeText(ranking_.Gap[static_cast<size_t>(i)]);
        // The text box ends just above the middle line, and the arrow runs 5 px below it, so the
        // two don't overlap.
        const QRect box(centre - gm.horizontalAdvance(text) / 2 - 2, mid - gm.height() - 1,
                        gm.horizontalAdvance(text) + 4, gm.height());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRoundedRect(box, 3, 3);
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(box, Qt::AlignCenter, text);
        // Half the arrow's length follows the free space but stays within 4 to 18: 30 px between
        // panels give 13, 60 px give 18, and 8 px give 4.
        const int half = std::min(18, std::max(4, (ahead.left() - behind.right()) / 2 - 2));
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5));
        p.drawLine(centre - half, mid + 5, centre + half, mid + 5);
        p.setBrush(QColor(0x20, 0x20, 0x20));
        p.drawPolygon(QPolygonF({QPointF(centre + half + 1, mid + 5), QPointF(centre + half - 4, mid + 2),
                                 QPointF(centre + half - 4, mid + 8)}));
    }
}
