#include "data/TurParser.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "data/DataBlockCheck.h"
#include "data/Numbers.h"
#include "data/RecordSpeeds.h"
#include "data/RovantaError.h"
#include "data/SampleInterval.h"

namespace {

const std::string& kReader = TurReaderName;
constexpr size_t kRecordSize = 20;

// Formulas are evaluated in extended precision and stored as double, as in
// the calculations.
using Extended = long double;

// Errors of the reading steps carry the reader's name.
template <class F>
auto WithReaderName(F&& step) {
    try {
        return step();
    } catch (const std::exception& e) {
        ReraiseIn(e, kReader);
    }
}

// Date lines that do not parse stand for 1 January 2003, midnight.
TDateTime DateTimeOrDefault(const std::string& text) {
    if (auto value = TryStrToDateTimeGerman(text)) return *value;
    return *TryEncodeDate(2003, 1, 1);
}

// Rider weights and pulses: 0 unless the line holds a number from 0 to 255.
uint8_t ByteField(const std::string& line) {
    const auto value = TryStrToInt(line);
    return value && *value >= 0 && *value <= 255 ? static_cast<uint8_t>(*value) : 0;
}

// The whole line is compared: "1 " is not mode 1.
uint8_t RecModeOf(const std::string& line) {
    if (line.size() == 1 && line[0] >= '0' && line[0] <= '3') return static_cast<uint8_t>(line[0] - '0');
    return RecModeUnknown;
}

void SkipLines(TTurStream& s, int count) {
    for (int i = 0; i < count; ++i) ReadStreamLine(s);
}

int32_t LE32(const char* p) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(p[i]);
    return static_cast<int32_t>(v);
}

int16_t LE16(const char* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint8_t>(p[0]) |
                                                      (static_cast<uint8_t>(p[1]) << 8)));
}

// Lines 1 to 10; returns N, the number of notice lines (-1 when unreadable).
int32_t ReadLeadingLines(TTurStream& s, TTourInfo& TourInfo, TBikerInfo& BikerInfo) {
    ReadStreamLine(s);  // header text
    const std::string major = ReadStreamLine(s);
    const std::string minor = ReadStreamLine(s);
    const std::string build = ReadStreamLine(s);
    BikerInfo.Firmware = major + "." + minor + "." + build;
    TourInfo.TourName = ReadStreamLine(s);
    TourInfo.StartPlace = ReadStreamLine(s);
    TourInfo.EndPlace = ReadStreamLine(s);
    const std::string date = ReadStreamLine(s);
    const std::string time = ReadStreamLine(s);
    // The year is followed directly by the hour; the parser stops at 4 digits.
    TourInfo.StartTime = DateTimeOrDefault(date + time + ":00");
    return StrToIntDef(ReadStreamLine(s), -1);
}

// Lines N+11 to N+53: the tour and the rider.
void ReadTourAndRider(TTurStream& s, TTourInfo& TourInfo, TBikerInfo& BikerInfo) {
    TourInfo.dDistance = [&] {
        const auto value = TryStrToInt(ReadStreamLine(s));
        return value ? *value / 100.0 : -1.0;
    }();
    const int32_t duration = StrToInt(ReadStreamLine(s));
    if (auto d = TrySecondsToDuration(duration)) TourInfo.EndTime = AddDuration(TourInfo.StartTime, *d);
    SkipLines(s, 9);
    TourInfo.RecMode = RecModeOf(ReadStreamLine(s));
    SkipLines(s, 8);
    BikerInfo.LastName = ReadStreamLine(s);
    BikerInfo.FirstName = ReadStreamLine(s);
    SetBirthDate(BikerInfo, TryStrToBirthDate(ReadStreamLine(s)));
    BikerInfo.Club = ReadStreamLine(s);
    BikerInfo.BikerWeight = ByteField(ReadStreamLine(s));
    BikerInfo.MaxPulse = ByteField(ReadStreamLine(s));
    BikerInfo.RestPulse = ByteField(ReadStreamLine(s));
    BikerInfo.Material = ReadStreamLine(s);
    BikerInfo.MaterialWeight = ByteField(ReadStreamLine(s));
    SkipLines(s, 1);
    StrToInt(ReadStreamLine(s));  // a duration nobody uses, but the device always writes it
    SkipLines(s, 12);
}

