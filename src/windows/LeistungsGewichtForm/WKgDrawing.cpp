/*
 * Paints the window's name and power rows, race bars, value texts and scale, and works out where
 * they go from one set of constants: GaugeRect places a slot's row, ScaleRect hangs the scale
 * under the lowest row, and WindowHeight adds the bottom gap. PaintMain covers the ground first,
 * then draws the rows on it and calls PaintRacePlace for each row in race mode. PaintUnits and
 * PaintScale draw in their own pictures' coordinates, so only PaintUnits uses GaugeRect's vertical
 * places.
 */
#include "windows/LeistungsGewichtForm/WKgDrawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "markup/MarkupFonts.h"

namespace wkg {

namespace {

const QColor kNameColour(0xDD, 0xEB, 0xFF);
const QColor kGradientLeft(0x01, 0x6F, 0xA9);
const QColor kRaceBar(0xD4, 0xD4, 0xD4);

QFont Tahoma(int Size, TFontStyles Style = 0) { return MarkupQFont({QStringLiteral("Tahoma"), Size, Qt::black, Style}); }

// The race mode's picture over a gauge's place: the gauge's own progress,
// the current value as a grey bar, the average's text inside the right end.
void PaintRacePlace(QPainter& p, const QRect& g, int Slot, const TWKgSlot& s, int MaxAxisValue) {
    // The position is divided by this value below, so a maximum of zero ends the method before
    // anything is painted.
    const int scale = WKgGaugeMax(static_cast<uint8_t>(MaxAxisValue));
    if (scale == 0 || MaxAxisValue == 0) return;
    p.setPen(Qt::black);
    p.setBrush(Cream());
    p.drawRect(g.adjusted(0, 0, -1, -1));
    const QRect inner = g.adjusted(1, 1, -1, -1);
    const int position = std::clamp(WKgGaugePosition(s.Value), 0, scale);
    // The share of the scale becomes pixels of the 244 wide inside: position 25 on a scale of 50
    // gives 122. The clamp above keeps the bar inside the frame when a value passes the maximum.
    const int progress = static_cast<int>(std::lround(static_cast<double>(position) / scale * inner.width()));
    p.fillRect(QRect(inner.left(), inner.top(), progress, inner.height()), GaugeColour(Slot));
    p.setPen(Cream());
    p.drawLine(inner.left() + progress, inner.top(), inner.left() + progress, inner.bottom());
    if (s.RaceDrawn) {
        const int length = WKgRaceBarLength(s.RaceValue, inner.width(), MaxAxisValue);
        // With 14 pixels inside, the grey bar is 6 high, which leaves 4 pixels of the progress
        // colour visible above and below it.
        p.fillRect(QRect(inner.left(), inner.top() + 4, length, std::max(1, inner.height() - 8)), kRaceBar);
    }
    p.setFont(Tahoma(7));
    const QString average = s.SavedText + WKgUnit;
    const int textWidth = QFontMetrics(p.font()).horizontalAdvance(average);
    const QRect text(inner.right() - 3 - textWidth, inner.top(), textWidth, inner.height());
    // The text turns dark blue once the progress reaches under its left edge. A 40 pixel text
    // starts 200 pixels into the inside, so it changes from a progress of 201.
    p.setPen(text.left() < inner.left() + progress ? QColor(Qt::darkBlue) : QColor(Qt::black));
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, average);
}

}  // namespace

// A slot outside 0 to 2 takes the colour of the nearer end.
const QColor& GaugeColour(int Slot) {
    static const QColor colours[3] = {QColor(0x60, 0x60, 0x60), QColor(0xF4, 0xA7, 0x17), QColor(0x00, 0x00, 0xFF)};
    return colours[std::clamp(Slot, 0, 2)];
}

const QColor& Cream() {
    static const QColor cream(0xFF, 0xFB, 0xF0);
    return cream;
}

QRect GaugeRect(int Slot) { return {GaugeLeft, FirstGaugeTop + Slot * GaugePitch, GaugeWidth, GaugeHeight}; }

// QRect::bottom() is the last row inside the rectangle, hence the + 1. Slot 0 ends at 39, so its
// scale starts at 44; for slot 2 it starts at 124.
QRect ScaleRect(int LowestSlot) {
    return {0, GaugeRect(LowestSlot).bottom() + 1 + ScaleGap, WindowWidth, ScaleHeight};
}

