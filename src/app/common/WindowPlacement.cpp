/*
 * Computes window corners from plain rectangles; the dialog's wanted place goes through the same
 * correction as other windows.
 */
#include "app/common/WindowPlacement.h"

#include <algorithm>

QPoint KeepOnScreen(QPoint TopLeft, QSize Size, const QRect& Screen, int Margin) {
    int left = std::max(TopLeft.x(), Screen.left());
    int top = std::max(TopLeft.y(), Screen.top());
    const int right = Screen.left() + Screen.width();  // first pixel beyond the screen
    const int bottom = Screen.top() + Screen.height();
    // A window ending exactly at the edge stays; Margin counts only once it has to move.
    if (left + Size.width() > right) left = right - Size.width() - Margin;
    if (top + Size.height() > bottom) top = bottom - Size.height() - Margin;
    return {left, top};
}

QPoint OptionsDialogPosition(const QRect& Client, QSize Dialog, const QRect& Screen) {
    // Client left 100, width 800 and dialog width 300 give x = 350.
    const QPoint wanted(Client.left() + (Client.width() - Dialog.width()) / 2, Client.top() + 50);
    return KeepOnScreen(wanted, Dialog, Screen, 0);
}
