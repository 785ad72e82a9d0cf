#pragma once
// Writes TUR files: for the demo tour, test fixtures, benchmarks and fuzz
// seeds. Every header line is a text field so that tests can put anything
// into it; the counted lines default to the real counts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace turgen {

struct TurRecord {
    int32_t TimeSecs = 0;     // seconds from the start
    int32_t Distance10m = 0;  // distance in units of 10 m
    int16_t Altitude = 0;     // m
    uint8_t HeartRate = 0;    // bpm
    int8_t Cadence = 0;       // 1/min
    int8_t Temperature = 0;   // °C
};

struct TurMarker {
    int32_t TimeSecs = 0;
    std::string Text;
    bool HasTextLine = true;  // false writes only the time line
};

struct TurFileSpec {
    std::string HeaderText = "HAC4 Tour";
    std::string FwMajor = "3", FwMinor = "1", FwBuild = "1";
    std::string TourName = "Testtour", StartPlace = "Start", EndPlace = "Ziel";
    std::string StartDate = "01.06.2024", StartTime = "09:00";
    std::vector<std::string> Notes;
    std::optional<std::string> NoticeCountLine;  // default: Notes.size()
    std::optional<std::string> DistanceLine;     // default: last record's distance
    std::optional<std::string> DurationLine;     // default: last record's time
    std::string RecModeLine = "1";
    std::string LastName = "Muster", FirstName = "Max", BirthDate = "25.07.1978", Club = "RSV";
    std::string WeightLine = "75", MaxPulseLine = "185", RestPulseLine = "55";
    std::string Material = "Rennrad", MaterialWeightLine = "10";
    std::string UnusedDurationLine = "0";        // line N+41, must convert
    std::optional<std::string> DataCountLine;    // default: Records.size()
    std::vector<TurRecord> Records;
    std::string AfterRecords = "\n";             // rest of the line after the block
    std::optional<std::string> MarkerCountLine;  // default: Markers.size()
    std::vector<TurMarker> Markers;
    std::string LineEnd = "\n";
};

std::string BuildTurFile(const TurFileSpec& tourFile);
void WriteTurFile(const std::string& path, const TurFileSpec& tourFile);

// A plain ride of Samples records, 20 s apart, with hills, stops and markers;
// the same Seed gives the same tour.
TurFileSpec MakeSyntheticTour(int Samples, unsigned Seed = 1);

}  // namespace turgen
