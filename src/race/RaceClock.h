#pragma once
// The clock that times the race: a counter that counts Frequency() per
// second (the platform's high-resolution counter) and the worker's wait for
// a counter value. The worker waits on its own condition variable, so a
// pause, a new time factor or the end of the race wakes it at once; tests
// give it a clock whose time jumps instead of passing.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

class IRaceClock {
public:
    virtual ~IRaceClock() = default;
    // Counts per second.
    virtual int64_t Frequency() const = 0;
    virtual int64_t Counter() = 0;
    // Called with Lock held: blocks until Counter() reaches Until (without
    // Until: no time limit) or Wake is notified; may return early, the
    // caller checks again.
    virtual void Wait(std::unique_lock<std::mutex>& Lock, std::condition_variable& Wake,
                      std::optional<int64_t> Until) = 0;
};

// std::chrono::steady_clock in nanoseconds.
class TSteadyRaceClock : public IRaceClock {
public:
    int64_t Frequency() const override { return 1'000'000'000; }
    int64_t Counter() override;
    void Wait(std::unique_lock<std::mutex>& Lock, std::condition_variable& Wake,
              std::optional<int64_t> Until) override;
};

// Microseconds between two steps: StepSeconds of recording shown in
// StepSeconds / TimeFactor of real time, to the nearest microsecond
// (20 s: 20 000 000 at factor 1, 2 000 at 10 000). A factor below 1 counts
// as 1.
int64_t StepIntervalMicros(int32_t StepSeconds, int32_t TimeFactor);
// The same interval in counts of a counter of Frequency.
int64_t StepIntervalCounts(int32_t StepSeconds, int32_t TimeFactor, int64_t Frequency);
