#pragma once
// Shared pieces of the markup tests: one QApplication, a fake text metric
// whose widths are worked out by hand, and a one-line description of a run.
#include <QApplication>
#include <QLocale>
#include <QSet>

#include <string>
#include <vector>

#include "markup/MarkupRenderer.h"

namespace markuptest {

inline void EnsureApp() {
    static int argc = 1;
    static char name[] = "test_markup";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    new QApplication(argc, argv);
}

// Every character is Size pixels wide, one more when bold; a line is twice
// the size high. Only "Tahoma" and "Arial" exist.
class TFakeMetrics : public ITextMetrics {
public:
    int TextWidth(const TMarkupFont& Font, const QString& Text) const override {
        return static_cast<int>(Text.size()) * (Font.Size + ((Font.Style & fsBold) ? 1 : 0));
    }
    int TextHeight(const TMarkupFont& Font) const override { return 2 * Font.Size; }
    bool CanSelectFont(const QString& Name) const override {
        return Name == QLatin1String("Tahoma") || Name == QLatin1String("Arial");
    }
};

// Tahoma 10, black on white.
inline TMarkupDefaults TestDefaults() {
    TMarkupDefaults d;
    d.Font = TMarkupFont{QStringLiteral("Tahoma"), 10, QColor(0, 0, 0), 0};
    d.Background = QColor(255, 255, 255);
    return d;
}

inline std::string StyleText(TFontStyles s) {
    std::string t;
    if (s & fsBold) t += 'B';
    if (s & fsItalic) t += 'I';
    if (s & fsUnderline) t += 'U';
    if (s & fsStrikeOut) t += 'S';
    return t.empty() ? "-" : t;
}

// "Tahoma 10 B #ff0000/#ffffff": name, size, style, colour/background.
inline std::string Describe(const TMarkupFont& f, const QColor& background) {
    return f.Name.toStdString() + " " + std::to_string(f.Size) + " " + StyleText(f.Style) + " " +
           f.Color.name().toStdString() + "/" + background.name().toStdString();
}

// "2 'abc' Tahoma 10 B #ff0000/#ffffff": x, text, then the font.
inline std::string Describe(const TTextRun& r) {
    return std::to_string(r.X) + " '" + r.Text.toStdString() + "' " + Describe(r.Font, r.Background);
}

inline std::vector<std::string> Describe(const TMarkupLine& line) {
    std::vector<std::string> out;
    for (const TTextRun& r : line.Runs) out.push_back(Describe(r));
    return out;
}

}  // namespace markuptest
