/*
 * Builds the fixed list of series for the four charts and empties them again. The constructor
 * appends the series in exactly the order that the index constants in sr expect, and other code
 * reaches them by those indices through Series. Clearing removes points but never a series, so the
 * indices stay valid for the life of the set.
 */
#include "app/charts/ChartSeries.h"

namespace {

TChartSeries Make(const char* name, TSeriesKind kind, int slot, QColor colour, int width, TAxisSide axis) {
    TChartSeries s;
    s.Name = QString::fromLatin1(name);
    s.Kind = kind;
    s.Slot = slot;
    s.Color = colour;
    // Arrows start in the series' own colour; the constructor overrides this where a marker needs
    // another one.
    s.ArrowColor = colour;
    s.PenWidth = width;
    s.Axis = axis;
    return s;
}

const QColor MarkerInfosColour{0xB7, 0x00, 0x5B};

}  // namespace

// The position of each push_back is its index. Inserting or reordering a series here without
// changing sr would make Series return the wrong curve, with no error.
TChartSet::TChartSet() {
    using K = TSeriesKind;
    using A = TAxisSide;
    auto& main = Charts[ctMain];
    // Each slot adds profile, marker and slope in that order, which is what ProfileOf, MarkerOf
    // and SlopeOf compute: slot 2 gives 6, 7 and 8.
    main.push_back(Make("srProfile", K::Area, SlotRef, QColor(0x80, 0x00, 0xFF), 1, A::Left));
    main.push_back(Make("srMarkerRef", K::LabelledPoints, SlotRef, QColor(0xFF, 0xFF, 0x80), 1, A::Left));
    main.back().ArrowColor = QColor(0x80, 0x80, 0x00);  // olive
    main.push_back(Make("srSlopeRef", K::Line, SlotRef, QColor(0x80, 0x40, 0x00), 2, A::Right));
    main.push_back(Make("srProfileAdd1", K::FastLine, SlotAdd1, QColor(0xAD, 0xA0, 0x01), 2, A::Left));
    main.push_back(Make("srMarkerAdd1", K::LabelledPoints, SlotAdd1, QColor(0xF4, 0xA7, 0x17), 1, A::Left));
    main.back().Active = false;
    main.push_back(Make("srSlopeAdd1", K::Line, SlotAdd1, Add1Colour, 1, A::Right));
    main.push_back(Make("srProfileAdd2", K::FastLine, SlotAdd2, QColor(0x56, 0x99, 0xBA), 2, A::Left));
    main.push_back(Make("srMarkerAdd2", K::LabelledPoints, SlotAdd2, Add2Colour, 1, A::Left));
    main.back().Active = false;
    main.back().LabelTextColor = Qt::white;
    main.push_back(Make("srSlopeAdd2", K::Line, SlotAdd2, Add2Colour, 1, A::Right));
    // The extreme-value markers: labels in the slot's font colour.
    const QColor extremeText[SlotCount] = {Qt::white, QColor(0xF8, 0xD2, 0x63), QColor(0x93, 0xBB, 0xFF)};
    // Running the slots in ascending order after the nine series above puts these at 9, 10 and 11,
    // as MarkerInfosOf expects.
    for (int slot : {SlotRef, SlotAdd1, SlotAdd2}) {
        const char* const names[SlotCount] = {"srMarkerInfosRef", "srMarkerInfosAdd1", "srMarkerInfosAdd2"};
        main.push_back(Make(names[slot], K::LabelledPoints, slot, MarkerInfosColour, 1, A::Left));
        // This reference is valid only until the next push_back, which may move the vector's
        // elements, so it is taken anew in each pass.
        TChartSeries& s = main.back();
        s.Active = false;
        s.ArrowColor = QColor(0xEC, 0x00, 0x76);
        s.LabelFrameColor = QColor(0x80, 0x00, 0x40);
        s.ArrowWidth = 2;
        s.ArrowLength = 15;
        s.LabelPixelSize = 11;
        s.ItalicLabels = true;
        s.CrossPointer = true;
        s.LabelTextColor = extremeText[slot];
    }

    auto& hr = Charts[ctHR];
    // In the three lower charts the first three series must follow the slot order, because the
    // slot itself serves as the index. The trend therefore comes after them, at index 3.
    hr.push_back(Make("srHRRef", K::Line, SlotRef, Qt::black, 2, A::Both));  // zone colours per point
    hr.push_back(Make("srHRAdd1", K::Line, SlotAdd1, Add1Colour, 1, A::Both));
    hr.push_back(Make("srHRAdd2", K::Line, SlotAdd2, Add2Colour, 1, A::Both));
    hr.push_back(Make("srHRRefTrend", K::Line, SlotRef, Qt::black, 2, A::Both));
    hr.back().IsTrend = true;

    auto& power = Charts[ctPower];
    power.push_back(Make("srPowerRef", K::FastLine, SlotRef, QColor(0x00, 0x80, 0x00), 2, A::Both));
    power.push_back(Make("srPowerAdd1", K::FastLine, SlotAdd1, Add1Colour, 1, A::Both));
    power.push_back(Make("srPowerAdd2", K::FastLine, SlotAdd2, Add2Colour, 1, A::Both));
    power.push_back(Make("srPowerRefTrend", K::FastLine, SlotRef, Qt::black, 2, A::Both));
    power.back().IsTrend = true;

    auto& fit = Charts[ctFitness];
    fit.push_back(Make("srFitRef", K::Line, SlotRef, QColor(0xFF, 0x00, 0xFF), 2, A::Both));
    fit.push_back(Make("srFitAdd1", K::Line, SlotAdd1, Add1Colour, 1, A::Both));
    fit.push_back(Make("srFitAdd2", K::Line, SlotAdd2, Add2Colour, 1, A::Both));
}

// Only the points go. Colours, Active flags, titles and backgrounds keep their values.
void TChartSet::ClearAll() {
    for (auto& chart : Charts)
        for (auto& s : chart) s.Clear();
}

void TChartSet::ClearSlot(int slot) {
    // Clearing the reference also empties both comparison tours, not just its own curves and
    // trends.
    if (slot == SlotRef) {
        ClearAll();
        return;
    }
    Series(ctMain, sr::ProfileOf(slot)).Clear();
    Series(ctMain, sr::MarkerOf(slot)).Clear();
    Series(ctMain, sr::SlopeOf(slot)).Clear();
    Series(ctMain, sr::MarkerInfosOf(slot)).Clear();
    Series(ctHR, slot).Clear();
    Series(ctPower, slot).Clear();
    Series(ctFitness, slot).Clear();
}
