#include "race/RaceClock.h"

#include <algorithm>
#include <chrono>

int64_t TSteadyRaceClock::Counter() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void TSteadyRaceClock::Wait(std::unique_lock<std::mutex>& Lock, std::condition_variable& Wake,
                            std::optional<int64_t> Until) {
    if (!Until) {
        Wake.wait(Lock);
        return;
    }
    const std::chrono::steady_clock::time_point until{std::chrono::nanoseconds(*Until)};
    Wake.wait_until(Lock, until);
}

int64_t StepIntervalMicros(int32_t StepSeconds, int32_t TimeFactor) {
    const int64_t factor = std::max(TimeFactor, int32_t{1});
    const int64_t micros = int64_t{StepSeconds} * 1'000'000;
    // To the nearest integer; halves go up.
    return (2 * micros + factor) / (2 * factor);
}

int64_t StepIntervalCounts(int32_t StepSeconds, int32_t TimeFactor, int64_t Frequency) {
    // Frequency * micros stays far below 2^63 for a nanosecond counter and
    // steps of up to an hour.
    return Frequency * StepIntervalMicros(StepSeconds, TimeFactor) / 1'000'000;
}
