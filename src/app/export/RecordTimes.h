#pragma once
// The recorded clock of a calculated tour. The calculations remove the
// standing data sets and keep no times, so the times come from the file's
// records, read once more without calculations, and are matched to the sets
// that remain.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/ConvConstTypes.h"
#include "data/TurParser.h"

// The record time (s from the start of the recording) of every set of Tour;
// none when Tour's sets are not those of the recorded file (the file has
// changed since the tour was read, or the sets were mirrored).
std::optional<std::vector<int64_t>> RecordTimesOf(const THacBase& Tour, const TRecordedSets& Recorded);
