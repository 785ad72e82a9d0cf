#include "app/charts/ChartLayout.h"

void ChartSwitchedOn(TChartHeights& h, TChartId chart) {
    switch (chart) {
        case ctHR: h.Inner -= h.HR + 30; break;
        case ctPower: h.Fitness -= h.Power + 30; break;
        case ctFitness: h.Power -= h.Fitness + 30; break;
        case ctMain: break;
    }
}

void ChartSwitchedOff(TChartHeights& h, TChartId chart) {
    switch (chart) {
        case ctHR: h.HR = MinChartHeight; break;
        case ctPower: h.Power = MinChartHeight; break;
        case ctFitness: h.Fitness = MinChartHeight; break;
        case ctMain: break;
    }
}

TChartHeights ResetChartHeightsValues(int currentMainHeight) {
    TChartHeights h;
    h.Main = currentMainHeight;
    h.HR = h.Power = h.Fitness = 100;
    h.Lower = 300;
    h.Inner = 200;
    return h;
}
