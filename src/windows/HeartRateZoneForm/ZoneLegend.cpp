/*
 * Paints one row per zone, with a colour swatch, the name in bold and the meaning, straight from
 * the zone table. Nothing is stored in the widget; a press anywhere on it is reported through
 * Clicked.
 */
#include "windows/HeartRateZoneForm/ZoneLegend.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/slots/HRZoneDistribution.h"
#include "app/slots/HRZoneTexts.h"
#include "markup/MarkupFonts.h"

namespace {

constexpr int kLineHeight = 15, kSwatch = 10, kNameX = 18, kMeaningX = 52;

QFont LegendFont(TFontStyles Style) { return MarkupQFont({QStringLiteral("Tahoma"), 8, Qt::black, Style}); }

}  // namespace

TZoneLegend::TZoneLegend(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("reInfo"));
    setToolTip(LegendHint);
}

// The 6 extra pixels are the margins of 3 above and below the rows that paintEvent leaves.
QSize TZoneLegend::sizeHint() const { return {260, HRZoneCount * kLineHeight + 6}; }

void TZoneLegend::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Mid));
    // With a one-pixel pen drawRect reaches one pixel past the rectangle's width and height, so
    // both are reduced to keep the border visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int z = 0; z < HRZoneCount; ++z) {
        const THRZoneKind& kind = HRZoneKinds()[static_cast<size_t>(z)];
        const int top = 3 + z * kLineHeight;
        // Centred with whole numbers: (15 - 10) / 2 is 2, so the second row, starting at 18, has
        // its swatch at 20.
        p.fillRect(QRect(5, top + (kLineHeight - kSwatch) / 2, kSwatch, kSwatch), kind.Slice);
        // The legend line is "name:" and the meaning after blanks; the
        // meaning starts at one column whatever the font.
        const qsizetype colon = kind.Legend.indexOf(QLatin1Char(':'));
        p.setPen(palette().color(QPalette::Text));
        p.setFont(LegendFont(fsBold));
        const QRect line(0, top, width(), kLineHeight);
        p.drawText(line.adjusted(kNameX, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, kind.Legend.left(colon + 1));
        p.setFont(LegendFont(0));
        p.drawText(line.adjusted(kMeaningX, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   kind.Legend.mid(colon + 1).trimmed());
    }
}

void TZoneLegend::mousePressEvent(QMouseEvent* Event) {
    emit Clicked();
    QWidget::mousePressEvent(Event);
}
