/*
 * Paints list rows whose texts carry markup codes. For each row the delegate picks a shade, fills
 * the rectangle, hands the list's font and text colour to LayOutListRow as defaults, and paints
 * the resulting line at the rectangle's corner. The layout is computed anew on each paint.
 */
#include "markup/widgets/MarkupListDelegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include "markup/MarkupPainter.h"
#include "markup/MarkupRenderer.h"

QColor ShadedListColour(const QColor& c, int amount) {
    // A channel stops at 0 because QColor accepts no negative values: with amount 30, 200 becomes
    // 170 and 20 becomes 0.
    const auto channel = [amount](int v) { return v <= amount ? 0 : v - amount; };
    return QColor(channel(c.red()), channel(c.green()), channel(c.blue()));
}

TMarkupListDelegate::TMarkupListDelegate(QAbstractItemView* list, const TMarkupDialect& dialect,
                                         const TListRowLook& look)
    : QStyledItemDelegate(list), list_(list), dialect_(dialect), look_(look) {}

QSize TMarkupListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    return look_.RowHeight > 0 ? QSize(size.width(), look_.RowHeight) : size;
}

void TMarkupListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    QColor background = look_.Background;
    if (index.row() % 2 == 0) background = ShadedListColour(background, look_.EvenRowShade);
    // The two shades add up: with a background channel of 200, EvenRowShade 10 and SelectedShade
    // 30, a selected even row gets 160 and a selected odd row 170.
    if (selected) background = ShadedListColour(background, look_.SelectedShade);
    painter->save();
    painter->fillRect(option.rect, background);
    // Every row starts in the list's font; the text goes on the row's shade,
    // so the runs have no background of their own.
    const QFont& font = list_->font();
    TMarkupDefaults defaults;
    const QColor text = selected && look_.SelectedText.isValid() ? look_.SelectedText
                                                                  : list_->palette().color(QPalette::Text);
    defaults.Font = TMarkupFont{font.family(), font.pointSize(), text, 0};
    defaults.Background = QColor();
    // ColumnRight is optional; without it the three edges are 0.
    const std::array<int, 3> columns = ColumnRight ? ColumnRight(option.rect) : std::array<int, 3>{};
    const TMarkupLine row =
        LayOutListRow(dialect_, metrics_, defaults, option.rect.width(), columns, index.data().toString());
    PaintMarkupLine(*painter, row, option.rect.topLeft());
    painter->restore();
}
