#pragma once
// What the race tests put in place of time and of the main thread: a clock
// whose time jumps to the end of each wait (or only when the test moves
// it), and a main thread that is the test itself, delivering each step the
// worker asks for. Nothing sleeps; a wait for the worker gives up after
// ten seconds so that a hang fails instead of blocking the run.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "race/RaceClock.h"

class TFakeRaceClock : public IRaceClock {
public:
    // AutoAdvance: a timed wait ends at once with the time at its end.
    // Otherwise it lasts until Advance reaches its end or the worker is woken.
    explicit TFakeRaceClock(bool AutoAdvance = true) : autoAdvance_(AutoAdvance) {}

    static constexpr int64_t kFrequency = 1'000'000;  // microseconds
    int64_t Frequency() const override { return kFrequency; }
    int64_t Counter() override {
        ++reads_;
        return now_.load();
    }
    void Wait(std::unique_lock<std::mutex>& Lock, std::condition_variable& Wake,
              std::optional<int64_t> Until) override {
        {
            const std::lock_guard l(mutex_);
            // -1: a wait without time limit.
            waits_.push_back(Until ? *Until - now_.load() : -1);
            workerMutex_ = Lock.mutex();
            workerWake_ = &Wake;
        }
        seen_.notify_all();
        if (Until && autoAdvance_) {
            if (now_.load() < *Until) now_ = *Until;
            return;
        }
        if (Until && now_.load() >= *Until) return;
        Wake.wait(Lock);
    }

    // The test's time moves on; a worker waiting for it is woken.
    void Advance(int64_t Micros) {
        std::mutex* m = nullptr;
        std::condition_variable* wake = nullptr;
        {
            const std::lock_guard l(mutex_);
            m = workerMutex_;
            wake = workerWake_;
        }
        if (m) {
            const std::lock_guard l(*m);
            now_ += Micros;
        } else {
            now_ += Micros;
        }
        if (wake) wake->notify_all();
    }
    int64_t Now() const { return now_.load(); }
    int64_t Reads() const { return reads_.load(); }
    // The waits the worker began so far, once there are at least N
    // (each as its length in microseconds, -1 without time limit).
    std::vector<int64_t> WaitsOnce(size_t N) {
        std::unique_lock l(mutex_);
        seen_.wait_for(l, std::chrono::seconds(10), [&] { return waits_.size() >= N; });
        return waits_;
    }

private:
    const bool autoAdvance_;
    std::atomic<int64_t> now_{0};
    std::atomic<int64_t> reads_{0};
    std::mutex mutex_;
    std::condition_variable seen_;
    std::vector<int64_t> waits_;
    std::mutex* workerMutex_ = nullptr;
    std::condition_variable* workerWake_ = nullptr;
};

// The test as the main thread: the worker's wake-ups are counted, and the
// test delivers after each.
class TFakeMainThread {
public:
    std::function<void()> Waker() {
        return [this] {
            {
                const std::lock_guard l(mutex_);
                ++wakes_;
            }
            woken_.notify_all();
        };
    }
    // Blocks until the worker asks for the main thread; false after ten
    // seconds without.
    bool WaitForWake() {
        std::unique_lock l(mutex_);
        if (!woken_.wait_for(l, std::chrono::seconds(10), [&] { return wakes_ > 0; })) return false;
        --wakes_;
        return true;
    }
    int PendingWakes() {
        const std::lock_guard l(mutex_);
        return wakes_;
    }

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    int wakes_ = 0;
};