// The block of D records of 20 bytes. A block announced longer than the file
// is not allocated: the complete records are read, then the read error is
// raised as for any file that ends early. The time steps between the records
// give the tour's recording interval, also for a block cut short. A complete
// block is checked before anything uses it. Times receives the records' times.
void ReadDataSets(TTurStream& s, int32_t D, THacBase& HacBase, TTourInfo& TourInfo, std::vector<int64_t>& times) {
    const size_t available = (s.Data.size() - s.Pos) / kRecordSize;
    const bool cutShort = static_cast<size_t>(D) > available;
    const int count = cutShort ? static_cast<int>(available) : D;
    HacBase.SetLength(count);
    const TDateTime noMarkerTime = *TryEncodeDate(2003, 1, 1);
    times.assign(static_cast<size_t>(count), 0);
    TSampleIntervalCounter steps;
    for (int i = 0; i < count; ++i) {
        const char* r = s.Data.data() + s.Pos;
        s.Pos += kRecordSize;
        times[i] = LE32(r + 4);  // 64 bits: the steps between any 32-bit times
        THacSet& set = HacBase[i];
        set.dDistance = LE32(r + 8) / 100.0;
        set.Altitude = LE16(r + 12);
        set.HeartRate = static_cast<uint8_t>(r[14]);
        set.dCadence = static_cast<int8_t>(r[15]);
        set.dTemperature = static_cast<int8_t>(r[16]);
        set.HRValid = false;
        set.dSlope = set.dPowerClimb = set.dPowerAir = set.dPowerRoll = 0;
        set.dMarkerDistance = set.dMarkerAltitude = 0;
        set.MarkerText.clear();
        set.MarkerTime = noMarkerTime;
        if (i > 0) steps.Add(times[i] - times[i - 1]);
    }
    TourInfo.SampleInterval = steps.Interval();
    TourInfo.IrregularSampleSteps = steps.IrregularSteps();
    DeriveRecordSpeeds(HacBase, times, TourInfo.SampleInterval);
    if (cutShort) {
        s.Pos = s.Data.size();
        throw ERovanta(rtl::SReadError);
    }
    CheckDataBlock(HacBase, times, TourInfo.SampleInterval);
}

// Distance and altitude of a marker T seconds after the start, interpolated
// between the samples around it (Interval s apart); written to data set idx.
// Every divisor is a positive time or distance step, so the results stay
// finite.
void PlaceMarker(THacBase& HacBase, int idx, int32_t T, int32_t Interval) {
    const int high = HacBase.High();
    const int j = T / Interval;  // the sample at or before the marker
    const int r = T % Interval;
    const Extended v =
        j < high ? (Extended{HacBase[j].dSpeed} + HacBase[j + 1].dSpeed) / 2 : Extended{HacBase[j].dSpeed};
    THacSet& marker = HacBase[idx];
    marker.dMarkerDistance = static_cast<double>(r / Extended{3600} * v + HacBase[j].dDistance);

    int from;  // the interval from..from+1 whose slope carries the altitude
    if (j < high)
        from = j;
    else if (j > 0)
        from = j - 1;
    else
        throw ERovanta("Too less datasets");
    const Extended dA = HacBase[from + 1].Altitude - HacBase[from].Altitude;
    const Extended dD = Extended{HacBase[from + 1].dDistance} - HacBase[from].dDistance;
    marker.dMarkerAltitude =
        dD > 0 ? static_cast<double>(dA / dD * (Extended{marker.dMarkerDistance} - HacBase[j].dDistance) +
                                     HacBase[j].Altitude)
               : HacBase[j].Altitude;
}

