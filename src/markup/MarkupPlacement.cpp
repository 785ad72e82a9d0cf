/*
 * Works out window rectangles by plain arithmetic, with right and bottom edges taken as position
 * plus size.
 */
#include "markup/MarkupPlacement.h"

#include <algorithm>

QRect PanelPlacement(QPoint Wanted, QSize Panel, QSize Parent, QPoint ParentOnScreen, const QRect& Screen) {
    int x = std::max(0, Wanted.x());
    int y = std::max(0, Wanted.y());
    const int w = Panel.width();
    const int h = Panel.height();
    // In a parent 300 high, a panel 50 high wanted at 280 would end at 330, so it moves to 215.
    if (y + h > Parent.height()) y = y - h - 15;
    if (x + w > Parent.width()) x = x - w - 15;
    const int screenBottom = Screen.y() + Screen.height();
    const int screenRight = Screen.x() + Screen.width();
    if (const int excess = ParentOnScreen.y() + y + h + 40 - screenBottom; excess > 0) y -= excess + 5;
    if (const int excess = ParentOnScreen.x() + x + w - screenRight; excess > 0) x -= excess + 5;
    return QRect(x, y, w, h);
}

QRect HintPlacement(const QRect& Hint, const QRect& Screen) {
    QRect r = Hint;
    const int screenRight = Screen.x() + Screen.width();
    const int screenBottom = Screen.y() + Screen.height();
    if (r.x() + r.width() > screenRight) r.moveLeft(screenRight - r.width());
    if (r.y() + r.height() > screenBottom) r.moveTop(screenBottom - r.height());
    // Comes last, so a hint larger than the screen keeps its top-left corner visible.
    if (r.x() < Screen.x()) r.moveLeft(Screen.x());
    if (r.y() < Screen.y()) r.moveTop(Screen.y());
    return r;
}
