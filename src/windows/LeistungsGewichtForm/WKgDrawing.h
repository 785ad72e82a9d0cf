#pragma once
// The painted parts of the power-to-weight window: the background with the
// riders' names and average powers ("imgMain", also the race bars), the
// value texts right of the gauges ("imgUnits") and the W/kg scale below
// them ("imgBotAxis"). Places are in the window's pixels.
#include <QRect>

#include "app/slots/PowerToWeight.h"

class QPainter;

namespace wkg {

constexpr int WindowWidth = 320;
constexpr int GaugeLeft = 14, GaugeWidth = 246, GaugeHeight = 16;
constexpr int FirstGaugeTop = 24, GaugePitch = 40;
constexpr int ScaleGap = 4, ScaleHeight = 36, BottomGap = 7;

const QColor& GaugeColour(int Slot);
const QColor& Cream();

QRect GaugeRect(int Slot);
// The scale 4 px below the gauge of the lowest loaded slot.
QRect ScaleRect(int LowestSlot);
// The window's height when Slot is the lowest loaded one.
int WindowHeight(int LowestSlot);

// What the window shows: the slots with a gauge place and whether their
// gauges are hidden for the race bars.
struct TView {
    const TWKgEvaluation* Eval = nullptr;
    int LoadedSlots = 0;
};

void PaintMain(QPainter& Painter, const QRect& Rect, const TView& View);
// Relative to the units picture at the gauges' right.
void PaintUnits(QPainter& Painter, const TView& View, int UnitsLeft);
// Relative to the scale picture (ScaleRect).
void PaintScale(QPainter& Painter, int MaxAxisValue);

}  // namespace wkg
