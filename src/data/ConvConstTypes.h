#pragma once
// The in-memory model of one tour: the data sets (THacBase), the tour summary
// (TTourInfo) and the rider (TBikerInfo). Texts are the bytes of the tour
// file (Windows-1252); they are converted only where they are shown.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DateTimeUtils.h"

// The bike computer's usual recording interval, s. Some devices record at
// other intervals: a tour keeps its own in TTourInfo::SampleInterval.
constexpr int32_t StandardSampleInterval = 20;

// One data set.
struct THacSet {
    double dDistance = 0;        // km from the start; never decreases
    int16_t Altitude = 0;        // m
    double dSpeed = 0;           // km/h; -1 where the time step was not positive
    double dSlope = 0;           // %
    bool SlopeValid = false;
    int16_t HeartRate = 0;       // bpm
    bool HRValid = false;
    double dTemperature = 0;     // °C
    bool TempValid = false;
    double dPowerClimb = 0;      // W
    double dPowerAir = 0;        // W
    double dPowerRoll = 0;       // W
    std::string MarkerText;      // empty: no marker
    TDateTime MarkerTime = 0;    // from the start of the recording
    double dMarkerDistance = 0;  // km, interpolated
    double dMarkerAltitude = 0;  // m, interpolated
    double dCadence = 0;         // 1/min
};

// Total power of a data set.
inline double Pges(const THacSet& s) { return s.dPowerClimb + s.dPowerAir + s.dPowerRoll; }

// The data sets of a tour. Several holders may share one array: Share() gives
// another holder of the same sets (a change through one is seen by all),
// Copy() a separate array. Plain copying is not allowed, so every call site
// says which of the two it means.
class THacBase {
public:
    using Sets = std::vector<THacSet>;

    THacBase() : sets_(std::make_shared<Sets>()) {}
    explicit THacBase(Sets sets) : sets_(std::make_shared<Sets>(std::move(sets))) {}
    THacBase(const THacBase&) = delete;
    THacBase& operator=(const THacBase&) = delete;
    THacBase(THacBase&& other) noexcept : sets_(std::move(other.sets_)) { other.sets_ = std::make_shared<Sets>(); }
    THacBase& operator=(THacBase&& other) noexcept {
        if (this != &other) {
            sets_ = std::move(other.sets_);
            other.sets_ = std::make_shared<Sets>();
        }
        return *this;
    }

    THacBase Share() const { return THacBase(sets_); }
    THacBase Copy() const { return THacBase(*sets_); }
    // A separate array of Count sets from index From (clipped to the array).
    THacBase Copy(int From, int Count) const;
    bool SharesWith(const THacBase& other) const { return sets_ == other.sets_; }

    int Length() const { return static_cast<int>(sets_->size()); }
    int High() const { return Length() - 1; }
    size_t size() const { return sets_->size(); }
    bool empty() const { return sets_->empty(); }
    void SetLength(int n) { sets_->resize(n < 0 ? 0 : static_cast<size_t>(n)); }

    THacSet& operator[](size_t i) { return (*sets_)[i]; }
    const THacSet& operator[](size_t i) const { return (*sets_)[i]; }
    Sets& sets() { return *sets_; }
    const Sets& sets() const { return *sets_; }
    Sets::iterator begin() { return sets_->begin(); }
    Sets::iterator end() { return sets_->end(); }
    Sets::const_iterator begin() const { return sets_->begin(); }
    Sets::const_iterator end() const { return sets_->end(); }

private:
    explicit THacBase(std::shared_ptr<Sets> shared) : sets_(std::move(shared)) {}
    std::shared_ptr<Sets> sets_;
};

struct TPauseInfo {
    int32_t Number = 0;      // 1-based
    double dDistance = 0;    // km
    TDateTime Duration = 0;  // a multiple of the recording interval
};
using TPauseInfoArray = std::vector<TPauseInfo>;

struct TStillStandInfo {
    int32_t Number = 0;
    double dDistance = 0;
    TDateTime Duration = 0;
};
using TStillStandInfoArray = std::vector<TStillStandInfo>;

// Recording modes: 0 is the device's jogging mode, 4 "unknown" (also cleared).
constexpr uint8_t RecModeJogging = 0;
constexpr uint8_t RecModeUnknown = 4;

struct TTourInfo {
    std::string TourName;
    TDateTime StartTime = 0;
    TDateTime EndTime = 0;
    std::string StartPlace;
    std::string EndPlace;
    double dDistance = 0;           // km
    double dNetUphillAltDiff = 0;   // m
    TDateTime NetRideTime = 0;
    int32_t PauseCount = 0;
    TPauseInfoArray Pauses;
    TStillStandInfoArray StillStands;
    double dAveSpeed = 0;           // km/h
    double dAvePower = 0;           // W
    double dAveSlope = 0;           // %
    double dAltPerHour = 0;         // m/h
    int16_t AveHeartRate = 0;       // bpm
    double dAveTemperature = 0;     // °C
    double dCED = 0;                // kJ
    std::string Notes;              // each notice line followed by CR LF
    uint8_t RecMode = RecModeUnknown;
    // The recording interval in s: the most frequent time step between the
    // tour file's records. Every rule of the calculations given in data sets
    // counts in this interval.
    int32_t SampleInterval = StandardSampleInterval;
    // Time steps between records that differ from SampleInterval (gaps,
    // repeated times): the interval was assumed for them.
    int32_t IrregularSampleSteps = 0;
    // All time steps between the tour file's records: the records read - 1.
    int32_t SampleSteps = 0;
};

struct TBikerInfo {
    std::string LastName;
    std::string FirstName;
    TDateTime BirthDate = 0;
    uint8_t BikerWeight = 0;     // kg
    uint8_t MaterialWeight = 0;  // kg
    uint8_t MaxPulse = 0;        // bpm
    uint8_t RestPulse = 0;       // bpm
    std::string Club;
    std::string Material;
    std::string Firmware;
    // The tour file's date of birth did not parse: BirthDate holds the
    // reader's default date, no rider's birthday.
    bool BirthDateUnreadable = false;
};

// Resets all three records before a file is read; the array keeps its length.
void ClearTourRecords(THacBase& HacBase, TTourInfo& TourInfo, TBikerInfo& BikerInfo);

// The rider's date of birth as read from the tour file; none when the line
// did not parse, which gives the reader's default for date lines,
// 1 January 2003, marked as unreadable.
void SetBirthDate(TBikerInfo& BikerInfo, std::optional<TDateTime> BirthDate);

// Index of the data set nearest to Distance (km); a tie goes to the earlier
// set; -1 for an empty array.
int32_t FindIndexByDistance(const THacBase& HacBase, double Distance);

// FindIndexByDistance for a run of rising distances (the stops of a tour) in
// linear total time: each scan goes on from the first set that the previous
// one found at or beyond its distance. All sets before that one lie below
// the previous distance and so below the new one too, which makes the result
// the same as a scan from the start. A falling distance starts over.
class TDistanceScanner {
public:
    explicit TDistanceScanner(const THacBase& HacBase) : hacBase_(HacBase) {}
    int32_t Find(double Distance);

private:
    const THacBase& hacBase_;
    int32_t start_ = 0;
    double lastDistance_ = 0;
    bool started_ = false;
};
