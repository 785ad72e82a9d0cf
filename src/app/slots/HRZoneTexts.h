#pragma once
// The texts of the heart-rate zone window: the rider's picture over each pie
// (markup text, one call per colour), the legend and the hints.
#include <QColor>
#include <QString>
#include <vector>

#include "app/charts/SeriesBuilders.h"
#include "app/settings/Options.h"
#include "data/ConvConstTypes.h"
#include "markup/MarkupTypes.h"

// One call of the picture: Text starts a new line and is drawn in Colour
// (invalid: the window text colour) and Style.
struct TZoneInfoText {
    QString Text;
    QColor Colour;
    TFontStyles Style = 0;
    bool operator==(const TZoneInfoText&) const = default;
};

// The formulas of the selector, by index.
inline const QString CalcTypeKarvonen = QStringLiteral("Karvonenformel");
inline const QString CalcTypeAge = QStringLiteral("Altersformel");

// A colour as the markup codes write it: 8 hexadecimal digits 00BBGGRR.
QString MarkupColourCode(const QColor& Colour);

// The reference picture: name, the basis of the zones and the five limits.
std::vector<TZoneInfoText> RefZoneInfo(const TBikerInfo& Biker, const TRiderOptions& Rider, uint8_t CalcType,
                                       const THRZones& Zones, TDateTime Now);
// A comparison picture: name with the basis, the limits in two columns.
std::vector<TZoneInfoText> AddZoneInfo(const TBikerInfo& Biker, const TRiderOptions& Rider, uint8_t CalcType,
                                       const THRZones& Zones, TDateTime Now);

// Hints of the selector and its label, and of the legend.
inline const QString CalcTypeHint = QStringLiteral("verwendete Formel zur Berechnung der Pulsbereiche");
inline const QString LegendHint = QStringLiteral("Abkürzungen der Pulszonen");
QString CalcTypeHintMarkup();
QString LegendHintMarkup();
