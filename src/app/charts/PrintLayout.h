#pragma once
// The printed profile: the footer lines with the figures of the visible
// range, the print resolution the slider gives, and the drawing area the
// chart is laid out on before it is scaled onto the page.
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The texts the reference row of the range statistics shows, units included.
struct TPrintFigures {
    QString Distance;     // D, pnDistZ
    QString RideTime;     // T, pnRideTimeZ
    QString AveSpeed;     // V, pnAveSpeedZ
    QString Uphill;       // U, pnUphillZ
    QString ClimbRate;    // R, pnAveVUphillZ
    QString AveSlope;     // G, pnAveSlopeZ
};

// "Höhenprofil drucken : " items.
constexpr int PrintNeutral = 0;       // "nur neutrale Tourdaten"
constexpr int PrintPersonal = 1;      // "zusätzlich persönliche Daten"

// Mode 0: distance and climbing in one line; mode 1: two lines with ride
// time, speed, climbing rate and slope; any other mode: none.
QStringList PrintFooterLines(int Mode, const TPrintFigures& Figures);

// The print resolution of a slider position 0..100: -1 .. -101.
int PrintDetailValue(int SliderPosition);

// The area the chart is laid out on: the chart's width on screen less the
// print resolution percent of itself (-51 gives 151 %), and the page's
// proportions, so that the area fills the page when scaled evenly and no
// text is stretched.
QSizeF PrintLogicalSize(QSize Chart, int PrintResolution, QSizeF Page);
