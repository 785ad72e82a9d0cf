#include "app/export/RecordTimes.h"

// The calculations only remove sets (those that stand) and never change a
// set's distance or speed, so the tour's sets are the recorded ones in their
// order with some left out. Each is matched to the first recorded set after
// the previous match with the same distance and speed. The sets left out
// stand (speed 0) while those kept move (a speed other than 0), so a left
// out set is never taken for a kept one; a tour whose calculations did not
// run keeps every set and matches one to one. Reconstructing the times from
// the speeds instead would not work: at short intervals a speed spans a
// window of several records.
std::optional<std::vector<int64_t>> RecordTimesOf(const THacBase& Tour, const TRecordedSets& Recorded) {
    const THacBase& file = Recorded.HacBase;
    if (Recorded.Times.size() != file.size()) return std::nullopt;
    std::vector<int64_t> times;
    times.reserve(Tour.size());
    size_t j = 0;
    for (const THacSet& set : Tour) {
        while (j < file.size() && (file[j].dDistance != set.dDistance || file[j].dSpeed != set.dSpeed)) ++j;
        if (j == file.size()) return std::nullopt;
        times.push_back(Recorded.Times[j]);
        ++j;
    }
    return times;
}
