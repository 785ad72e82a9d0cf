#pragma once
// TAnimateThread: the worker that replays the loaded tours as a race. It
// reads its own copies of the tours from their files, cut to the visible
// range of the profile chart, and moves them on by one step whenever the
// step interval (the step's race time divided by the time factor) has
// passed. Between steps it sleeps until the next one is due; a pause, a new
// time factor or Terminate wake it at once.
//
// OnStep runs on the main thread while the worker waits for it: the worker
// asks for it through WakeMain (any thread), the main thread answers by
// calling DeliverPending, which also converts the riders' km and altitudes
// to the chart's pixels there. Terminate never waits for the main thread,
// so it can be called from the main thread at any time, also while the
// worker waits for a step to be delivered; a step not yet delivered then
// is dropped, and no step is delivered after Terminate.
#include <QPointF>
#include <QSize>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "calc/CalcSettings.h"
#include "race/RaceClock.h"
#include "race/RaceCourse.h"

struct TAnimateParams {
    int LoadState = 10;
    bool UsePureRideTime = false;
    std::array<std::string, 3> FileNames;  // Ref, Add1, Add2 (local 8-bit encoding)
    std::array<TCalcSettings, 3> CalcSettings{};
    int32_t TimeFactor = 100;
    std::array<double, 3> XOffsets{};  // km by which each curve is moved on the chart
    std::array<double, 3> YOffsets{};  // m
    std::array<QSize, 3> ImageSizes{};
    // The visible km range of the profile chart when the race starts.
    double Min = 0;
    double Max = 0;
    // A km and an altitude to the profile chart's pixels; main thread only.
    std::function<QPointF(double Km, double Altitude)> ChartPixel;
};

// Reads the loaded tours of Params twice (processed and raw) and cuts them
// to the visible range. Raises "TAnimateThread.Create()\r\nungültiger
// Ref-Fahrtdateiname" (Add1, Add2) for a file that does not exist, and the
// reader's errors.
TRaceCourse ReadRaceCourse(const TAnimateParams& Params);

// The top-left pixel of a rider image of Size that stands on the curve at
// Pixel, centred on it.
QPoint ImagePosition(QPointF Pixel, QSize Size);

// The text the worker ends with after the last step.
inline const std::string AnimationStoppedText = "animation stopped!";

class TAnimateThread {
public:
    // Reads the tours (ReadRaceCourse); created suspended.
    TAnimateThread(const TAnimateParams& Params, std::shared_ptr<IRaceClock> Clock, std::function<void()> WakeMain);
    // With a course read already.
    TAnimateThread(TRaceCourse Course, const TAnimateParams& Params, std::shared_ptr<IRaceClock> Clock,
                   std::function<void()> WakeMain);
    ~TAnimateThread();
    TAnimateThread(const TAnimateThread&) = delete;
    TAnimateThread& operator=(const TAnimateThread&) = delete;

    // Main thread, each optional. OnStep receives every step in order;
    // OnSuspended is told once that the worker has suspended itself (the
    // race ended or failed). Both may call Terminate, neither may destroy
    // the thread.
    std::function<void(const TAnimStep&)> OnStep;
    std::function<void()> OnSuspended;

    // Starts the worker (once).
    void Resume();
    // Tells the worker to end and waits until it has.
    void Terminate();
    // Both under the one lock; a change wakes the worker.
    void SetPaused(bool Paused);
    void SetTimeFactor(int32_t TimeFactor);
    bool Paused() const;
    int32_t TimeFactor() const;
    // The worker suspended itself; why ("animation stopped!" at the end).
    bool Suspended() const;
    std::string SuspendReason() const;
    int32_t StepCount() const { return stepCount_; }
    int32_t StepSeconds() const { return stepSeconds_; }

    // Main thread: runs the step the worker waits for, and the notice that
    // it suspended itself.
    void DeliverPending();

private:
    void Execute();
    // Hands Step to the main thread and waits until it was delivered;
    // false when the thread was terminated meanwhile.
    bool Synchronize(std::unique_lock<std::mutex>& Lock, const TAnimStep& Step);
    void Suspend(std::unique_lock<std::mutex>& Lock, std::string Reason);

    TRaceCourse course_;  // the worker's own
    const std::shared_ptr<IRaceClock> clock_;
    const std::function<void()> wakeMain_;
    const std::function<QPointF(double, double)> chartPixel_;
    const std::array<QSize, 3> imageSizes_;
    const int32_t stepCount_;
    const int32_t stepSeconds_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    // Under mutex_:
    bool paused_ = false;
    int32_t timeFactor_ = 1;
    int64_t intervalCounts_ = 0;
    bool terminated_ = false;
    bool suspended_ = false;
    bool suspendNoticed_ = false;
    std::string suspendReason_;
    std::optional<TAnimStep> pending_;
    uint64_t pendingId_ = 0;
    uint64_t deliveredId_ = 0;

    // The worker's own:
    int32_t step_ = 0;
    bool startShown_ = false;
    int64_t lastStep_ = 0;  // when the last step was due (counter)
    // Late steps are caught up when they are less late than this.
    static constexpr int64_t kCatchUpMillis = 50;
    int64_t catchUpCounts_ = 0;

    std::thread worker_;
};
