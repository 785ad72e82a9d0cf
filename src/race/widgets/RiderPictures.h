#pragma once
// The race mode's pictures, drawn by code: a cyclist in each rider's colour
// (the images that move on the profile chart and stand in the rank panels
// and data frames), the background of the ranking area (a road to the
// finish line) and the images of the race commands.
#include <QColor>
#include <QIcon>
#include <QPixmap>

class QPainter;

// Ref black, Add1 orange, Add2 blue.
QColor RiderColour(int Slot);

// A cyclist facing right whose wheels stand on the bottom row, centred.
QPixmap RiderPicture(int Slot);
// The same picture in light grey (a frame while the race runs).
QPixmap GreyedPicture(const QPixmap& Picture);

// The ranking area's background in Area.
void PaintRaceBackground(QPainter& Painter, const QRect& Area);

enum class TRaceCommandImage { Rewind, Start, Pause, StartPause, Stop };
QIcon RaceCommandIcon(TRaceCommandImage Kind);
