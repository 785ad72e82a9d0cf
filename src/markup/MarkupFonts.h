#pragma once
// The one place where the font names of the program's texts ("Tahoma",
// "Arial", "MS Sans Serif") become installed families.
#include "markup/MarkupTypes.h"

#include <QFont>

// The installed family that draws Name: the stand-in for the Windows fonts,
// Name itself otherwise.
QString MarkupFontFamily(const QString& Name);

// Name (after the stand-in mapping) is an installed family.
bool IsFontInstalled(const QString& Name);

// The QFont that draws Font.
QFont MarkupQFont(const TMarkupFont& Font);
