#pragma once
// Text measuring with the installed fonts (QFontMetrics). Measures for the
// given paint device, or for the screen when none is given, so the widths
// match what a painter on that device draws.
#include "markup/TextMetrics.h"

#include <QFont>
#include <QFontMetrics>

#include <vector>

class QPaintDevice;

class TQtTextMetrics : public ITextMetrics {
public:
    explicit TQtTextMetrics(const QPaintDevice* Device = nullptr) : device_(Device) {}

    int TextWidth(const TMarkupFont& Font, const QString& Text) const override;
    int TextHeight(const TMarkupFont& Font) const override;
    bool CanSelectFont(const QString& Name) const override;

private:
    const QFontMetrics& MetricsFor(const TMarkupFont& Font) const;

    const QPaintDevice* device_;
    // A text uses a handful of fonts over and over; building their metrics
    // costs more than the measuring.
    struct TCached {
        QString Name;
        int Size;
        TFontStyles Style;
        QFontMetrics Metrics;
    };
    mutable std::vector<TCached> cache_;
};
