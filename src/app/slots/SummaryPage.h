#pragma once
// The page "Allgemeine Tourinformationen" of the reference tour as texts:
// every caption and hint of its value panels, the energy of an 85 kg
// reference rider, the difficulty stars and the limits of the ride-time
// question. The window and rovanta-cli show these texts;
// nothing here touches a widget.
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/charts/Climbs.h"
#include "app/slots/WhatIfLimits.h"
#include "data/ConvConstTypes.h"

// Lowest and highest trusted temperature of a tour.
struct TTemperatureRange {
    bool Valid = false;  // at least one sample with TempValid
    double Min = 1000.0;
    double Max = -273.15;
};
TTemperatureRange TemperatureRange(const THacBase& HacBase);

// Limits and value of the ride-time question (sedTimeChange, minutes).
struct TTimeChangeLimits {
    int Min = -TimeChangeLimit;
    int Max = TimeChangeLimit;
    int Value = 0;
    bool operator==(const TTimeChangeLimits&) const = default;
};
// -59 .. 59, shrunk to the minutes of the ride time when the tour is
// shorter than the asked change (the value keeps its sign).
TTimeChangeLimits TimeChangeLimits(TDateTime NetRideTime, int Value);

struct TSummaryPage {
    int RiderWeight = 0;  // sedWeightRefGuy: rider + material, kg
    QString Title;        // pnTitle, and the profile chart's title
    QString Distance;     // lbDist
    QString RideTime, RideTimeHint;    // lbRideTime
    QString PauseTime, PauseTimeHint;  // lbPauseTime
    QString StartTime, StartTimeHint;  // lbStartTime
    QString StopTime, StopTimeHint;    // lbStopTime
    // The plain figures inside those texts, for the terminal's summary.
    QString StartClock, StopClock, PauseDuration, TotalTime;
    QString AveSpeed;  // pnAveSpeed
    QString Uphill;    // lbUphill
    QString TourDate;  // pnTourDate
    // CED of the same tour ridden by 75 kg + 10 kg; none when the power
    // model refused the samples (the message says why).
    std::optional<double> ReferenceCED;
    QString ReferenceCEDError;
    QString CategoryHint;  // hint of lbCat1, lbCat2 and pnCategory
    QString Energy, EnergyHint;  // lbEnergy on the rider strip
    QString Temperature, TemperatureHint;  // pnTemp
    TTemperatureRange Temperatures;
    QString Notes;  // reNote
    // "Aufzeichnungsintervall: 5 s" for a tour not recorded at 20 s; empty
    // for the usual 20 s.
    QString SampleInterval;
    TTimeChangeLimits TimeChange;
};

// Every text of the page, from the reference slot's records, in the order
// the page is filled.
// TimeChangeValue: the current value of the ride-time question.
TSummaryPage SummaryPageTexts(const THacBase& HacBase, const TTourInfo& TourInfo, const TBikerInfo& BikerInfo,
                              int TimeChangeValue, const QLocale& Locale = QLocale());

// "So", "Mo", ... of the day of Value.
QString WeekdayAbbreviation(TDateTime Value);
// CED of the tour for a rider of 75 kg with 10 kg of material, computed on
// copies; raises the power model's error.
double ReferenceRiderCED(const THacBase& HacBase, const TTourInfo& TourInfo, const TBikerInfo& BikerInfo);

// The difficulty stars, written into lbCat1 and lbCat2.
struct TDifficultyStars {
    int Stars = 0;  // 0 .. 10
    QString Line1 = QStringLiteral("-");
    QString Line2;
    int Top1 = 10, Top2 = 19;  // label tops in the category panel
    bool operator==(const TDifficultyStars&) const = default;
};
// What the two labels show between filling the page and rating the stars.
inline const TDifficultyStars CategoryLabelsReset{0, QStringLiteral("-"), QStringLiteral("-"), 5, 19};

// One star from 5000 kJ, one more per further 2000 kJ, plus the climb
// bonus rounded (halves to even); at most 10. RateClimbs runs the rating of
// the climbs in the profile chart's range and is called only from 5000 kJ on
// (the window keeps the list it builds).
TDifficultyStars DifficultyStars(std::optional<double> ReferenceCED,
                                 const std::function<std::vector<TClimb>()>& RateClimbs);
