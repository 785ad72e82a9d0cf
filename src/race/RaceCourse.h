#pragma once
// The race of the loaded tours as a run of steps, without threads or
// windows: each tour's two copies cut to the visible km range, the start
// positions, and what every step moves on. One step is one recording
// interval of race time, the finest interval of the tours in the race: a
// 5-s tour moves on by one data set a step, a 20-s tour beside it by one
// every fourth step.
#include <QPoint>
#include <array>
#include <cstdint>

#include "data/ConvConstTypes.h"

// The nearest-sample search of FindIndexByDistance in either direction:
// forward it is FindIndexByDistance (a tie goes to the earlier sample),
// backward it scans from the high index down (a tie goes to the later one).
enum class TSearchDirection { Forward, Backward };
int32_t FindIndexByDistance(const THacBase& HacBase, double Distance, TSearchDirection Direction);

// Lead indicator of a comparison rider against the reference rider.
constexpr uint8_t LeadAhead = 0;
constexpr uint8_t LeadBehind = 1;
constexpr uint8_t LeadLevel = 2;  // or no comparison possible

// One tour of the race.
struct TRaceTour {
    THacBase Processed;  // read with the calculations (no zero-speed samples)
    THacBase Raw;        // read without them: stops stay in it
    int32_t Interval = StandardSampleInterval;  // the tour's recording interval, s
    // Index in the whole processed tour of the first visible sample; -1 when
    // the visible range could not be located (the copies stay whole).
    int32_t FirstIndex = -1;
    // Raw samples after the first visible one; 0 when not located.
    int32_t Steps = 0;
    double XOffset = 0;  // km by which the tour's curve is moved on the chart
    double YOffset = 0;  // m
};

// A tour's copies cut to the chart's visible range [Min, Max]; the curve is
// moved by XOffset, so the tour's own km are Min - XOffset .. Max - XOffset.
// The range counts as located when both ends are found in the processed
// copy; then the raw copy is cut with its own indices.
TRaceTour CutRaceTour(THacBase Processed, THacBase Raw, int32_t Interval, double Min, double Max, double XOffset,
                      double YOffset);

// Where one rider is after a step, and what the race-mode window shows of it.
struct TRiderStep {
    // Where the rider stands on the profile chart (km, m, the curve's
    // shift included); ImagePos is the image's top-left pixel there, set on
    // the main thread, which owns the chart.
    double ChartKm = 0;
    double ChartAltitude = 0;
    QPoint ImagePos;
    // Ref: distance in km of the tour; Add1/Add2: gap to Ref in km.
    double Distance = 0;
    double Altitude = 0;  // m
    // Ref: ride time; Add1/Add2: time gap to Ref.
    TDateTime Time = 0;
    uint8_t Lead = LeadLevel;  // Add1/Add2 only
    // The current sample in the rider's whole processed tour.
    int32_t SampleIndex = -1;
};

struct TAnimStep {
    int32_t Step = -1;  // -1: the start positions
    std::array<TRiderStep, 3> Riders;
};

class TRaceCourse {
public:
    // LoadState 10, 20 or 30 says which of Tours (Ref, Add1, Add2) race.
    TRaceCourse(int LoadState, bool UsePureRideTime, std::array<TRaceTour, 3> Tours);

    int LoadState() const { return loadState_; }
    bool Races(int Slot) const;
    const TRaceTour& Tour(int Slot) const { return tours_[static_cast<size_t>(Slot)]; }
    // Race time of one step, s: the finest recording interval in the race.
    int32_t StepSeconds() const { return stepSeconds_; }
    // The largest number of steps of the tours.
    int32_t StepCount() const { return stepCount_; }
    // Every rider at its first raw sample; times and gaps 0, all level.
    const TAnimStep& ShowStart();
    // Step S moves every rider whose raw copy goes on; the others keep their
    // values. Raises "no REF in Thread.Execute()" without a reference tour.
    const TAnimStep& ComputeStep(int32_t S);
    const TAnimStep& State() const { return state_; }

private:
    int32_t SampleAt(int32_t S, const TRaceTour& Tour) const;
    // The rider stands at raw sample K: on the chart and, when K is a new
    // sample with speed, one processed sample further.
    void MoveTo(int Slot, int32_t K);

    int loadState_;
    bool pureRideTime_;
    std::array<TRaceTour, 3> tours_;
    int32_t stepSeconds_ = StandardSampleInterval;
    int32_t stepCount_ = 0;
    TAnimStep state_;
    std::array<int32_t, 3> atSample_{-1, -1, -1};  // raw sample each rider stands at
};
