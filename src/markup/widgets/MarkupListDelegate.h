#pragma once
// Owner-drawn rows of a list whose texts carry the "~" codes of a list
// dialect (the marker list, the tour data list): the list colour, darker on
// rows with an even index and on selected rows, and the row laid out by the
// dialect from the list's font, 2 pixels from its left edge.
#include <QColor>
#include <QStyledItemDelegate>
#include <array>
#include <functional>

#include "markup/MarkupDialect.h"
#include "markup/QtTextMetrics.h"

// Each of red, green and blue lowered by Amount, not below 0.
QColor ShadedListColour(const QColor& Colour, int Amount);

struct TListRowLook {
    QColor Background;
    int EvenRowShade = 0;
    int SelectedShade = 0;
    QColor SelectedText;  // invalid: the list's text colour
    int RowHeight = 0;    // 0: the style's
};

class TMarkupListDelegate : public QStyledItemDelegate {
public:
    TMarkupListDelegate(QAbstractItemView* List, const TMarkupDialect& Dialect, const TListRowLook& Look);

    const TListRowLook& Look() const { return look_; }
    void SetBackground(const QColor& Colour) { look_.Background = Colour; }
    // Right edges of the header's columns 1 to 3 relative to the row
    // rectangle, for dialects that align to them.
    std::function<std::array<int, 3>(const QRect& Row)> ColumnRight;

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

private:
    QAbstractItemView* list_;
    const TMarkupDialect& dialect_;
    TListRowLook look_;
    TQtTextMetrics metrics_;  // lists are drawn on the screen
};
