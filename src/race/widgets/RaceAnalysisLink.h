#pragma once
// The race's events towards the open analysis windows, found through the
// window host: at every shown step the current values of each rider are
// marked (cadence, speed and temperature in their distributions), and when
// the race stops the marks go.
#include <array>

#include "race/RaceBoard.h"

namespace shell {
class TWindowHost;
}

class TRaceAnalysisLink {
public:
    explicit TRaceAnalysisLink(shell::TWindowHost& Host) : host_(Host) {}

    // Each rider's values (slots the race does not count are skipped).
    void Live(const std::array<TLiveValues, 3>& Values, int LoadState) const;
    void Stopped() const;

private:
    shell::TWindowHost& host_;
};
