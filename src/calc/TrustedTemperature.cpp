// The average of the temperatures a tour trusts.
#include "calc/ConvertFuncs.h"

double AverageTrustedTemperature(const THacBase& AHacBase) {
    double sum = 0;
    int count = 0;
    for (const THacSet& s : AHacBase) {
        if (!s.TempValid) continue;
        sum += s.dTemperature;
        ++count;
    }
    return count > 0 ? sum / count : 0;
}
