#pragma once
// The start window's banner, drawn into a picture: a gradient through six
// colours, a band of "news" along the top and the bottom edge, the program's
// name in the middle and two small lines at the right.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;

namespace shell {

// A horizontal gradient through Colours from Rect's left to its right
// edge, in bands of equal whole widths; the pixels right of the last band
// (the remainder of the division) keep their colour. Fewer than two colours
// raise ERovanta.
void DrawMultiColourGradient(QPainter& Canvas, const QRect& Rect, const std::vector<QColor>& Colours);

// The banner on Image, which holds the banner panel's colour.
void DrawStartBanner(QImage& Image, const QString& Title, const QString& Line1, const QString& Line2);

}  // namespace shell
