#pragma once
// Varied tours recorded at the device's 20 s, for comparing the program's
// results across changes: stops of every length, markers anywhere, high
// altitudes, heart-rate dropouts, odd recording modes and weights, a few
// repeated or irregular time stamps, and varied calculation settings.
#include <string>
#include <vector>

#include "turgen/TurWriter.h"

namespace turgen {

struct VariedTour {
    TurFileSpec File;
    // rovanta-cli options for the calculation settings, e.g. {"--min-pause-time", "120"}.
    std::vector<std::string> Options;
};

// The same Seed gives the same tour on every platform: the generator uses
// its own arithmetic on the raw output of std::mt19937, not the library's
// distributions, whose results the standard leaves open.
VariedTour MakeVariedTour(unsigned Seed);

}  // namespace turgen
