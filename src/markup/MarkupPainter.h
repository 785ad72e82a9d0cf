#pragma once
// Executes laid-out markup lines on a QPainter: each run's background cell,
// then its text with the top of the cell at the run's y.
#include "markup/MarkupTypes.h"

#include <QPoint>

class QPainter;

// Offset moves every run (a list row's rectangle, a frame's inner edge).
// A run with an invalid background leaves what is underneath.
void PaintMarkup(QPainter& Painter, const std::vector<TMarkupLine>& Lines, QPoint Offset = {});
void PaintMarkupLine(QPainter& Painter, const TMarkupLine& Line, QPoint Offset = {});
