#pragma once
// The mouse handlers of the four charts belong to one chart each; a call for
// another chart is a programming error and raises its message.
#include "app/charts/ChartSeries.h"
#include "data/RovantaError.h"

inline const char* ChartName(TChartId Chart) {
    static const char* const names[ChartCount] = {"ctMain", "ctHR", "ctPower", "ctFitness"};
    return names[Chart];
}

// Raises "ctMain als Sender erwartet!" (and its siblings) unless the handler
// of Expected was called for it.
inline void CheckChartSender(TChartId Expected, bool SenderIsExpected) {
    if (!SenderIsExpected) throw ERovanta(std::string(ChartName(Expected)) + " als Sender erwartet!");
}
