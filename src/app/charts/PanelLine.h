#pragma once
// One line of the chart's markup windows (crosshair and additional
// information): the text with its colour and style. An invalid colour is
// the window text colour.
#include <QColor>
#include <QString>

#include "markup/MarkupTypes.h"

struct TPanelLine {
    QString Text;
    QColor Colour;
    TFontStyles Style = 0;
    bool operator==(const TPanelLine&) const = default;
};
