#pragma once
// The recording interval of a tour, taken from the time steps between its
// records, and the numbers of data sets that make up a span of time.
#include <cstdint>
#include <string>
#include <vector>

#include "data/ConvConstTypes.h"

// Longest step that can be a recording interval; longer ones are gaps.
constexpr int32_t MaxSampleInterval = 3600;

// Counts the time steps between consecutive records.
class TSampleIntervalCounter {
public:
    void Add(int64_t Step);
    // The most frequent step of 1 s to MaxSampleInterval, a tie going to the
    // smaller one; StandardSampleInterval when there is none.
    int32_t Interval() const;
    // The steps that differ from Interval().
    int32_t IrregularSteps() const;

private:
    std::vector<int64_t> counts_ = std::vector<int64_t>(MaxSampleInterval + 1, 0);
    int64_t steps_ = 0;
};

// The tour's recording interval; a value no reader gives (outside 1 s to
// MaxSampleInterval) raises the range error.
int32_t SampleIntervalOf(const TTourInfo& TourInfo);

// Data sets that cover at least Seconds at the given interval (at least 1):
// 15 for 300 s at 20 s, 60 at 5 s.
int32_t SetsCovering(int32_t Seconds, int32_t Interval);
// Intervals nearest to Seconds (at least 1): 1 for 20 s at 20 s, 4 at 5 s.
int32_t IntervalsNearest(int32_t Seconds, int32_t Interval);

// The line that names the recording interval, for the summaries:
// "Aufzeichnungsintervall: 5 s", with a note when the interval was assumed
// for irregular steps; empty for a tour recorded at the usual 20 s unless
// more than 1 % of its steps are irregular. UTF-8.
std::string SampleIntervalText(const TTourInfo& TourInfo);
