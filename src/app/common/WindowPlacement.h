#pragma once
// Where the program's own small windows go on the screen.
#include <QPoint>
#include <QRect>
#include <QSize>

// A window of Size that wants its top-left corner at TopLeft: a place left
// of or above the screen moves to its edge; a window that would reach past
// the right or bottom edge moves back until it ends Margin pixels before it.
QPoint KeepOnScreen(QPoint TopLeft, QSize Size, const QRect& Screen, int Margin);

// The options dialog: horizontally centred over the main window's client
// area (screen coordinates), 50 pixels below its top, kept on the screen.
QPoint OptionsDialogPosition(const QRect& Client, QSize Dialog, const QRect& Screen);
