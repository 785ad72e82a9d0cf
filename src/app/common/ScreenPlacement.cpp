/*
 * Corrects the top and left edges first, then tests the bottom and right from the corrected
 * values.
 */
#include "app/common/ScreenPlacement.h"

namespace {
constexpr int EdgeGap = 5;
}

QPoint KeepOnScreen(const QRect& window, const QRect& screen) {
    int top = window.top() < screen.top() ? screen.top() : window.top();
    int left = window.left() < screen.left() ? screen.left() : window.left();
    // Top plus height is the first row beyond the screen; QRect::bottom() would be one less.
    const int screenBottom = screen.top() + screen.height();
    const int screenRight = screen.left() + screen.width();
    if (top + window.height() > screenBottom) top = screenBottom - window.height() - EdgeGap;
    if (left + window.width() > screenRight) left = screenRight - window.width() - EdgeGap;
    return {left, top};
}