// Reading errors of the section are raised as they are; only the placement
// of a marker names the reader.
void ReadMarkerSection(TTurStream& s, THacBase& HacBase, int32_t Interval) {
    ReadStreamLine(s);  // the rest of the line after the data block
    const int32_t M = StrToIntDef(ReadStreamLine(s), -1);
    // Every marker consumes at least one line, so a huge M ends at the end of
    // the data with the read error.
    for (int32_t k = 0; k < M; ++k) {
        const int32_t T = StrToIntDef(ReadStreamLine(s), -1);
        if (T <= -1) continue;
        const int64_t idx = (int64_t{T} + Interval / 2) / Interval;  // the nearest sample
        if (idx > HacBase.High()) {
            ReadStreamLine(s);
            continue;
        }
        std::string text = ReadStreamLine(s);
        THacSet& marker = HacBase[static_cast<size_t>(idx)];
        marker.MarkerTime = TrySecondsToDuration(T).value_or(0);
        try {
            PlaceMarker(HacBase, static_cast<int>(idx), T, Interval);
        } catch (const std::exception& e) {
            marker.MarkerText = std::move(text);
            ReraiseIn(e, kReader);
        }
        marker.MarkerText = std::move(text);
    }
}

}  // namespace

std::string LoadTURFile(const std::string& FileName) {
    std::ifstream file(FileName, std::ios::binary);
    if (!file) throw ERovanta("Cannot open file \"" + FileName + "\". " + std::strerror(errno));
    std::error_code ec;
    const auto size = std::filesystem::file_size(FileName, ec);
    std::string data;
    if (!ec) data.resize(static_cast<size_t>(size));
    if (!file.read(data.data(), static_cast<std::streamsize>(data.size()))) throw ERovanta(rtl::SReadError);
    return data;
}

std::string ReadStreamLine(TTurStream& Stream) {
    const std::string& d = Stream.Data;
    const void* lf = Stream.Pos < d.size() ? std::memchr(d.data() + Stream.Pos, '\n', d.size() - Stream.Pos) : nullptr;
    if (!lf) {
        Stream.Pos = d.size();
        throw ERovanta(rtl::SReadError);
    }
    const size_t end = static_cast<size_t>(static_cast<const char*>(lf) - d.data());
    std::string line = d.substr(Stream.Pos, end - Stream.Pos);
    Stream.Pos = end + 1;
    return line;
}

void CheckTURFileExists(const std::string& FileName) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(FileName, ec))
        RaiseInFunction("File \"" + FileName + "\" not found!", kReader);
}

void TTurParser::ReadHeaderAndDataSets(THacBase& HacBase, TTourInfo& TourInfo, TBikerInfo& BikerInfo) {
    TTurStream& s = stream_;
    const int32_t N = WithReaderName([&] { return ReadLeadingLines(s, TourInfo, BikerInfo); });
    TourInfo.Notes.clear();
    if (N == -1) RaiseInFunction("Invalid number of notice lines", kReader);
    // The notice lines and the count of data sets raise their reading errors
    // as they are; the lines between them name the reader.
    for (int32_t i = 0; i < N; ++i) TourInfo.Notes += ReadStreamLine(s) + "\r\n";
    WithReaderName([&] { ReadTourAndRider(s, TourInfo, BikerInfo); });
    const int32_t D = StrToIntDef(ReadStreamLine(s), -1);
    if (D <= -1) RaiseInFunction("Invalid number of dataset lines", kReader);
    try {
        ReadDataSets(s, D, HacBase, TourInfo, times_);
    } catch (const ETourUnreadable&) {
        throw;  // our own words, without the reader's name
    } catch (const std::exception& e) {
        ReraiseIn(e, kReader);
    }
}

void TTurParser::ReadMarkers(THacBase& HacBase, int32_t SampleInterval) {
    ReadMarkerSection(stream_, HacBase, SampleInterval);
}

TRecordedSets ReadRecordedSets(std::string Data) {
    TTurParser parser(std::move(Data));
    TRecordedSets recorded;
    TTourInfo tourInfo;
    TBikerInfo bikerInfo;
    parser.ReadHeaderAndDataSets(recorded.HacBase, tourInfo, bikerInfo);
    recorded.Times = parser.RecordTimes();
    return recorded;
}
