#include "markup/MarkupFonts.h"

#include <QFontDatabase>

namespace {
struct TStandIn {
    const char* Windows;
    const char* Installed;
};
// Tahoma is a humanist sans like DejaVu Sans; Liberation Sans has Arial's
// widths, and MS Sans Serif is close to them.
constexpr TStandIn kStandIns[] = {
    {"Tahoma", "DejaVu Sans"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
};
}  // namespace

QString MarkupFontFamily(const QString& Name) {
    const QString trimmed = Name.trimmed();
    for (const TStandIn& s : kStandIns)
        if (trimmed.compare(QLatin1String(s.Windows), Qt::CaseInsensitive) == 0) return QString::fromLatin1(s.Installed);
    return trimmed;
}

bool IsFontInstalled(const QString& Name) {
    const QString family = MarkupFontFamily(Name);
    return !family.isEmpty() && QFontDatabase::hasFamily(family);
}

QFont MarkupQFont(const TMarkupFont& Font) {
    QFont f(MarkupFontFamily(Font.Name));
    f.setPointSize(Font.Size);
    f.setBold(Font.Style & fsBold);
    f.setItalic(Font.Style & fsItalic);
    f.setUnderline(Font.Style & fsUnderline);
    f.setStrikeOut(Font.Style & fsStrikeOut);
    return f;
}
