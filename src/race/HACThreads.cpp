/*
 * Reads up to three tours, cuts them into a race course and replays it step by step on a worker
 * thread. Execute decides when a step is due, computes it and passes it through Synchronize to the
 * main thread, where DeliverPending calls OnStep and acknowledges it. One mutex guards the shared
 * state, and one condition variable carries the wake-ups. The callbacks run with the mutex
 * released, so they can call back into the thread object.
 */
#include "race/HACThreads.h"

#include <cmath>
#include <filesystem>

#include "calc/ExtractTURFile.h"
#include "data/RovantaError.h"
#include "data/SampleInterval.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

const char* const kSlotNames[3] = {"Ref", "Add1", "Add2"};

// Lower than normal: the user's clicks come first. Linux keeps a nice value
// per thread; raising one's own never needs rights.
void LowerThreadPriority() {
#ifdef __linux__
    const auto tid = static_cast<id_t>(syscall(SYS_gettid));
    // On Linux, PRIO_PROCESS with a thread id changes that thread alone; the process id would slow
    // the main thread instead.
    setpriority(PRIO_PROCESS, tid, getpriority(PRIO_PROCESS, tid) + 5);
#endif
}

}  // namespace

TRaceCourse ReadRaceCourse(const TAnimateParams& Params) {
    std::array<TRaceTour, 3> tours;
    for (int slot = 0; slot < 3; ++slot) {
        // Slots load in order: LoadState 10 gives Ref, 20 adds Add1, 30 adds Add2. A skipped slot
        // keeps its default TRaceTour.
        if (!(Params.LoadState >= 10 + 10 * slot)) continue;
        const std::string& file = Params.FileNames[static_cast<size_t>(slot)];
        std::error_code error;
        if (file.empty() || !std::filesystem::exists(std::filesystem::path(file), error))
            throw ERovanta(std::string("TAnimateThread.Create()\r\nungültiger ") + kSlotNames[slot] +
                           "-Fahrtdateiname");
        const TCalcSettings& calc = Params.CalcSettings[static_cast<size_t>(slot)];
        THacBase processed, raw;
        TTourInfo info, rawInfo;
        TBikerInfo biker;
        ExtractTURFile(file, processed, info, biker, false, calc);
        ExtractTURFile(file, raw, rawInfo, biker, true, calc);
        tours[static_cast<size_t>(slot)] =
            CutRaceTour(std::move(processed), std::move(raw), SampleIntervalOf(rawInfo), Params.Min, Params.Max,
                        Params.XOffsets[static_cast<size_t>(slot)], Params.YOffsets[static_cast<size_t>(slot)]);
    }
    return TRaceCourse(Params.LoadState, Params.UsePureRideTime != 0, std::move(tours));
}

// The + 1 puts the image's bottom pixel row on the curve: for pixel (100, 50) and a 20 x 30 image
// the corner is (90, 21), and the rows run from 21 to 50.
QPoint ImagePosition(QPointF Pixel, QSize Size) {
    return {static_cast<int>(std::lround(Pixel.x())) - Size.width() / 2,
            static_cast<int>(std::lround(Pixel.y())) - Size.height() + 1};
}

// The files are read on the calling thread before the worker exists, so a reading error leaves the
// constructor as an exception.
TAnimateThread::TAnimateThread(const TAnimateParams& Params, std::shared_ptr<IRaceClock> Clock,
                               std::function<void()> WakeMain)
    : TAnimateThread(ReadRaceCourse(Params), Params, std::move(Clock), std::move(WakeMain)) {}

TAnimateThread::TAnimateThread(TRaceCourse Course, const TAnimateParams& Params, std::shared_ptr<IRaceClock> Clock,
                               std::function<void()> WakeMain)
    : course_(std::move(Course)),
      clock_(std::move(Clock)),
      wakeMain_(std::move(WakeMain)),
      chartPixel_(Params.ChartPixel),
      imageSizes_(Params.ImageSizes),
      stepCount_(course_.StepCount()),
      stepSeconds_(course_.StepSeconds()) {
    timeFactor_ = std::max(Params.TimeFactor, int32_t{1});
    intervalCounts_ = StepIntervalCounts(stepSeconds_, timeFactor_, clock_->Frequency());
    lastStep_ = clock_->Counter();
    catchUpCounts_ = clock_->Frequency() * kCatchUpMillis / 1000;
}

TAnimateThread::~TAnimateThread() { Terminate(); }

void TAnimateThread::Resume() {
    if (worker_.joinable()) return;
    worker_ = std::thread([this] { Execute(); });
}

void TAnimateThread::Terminate() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot check the flag, miss the notification and then
        // go to sleep.
        terminated_ = true;
        pending_.reset();
    }
    wake_.notify_all();
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

void TAnimateThread::SetPaused(bool Paused) {
    {
        const std::lock_guard lock(mutex_);
        if (paused_ == Paused) return;
        paused_ = Paused;
    }
    wake_.notify_all();
}

