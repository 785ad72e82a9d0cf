#include "markup/QtTextMetrics.h"

#include "markup/MarkupFonts.h"

const QFontMetrics& TQtTextMetrics::MetricsFor(const TMarkupFont& Font) const {
    for (const TCached& c : cache_)
        if (c.Size == Font.Size && c.Style == Font.Style && c.Name == Font.Name) return c.Metrics;
    // Colour does not change the metrics, so the cache stays small; a text
    // that runs through very many fonts starts it again.
    if (cache_.size() >= 32) cache_.clear();
    cache_.push_back(TCached{Font.Name, Font.Size, Font.Style, QFontMetrics(MarkupQFont(Font), device_)});
    return cache_.back().Metrics;
}

int TQtTextMetrics::TextWidth(const TMarkupFont& Font, const QString& Text) const {
    if (Text.isEmpty()) return 0;
    return MetricsFor(Font).horizontalAdvance(Text);
}

int TQtTextMetrics::TextHeight(const TMarkupFont& Font) const {
    return MetricsFor(Font).height();
}

bool TQtTextMetrics::CanSelectFont(const QString& Name) const {
    return IsFontInstalled(Name);
}
