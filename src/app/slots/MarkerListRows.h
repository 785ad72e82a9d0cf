#pragma once
// Rows of the marker list on the summary page: the start, one row per
// marker of the reference tour and the finish. Each row is a markup text
// whose "~T", "~D" and "~A" codes put the ride time, the distance and the
// altitude into the columns of the list's header.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>

#include "data/ConvConstTypes.h"

struct TMarkerListSection {
    QString Caption;
    int Width = 0;  // pixels
};
inline const std::array<TMarkerListSection, 5> MarkerListSections{{
    {QStringLiteral("Streckenverlauf mit Markierung"), 250},
    {QStringLiteral("Fahrzeit"), 75},
    {QStringLiteral("Strecke [km]"), 75},
    {QStringLiteral("Höhe [m]"), 55},
    {QString(), 50},
}};
constexpr int MarkerListRowHeight = 15;

// Start row, marker rows in sample order, finish row.
QStringList MarkerListRows(const THacBase& HacBase, const TTourInfo& TourInfo, const QLocale& Locale = QLocale());
