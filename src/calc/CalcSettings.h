#pragma once
// The calculation settings: unit-wide values that the main window copies from
// the options and that the reader passes to the calculations.
#include <cstdint>

struct TCalcSettings {
    int32_t MinPauseTimeDiff = 300;      // s; a longer stop is a pause
    uint8_t UpperFilterLimit = 200;      // bpm, highest plausible heart rate
    uint8_t LowerFilterLimit = 70;       // bpm, lowest plausible heart rate
    uint8_t HideGoDownPulseCount = 3;    // samples masked before a dropout, minus one
    uint8_t HideGoUpPulseCount = 3;      // samples masked after a dropout, minus one
    uint8_t ImpossibleHRDelta = 35;      // bpm, largest plausible jump
};

// The values in force. Read by the reader; written by whoever owns the options.
TCalcSettings& CalcSettings();
