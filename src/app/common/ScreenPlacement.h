#pragma once
// Where a tool window goes on the screen.
#include <QPoint>
#include <QRect>

// The top-left corner of Window moved so that the window lies on Screen: a
// corner above or left of the screen goes to its edge, a window reaching
// beyond the bottom or right edge ends 5 pixels before it.
QPoint KeepOnScreen(const QRect& Window, const QRect& Screen);
