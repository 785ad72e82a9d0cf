/*
 * Turns a tour specification into the bytes of a tour file: header lines, binary records of 20
 * bytes each, then marker lines. WriteTurFile stores what BuildTurFile returns, and
 * MakeSyntheticTour fills a specification with a generated ride for them.
 */
#include "turgen/TurWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>

namespace turgen {

namespace {

// Shifting puts the low byte first whatever the host's byte order: 300 in two bytes becomes 2C 01.
void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string BuildTurFile(const TurFileSpec& s) {
    std::string out;
    auto line = [&](const std::string& text) { out += text + s.LineEnd; };
    const TurRecord last = s.Records.empty() ? TurRecord{} : s.Records.back();

    line(s.HeaderText);
    line(s.FwMajor);
    line(s.FwMinor);
    line(s.FwBuild);
    line(s.TourName);
    line(s.StartPlace);
    line(s.EndPlace);
    line(s.StartDate);
    line(s.StartTime);
    // An override replaces only the text of the count. The notes below are still all written, so a
    // test can make the two disagree; the record and marker counts work alike.
    line(s.NoticeCountLine.value_or(std::to_string(s.Notes.size())));
    for (const std::string& note : s.Notes) line(note);
    line(s.DistanceLine.value_or(std::to_string(last.Distance10m)));
    line(s.DurationLine.value_or(std::to_string(last.TimeSecs)));
    // The lines carry no labels, so fillers like these keep the later fields in their places.
    for (int i = 0; i < 9; ++i) line("0");
    line(s.RecModeLine);
    for (int i = 0; i < 8; ++i) line("Reserve");
    line(s.LastName);
    line(s.FirstName);
    line(s.BirthDate);
    line(s.Club);
    line(s.WeightLine);
    line(s.MaxPulseLine);
    line(s.RestPulseLine);
    line(s.Material);
    line(s.MaterialWeightLine);
    line("0");
    line(s.UnusedDurationLine);
    for (int i = 0; i < 12; ++i) line("Reserve");
    line(s.DataCountLine.value_or(std::to_string(s.Records.size())));
    for (const TurRecord& r : s.Records) {
        PutLE(out, 0, 4);
        PutLE(out, static_cast<uint32_t>(r.TimeSecs), 4);
        PutLE(out, static_cast<uint32_t>(r.Distance10m), 4);
        // The cast keeps the bits of an altitude below zero: -5 is written as FB FF.
        PutLE(out, static_cast<uint16_t>(r.Altitude), 2);
        out.push_back(static_cast<char>(r.HeartRate));
        out.push_back(static_cast<char>(r.Cadence));
        out.push_back(static_cast<char>(r.Temperature));
        PutLE(out, 0, 3);
    }
    // Appended as it is, without a line end.
    out += s.AfterRecords;
    line(s.MarkerCountLine.value_or(std::to_string(s.Markers.size())));
    for (const TurMarker& m : s.Markers) {
        line(std::to_string(m.TimeSecs));
        if (m.HasTextLine) line(m.Text);
    }
    return out;
}

void WriteTurFile(const std::string& path, const TurFileSpec& tourFile) {
    // Binary mode keeps line ends and record bytes unchanged; text mode may expand a 0A byte
    // inside a record.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot write " + path);
    const std::string data = BuildTurFile(tourFile);
    f.write(data.data(), static_cast<std::streamsize>(data.size()));
}

TurFileSpec MakeSyntheticTour(int Samples, unsigned Seed) {
    TurFileSpec tourFile;
    tourFile.TourName = "Synthetische Tour";
    std::mt19937 rng(Seed);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    // Samples must not be negative: the cast would make it a huge size and reserve would throw.
    tourFile.Records.reserve(static_cast<size_t>(Samples));
    double distance10m = 0, heart = 110;
    for (int i = 0; i < Samples; ++i) {
        const double phase = i / 180.0;
        const double altitude = 400 + 300 * std::sin(phase) + 40 * std::sin(phase * 7.3);
        const double slope = std::cos(phase);  // climbing is slower
        const bool stopped = (i % 700) >= 690;  // a stop of 200 s now and then
        const double speedKmh = stopped ? 0 : 24 - 9 * slope + 2 * noise(rng);
        // Summed as a double and truncated only in the record, so fractions carry over: 24 km/h
        // adds 13.33 units per sample.
        distance10m += speedKmh / 3.6 * 20 / 10;
        heart = std::clamp(heart + 3 * noise(rng) + (stopped ? -4 : 0.8 * slope), 80.0, 185.0);
        TurRecord r;
        r.TimeSecs = i * 20;
        r.Distance10m = static_cast<int32_t>(distance10m);
        r.Altitude = static_cast<int16_t>(altitude);
        r.HeartRate = static_cast<uint8_t>(heart);
        r.Cadence = static_cast<int8_t>(stopped ? 0 : 80 + 10 * noise(rng));
        r.Temperature = static_cast<int8_t>(18 + 4 * std::sin(i / 900.0));
        tourFile.Records.push_back(r);
    }
    // 2500 samples give two markers, at 20007 s and 40007 s, each 7 s past a record; 1000 samples
    // give none.
    for (int i = 1; i * 1000 < Samples; ++i) tourFile.Markers.push_back({i * 1000 * 20 + 7, "Marke " + std::to_string(i)});
    return tourFile;
}

}  // namespace turgen
