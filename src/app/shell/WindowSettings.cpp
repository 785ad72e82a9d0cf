/*
 * Copies six chart heights field by field between the stored and the working record; Inner pairs
 * with pnCtL1Height and Lower with pnCtL0Height in both directions, so a round trip changes
 * nothing.
 */
#include "app/shell/WindowSettings.h"

namespace shell {

TChartHeights ToChartHeights(const TStoredChartHeights& s)
{
    TChartHeights h;
    h.Main = s.Main;
    h.HR = s.HR;
    h.Power = s.Power;
    h.Fitness = s.Fitness;
    h.Inner = s.pnCtL1Height;
    h.Lower = s.pnCtL0Height;
    return h;
}

TStoredChartHeights ToStoredHeights(const TChartHeights& h)
{
    TStoredChartHeights s;
    s.Main = h.Main;
    s.HR = h.HR;
    s.Power = h.Power;
    s.Fitness = h.Fitness;
    s.pnCtL1Height = h.Inner;
    s.pnCtL0Height = h.Lower;
    return s;
}

}  // namespace shell
