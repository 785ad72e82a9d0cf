#pragma once
// The extreme-value markers of a tour on the profile chart: where it reaches
// its highest heart rate, power, slope, altitude, speed, cadence and
// temperature and its lowest temperature. No widgets.
#include <QLocale>

#include "app/charts/ChartSeries.h"
#include "data/ConvConstTypes.h"

// Which extremes are marked ("MINMAX" of the options).
struct TExtremeChoice {
    bool HR = true, Power = true, Slope = true, Height = true, Speed = true, Cadence = true, MaxTemp = true,
         MinTemp = true;
};

// Appends the markers of Slot to its marker series (the caller clears it
// first). Hac: the slot's samples, whose data set i belongs to point i of
// its profile, slope, heart-rate and power series in Set. Every stretch of
// consecutive candidates at an extreme gives one marker at its first point;
// each sits on the slot's profile curve as it is drawn (a moved curve
// included). The series is kept in km order.
void FillExtremeMarkers(TChartSet& Set, int Slot, const THacBase& Hac, const TExtremeChoice& Choice,
                        const QLocale& Locale = QLocale());
