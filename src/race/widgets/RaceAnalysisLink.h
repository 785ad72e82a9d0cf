#pragma once
// The race's events towards the open analysis windows, found through the
// window host: the power-to-weight window enters its race mode when the
// race starts; at every shown step each rider's current values are marked
// (cadence, speed and temperature in their distributions, the heart-rate
// zone, the power-to-weight bar at the rider's km); when the race stops the
// marks go and the power-to-weight window shows its gauges again.
#include <array>

#include "race/RaceBoard.h"

namespace shell {
class TWindowHost;
}

class TRaceAnalysisLink {
public:
    explicit TRaceAnalysisLink(shell::TWindowHost& Host) : host_(Host) {}

    void Started() const;
    // Each rider's values (slots the race does not count are skipped).
    void Live(const std::array<TLiveValues, 3>& Values, int LoadState) const;
    void Stopped() const;

private:
    shell::TWindowHost& host_;
};
