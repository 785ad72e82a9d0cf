#include "app/charts/ChartLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Splits Whole into an upper part and a lower part that wants Wanted, each
// at least Min (as far as Whole allows), with the splitter between them.
void Split(int whole, int wanted, int minUpper, int minLower, int& upper, int& lower) {
    const int room = std::max(0, whole - ChartSplitterHeight);
    lower = std::clamp(wanted, std::min(minLower, room), std::max(std::min(minLower, room), room - minUpper));
    upper = room - lower;
}

}  // namespace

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

TStackSizes FitChartStack(const TChartHeights& h, bool hr, bool power, bool fitness, int page,
                          const TChartMinima& least) {
    TStackSizes out;
    const bool inner = power || fitness;
    const bool lower = inner || hr;
    const int gap = ChartSplitterHeight;
    // Least heights of the containers when every chart in them is squeezed.
    const int innerMin = power && fitness ? least.Power + gap + least.Fitness : power ? least.Power : least.Fitness;
    const int lowerMin = hr && inner ? least.HR + gap + innerMin : inner ? innerMin : least.HR;
    if (!lower) {
        out.Main = out.Stack = std::max(page, least.Main);
        return out;
    }
    const int total = std::max(page, least.Main + gap + lowerMin);
    out.Stack = total;
    // The profile keeps its share; the rest goes to the lower charts as far
    // as they want it, and what they give up is shared in proportion.
    const int profileMin =
        std::max(least.Main, static_cast<int>(std::lround(ProfileShare * std::max(0, total - gap))));
    Split(total, h.Lower, profileMin, lowerMin, out.Main, out.Lower);
    const double scale = h.Lower > 0 ? std::min(1.0, double(out.Lower) / h.Lower) : 1.0;
    int innerHeight = out.Lower;
    if (hr && inner) {
        Split(out.Lower, static_cast<int>(std::lround(h.Inner * scale)), least.HR, innerMin, out.HR, innerHeight);
    } else if (hr) {
        out.HR = out.Lower;
        innerHeight = 0;
    }
    if (inner) {
        out.Inner = innerHeight;
        if (power && fitness)
            Split(innerHeight, static_cast<int>(std::lround(h.Fitness * scale)), least.Power, least.Fitness,
                  out.Power, out.Fitness);
        else if (power)
            out.Power = innerHeight;
        else
            out.Fitness = innerHeight;
    }
    return out;
}
