#pragma once
// The extended help hints of the main window as markup texts (drawn by the
// hint window). Most are constant; the rider hints take the rider's data,
// the marker list names the chart page, and the category bar describes the
// climb under the pointer. Values are inserted as the hints show them:
// dates in the short date form, kilometres with two decimals, height metres
// with none, slopes with one.
#include <QLocale>
#include <QPointF>
#include <QString>

#include "app/settings/Options.h"
#include "app/charts/Climbs.h"
#include "data/ConvConstTypes.h"

// Tool buttons.
QString AnimationHintText();      // "Animation..."
QString MoveModeHintText();       // "Verschieben"
QString UnzoomHintText();         // "Total"
QString FindNextSlopeHintText();  // "->Anstieg": the climb definition
QString CategoriesHintText();     // "Bergkateg.": the category rules

// The chart tool bar: the cross-hair.
QString ChartToolBarHintText();
// The effectiveness chart.
QString FitnessChartHintText();
// The marker list; ChartPageCaption names the page where the charts zoom
// to a marked block.
QString MarkerListHintText(const QString& ChartPageCaption);
// The logo: the program's name, what it is for and its version (none when
// empty).
QString LogoHintText(const QString& Version);

// The total weight of the reference rider, with the note on the weight the
// power-to-weight window uses, and of a comparison rider.
QString RefWeightHintText(int BikerWeight, int MaterialWeight);
QString AddWeightHintText(int BikerWeight, int MaterialWeight);
// "Zusatzangaben über " + the name label's text: birth date, weights,
// material and club from the tour's rider record, the pulses from the
// rider's options.
QString RiderHintText(const QString& Name, const TBikerInfo& Biker, const TRiderOptions& Options);

// The category bar over the profile: what its labels mean; while a climb
// shows its detail band, what the band's parts mean; and the climb under
// the pointer (none when its category is ccNone) with its highest point Top
// (km, m).
QString CategoryBarHintText(bool DetailBandShown, const THoveredClimb& Climb, QPointF Top,
                            const QLocale& Locale = QLocale());
// The highest point of a climb on the profile series it was found on: the
// first of its highest points; its end when its indexes lie off the series.
QPointF ClimbTop(const TChartSeries& Profile, const TClimb& Climb);
