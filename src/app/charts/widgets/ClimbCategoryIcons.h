#pragma once
// The 16 x 16 icons of the mountain categories, drawn in code: a badge with
// a snowy summit in the category's colour and its name ("HC", "1" .. "4").
#include <QPixmap>
#include <cstdint>

// Category code 0 .. 4 (category 1 .. 4, HC); a null pixmap for others.
const QPixmap& ClimbCategoryIcon(uint8_t Category);