void TAnimateThread::SetTimeFactor(int32_t TimeFactor) {
    {
        const std::lock_guard lock(mutex_);
        if (timeFactor_ == TimeFactor) return;
        timeFactor_ = TimeFactor;
        // lastStep_ stays, so the new interval counts from the last step: 700 counts after it, a
        // change from 1000 to 500 makes the next step due at once.
        intervalCounts_ = StepIntervalCounts(stepSeconds_, TimeFactor, clock_->Frequency());
    }
    wake_.notify_all();
}

bool TAnimateThread::Paused() const {
    const std::lock_guard lock(mutex_);
    return paused_;
}

int32_t TAnimateThread::TimeFactor() const {
    const std::lock_guard lock(mutex_);
    return timeFactor_;
}

bool TAnimateThread::Suspended() const {
    const std::lock_guard lock(mutex_);
    return suspended_;
}

std::string TAnimateThread::SuspendReason() const {
    const std::lock_guard lock(mutex_);
    return suspendReason_;
}

// The worker holds the mutex except while it waits and while wakeMain_ runs; a setter called
// during ComputeStep therefore blocks until the step is computed.
void TAnimateThread::Execute() {
    LowerThreadPriority();
    std::unique_lock lock(mutex_);
    try {
        while (!terminated_) {
            if (paused_) {
                clock_->Wait(lock, wake_, std::nullopt);
                continue;
            }
            const int64_t now = clock_->Counter();
            const int64_t interval = intervalCounts_;
            // With interval 20, catchUpCounts_ 50 and due 100, a step run at 130 sets lastStep_ to
            // 100, and the next, due at 120, follows at once; one run at 160 sets lastStep_ to
            // 160, and the next is due at 180.
            const int64_t due = lastStep_ + interval;
            if (now >= due) {
                // Steps 0 to stepCount_ inclusive are delivered; the end comes one interval after
                // the last of them.
                if (step_ > stepCount_) {
                    Suspend(lock, AnimationStoppedText);
                    return;
                }
                TAnimStep step;
                try {
                    step = course_.ComputeStep(step_);
                } catch (...) {
                    ++step_;
                    throw;
                }
                ++step_;
                if (!Synchronize(lock, step)) return;
                // Steps keep to their schedule, so that late wake-ups and
                // short hold-ups of the main thread do not slow the race
                // down: the steps missed follow at once. After a longer
                // hold-up (a pause, a busy main thread) the schedule starts
                // anew instead of catching up in a burst.
                lastStep_ = now - due < std::max(interval, catchUpCounts_) ? due : now;
            } else if (step_ == 0 && !startShown_) {
                // The start picture fills the wait for step 0 and leaves lastStep_ alone, so that
                // step keeps its due time.
                if (!Synchronize(lock, course_.ShowStart())) return;
                startShown_ = true;
            } else {
                clock_->Wait(lock, wake_, due);
            }
        }
    } catch (const std::exception& e) {
        Suspend(lock, e.what());
    } catch (...) {
        Suspend(lock, "unknown error");
    }
}

bool TAnimateThread::Synchronize(std::unique_lock<std::mutex>& Lock, const TAnimStep& Step) {
    pending_ = Step;
    // The number lets the wait below recognise this delivery even when it happens before the wait
    // begins.
    const uint64_t id = ++pendingId_;
    // Released first because wakeMain_ may lead straight to DeliverPending, which takes the same
    // mutex.
    Lock.unlock();
    wakeMain_();
    Lock.lock();
    while (deliveredId_ < id && !terminated_) wake_.wait(Lock);
    return !terminated_;
}

void TAnimateThread::Suspend(std::unique_lock<std::mutex>& Lock, std::string Reason) {
    // An exception out of wakeMain_ arrives here with the mutex released.
    if (!Lock.owns_lock()) Lock.lock();
    suspended_ = true;
    suspendReason_ = std::move(Reason);
    const bool terminated = terminated_;
    Lock.unlock();
    if (!terminated) wakeMain_();
}

void TAnimateThread::DeliverPending() {
    std::optional<TAnimStep> step;
    uint64_t id = 0;
    bool notice = false;
    {
        const std::lock_guard lock(mutex_);
        if (pending_) {
            step = std::move(pending_);
            // A moved-from optional still counts as filled; without the reset the next call would
            // deliver the step again.
            pending_.reset();
            id = pendingId_;
        }
        if (suspended_ && !suspendNoticed_ && !terminated_) notice = suspendNoticed_ = true;
    }
    if (step) {
        if (chartPixel_) {
            for (int slot = 0; slot < 3; ++slot) {
                if (!course_.Races(slot)) continue;
                TRiderStep& r = step->Riders[static_cast<size_t>(slot)];
                r.ImagePos = ImagePosition(chartPixel_(r.ChartKm, r.ChartAltitude), imageSizes_[static_cast<size_t>(slot)]);
            }
        }
        try {
            if (OnStep) OnStep(*step);
        } catch (...) {
            // A failing display does not hold up the race.
        }
        {
            const std::lock_guard lock(mutex_);
            // Acknowledged only after OnStep has returned or thrown, so the worker computes no
            // further step while one is being displayed.
            deliveredId_ = id;
        }
        wake_.notify_all();
    }
    if (notice && OnSuspended) {
        // The copy stays alive if the callback assigns a new OnSuspended while it runs.
        const auto told = OnSuspended;
        told();
    }
}
