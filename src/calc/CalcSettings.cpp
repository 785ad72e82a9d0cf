/*
 * Hands out one shared settings object, created with its defaults on first use.
 */
#include "calc/CalcSettings.h"

TCalcSettings& CalcSettings() {
    static TCalcSettings settings;
    return settings;
}
