#pragma once
// The calculation settings: values that the main window takes from the
// options and that the reading chain passes to the calculations. Every
// caller passes them explicitly.
#include <cstdint>

struct TCalcSettings {
    int32_t MinPauseTimeDiff = 300;      // s; a longer stop is a pause
    uint8_t UpperFilterLimit = 200;      // bpm, highest plausible heart rate
    uint8_t LowerFilterLimit = 70;       // bpm, lowest plausible heart rate
    uint8_t HideGoDownPulseCount = 3;    // samples masked before a dropout, minus one
    uint8_t HideGoUpPulseCount = 3;      // samples masked after a dropout, minus one
    uint8_t ImpossibleHRDelta = 35;      // bpm, largest plausible jump

    bool operator==(const TCalcSettings&) const = default;
};
