#pragma once
// Where the markup windows go. Pure functions, so the rules are tested
// without windows.
#include <QRect>

// The panel's rectangle (relative to its parent) for a wanted position:
// negative coordinates become 0; a panel that would leave the parent at the
// bottom or right flips above or left of the position (15 px gap); a panel
// that would come within 40 px of the screen's bottom edge, or leave the
// screen at the right, moves back by the excess and 5 px more.
// ParentOnScreen is the parent's top-left corner in screen coordinates.
QRect PanelPlacement(QPoint Wanted, QSize Panel, QSize Parent, QPoint ParentOnScreen, const QRect& Screen);

// A hint rectangle moved so that it lies on the screen: back from the right
// and bottom edges first, then never beyond the left and top edges.
QRect HintPlacement(const QRect& Hint, const QRect& Screen);