int WindowHeight(int LowestSlot) { return ScaleRect(LowestSlot).bottom() + 1 + BottomGap; }

void PaintMain(QPainter& p, const QRect& Rect, const TView& View) {
    // The ground is the same at every value: drawn once per size.
    static QPixmap ground;
    if (ground.size() != Rect.size()) {
        ground = QPixmap(Rect.size());
        QLinearGradient g(0, 0, Rect.width(), 0);
        g.setColorAt(0, kGradientLeft);
        g.setColorAt(1, Cream());
        QPainter(&ground).fillRect(ground.rect(), g);
    }
    p.drawPixmap(Rect.topLeft(), ground);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = Tahoma(8, fsBold);
    const QFontMetrics fm(font);
    for (int slot = 0; slot < View.LoadedSlots; ++slot) {
        const TWKgSlot& s = View.Eval->Slot(slot);
        // Set anew for each slot, because PaintRacePlace leaves its smaller font in the painter.
        p.setFont(font);
        const QRect g = GaugeRect(slot);
        // The text line starts 1.2 line heights above the gauge: a height of 13 gives 16 pixels,
        // so slot 0's line starts at 8.
        const int top = g.top() - static_cast<int>(std::lround(1.2 * fm.height()));
        p.setPen(kNameColour);
        p.drawText(QPoint(g.left(), top + fm.ascent()), WKgRiderName(s.Biker));
        // The average power at the gauge's right end, after a small marker.
        const QString power = WKgPowerLabel(s.Tour.dAvePower);
        const int powerLeft = g.left() + g.width() - fm.horizontalAdvance(power);
        p.setPen(Qt::black);
        p.drawText(QPoint(powerLeft, top + fm.ascent()), power);
        const int mid = top + fm.ascent() - fm.xHeight() / 2;
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(powerLeft - 12, mid), 2, 2);
        p.drawLine(powerLeft - 10, mid, powerLeft - 3, mid);
        if (View.Eval->RaceMode()) PaintRacePlace(p, g, slot, s, View.Eval->Options().WKgMaxAxisValue);
    }
}

void PaintUnits(QPainter& p, const TView& View, int UnitsLeft) {
    p.setFont(Tahoma(8));
    p.setPen(Qt::black);
    for (int slot = 0; slot < View.LoadedSlots; ++slot) {
        const QRect g = GaugeRect(slot);
        // Four extra pixels above and below give a tall font room while the text stays centred on
        // its gauge.
        const QRect line(0, g.top() - 4, WindowWidth - UnitsLeft, g.height() + 8);
        p.drawText(line, Qt::AlignVCenter | Qt::AlignLeft, View.Eval->Slot(slot).ValueText + WKgUnit);
    }
}

void PaintScale(QPainter& p, int MaxAxisValue) {
    p.fillRect(QRect(GaugeLeft, 0, GaugeWidth, 2), Qt::black);
    p.setPen(Qt::black);
    const QFont numbers = Tahoma(8), classes = Tahoma(7);
    const QFontMetrics fm(numbers);
    const int numberTop = 7, classTop = numberTop + fm.height();
    p.setFont(numbers);
    for (const TWKgScaleMark& m : WKgScaleMarks(GaugeWidth, MaxAxisValue)) {
        const int x = GaugeLeft + m.X;
        // drawLine includes its end point, so a tick of length 5 runs from 0 to 4.
        p.drawLine(x, 0, x, m.TickLength - 1);
        if (!m.Label.isEmpty())
            p.drawText(QRect(x - 20, numberTop, 40, fm.height()), Qt::AlignHCenter | Qt::AlignTop, m.Label);
    }
    p.drawText(QPoint(GaugeLeft + GaugeWidth + 10, numberTop + fm.ascent()), WKgScaleUnit);
    p.setFont(classes);
    const QFontMetrics cm(classes);
    for (const TWKgScaleMark& m : WKgScaleMarks(GaugeWidth, MaxAxisValue))
        if (!m.Class.isEmpty())
            p.drawText(QRect(GaugeLeft + m.X - 30, classTop, 60, cm.height()), Qt::AlignHCenter | Qt::AlignTop,
                       m.Class);
    p.drawText(QPoint(GaugeLeft - 5, classTop + cm.ascent()), WKgBeginner);
}

}  // namespace wkg
