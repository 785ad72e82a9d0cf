#include "cli/TourJson.h"

#include <cmath>

#include "data/TextCodec.h"

using nlohmann::ordered_json;

namespace {

// JSON has no NaN or infinity; such a value (a fault upstream) becomes null
// rather than a text no parser accepts.
ordered_json Num(double value) {
    if (!std::isfinite(value)) return nullptr;
    return value;
}

template <typename TStop>
ordered_json StopsToJson(const std::vector<TStop>& stops) {
    ordered_json list = ordered_json::array();
    for (const TStop& s : stops)
        list.push_back({{"Number", s.Number}, {"dDistance", Num(s.dDistance)}, {"Duration", Num(s.Duration)}});
    return list;
}

ordered_json TourInfoToJson(const TTourInfo& t) {
    return {
        {"TourName", Win1252ToUtf8(t.TourName)},
        {"StartTime", Num(t.StartTime)},
        {"EndTime", Num(t.EndTime)},
        {"StartPlace", Win1252ToUtf8(t.StartPlace)},
        {"EndPlace", Win1252ToUtf8(t.EndPlace)},
        {"dDistance", Num(t.dDistance)},
        {"dNetUphillAltDiff", Num(t.dNetUphillAltDiff)},
        {"NetRideTime", Num(t.NetRideTime)},
        {"PauseCount", t.PauseCount},
        {"Pauses", StopsToJson(t.Pauses)},
        {"StillStands", StopsToJson(t.StillStands)},
        {"dAveSpeed", Num(t.dAveSpeed)},
        {"dAvePower", Num(t.dAvePower)},
        {"dAveSlope", Num(t.dAveSlope)},
        {"dAltPerHour", Num(t.dAltPerHour)},
        {"AveHeartRate", t.AveHeartRate},
        {"dAveTemperature", Num(t.dAveTemperature)},
        {"dCED", Num(t.dCED)},
        {"Notes", Win1252ToUtf8(t.Notes)},
        {"RecMode", t.RecMode},
        {"SampleInterval", t.SampleInterval},
        {"IrregularSampleSteps", t.IrregularSampleSteps},
    };
}

ordered_json BikerInfoToJson(const TBikerInfo& b) {
    return {
        {"LastName", Win1252ToUtf8(b.LastName)},
        {"FirstName", Win1252ToUtf8(b.FirstName)},
        {"BirthDate", Num(b.BirthDate)},
        {"BikerWeight", b.BikerWeight},
        {"MaterialWeight", b.MaterialWeight},
        {"MaxPulse", b.MaxPulse},
        {"RestPulse", b.RestPulse},
        {"Club", Win1252ToUtf8(b.Club)},
        {"Material", Win1252ToUtf8(b.Material)},
        {"Firmware", Win1252ToUtf8(b.Firmware)},
    };
}

ordered_json HacSetToJson(const THacSet& s) {
    return {
        {"dDistance", Num(s.dDistance)},
        {"Altitude", s.Altitude},
        {"dSpeed", Num(s.dSpeed)},
        {"dSlope", Num(s.dSlope)},
        {"SlopeValid", s.SlopeValid},
        {"HeartRate", s.HeartRate},
        {"HRValid", s.HRValid},
        {"dTemperature", Num(s.dTemperature)},
        {"TempValid", s.TempValid},
        {"dPowerClimb", Num(s.dPowerClimb)},
        {"dPowerAir", Num(s.dPowerAir)},
        {"dPowerRoll", Num(s.dPowerRoll)},
        {"MarkerText", Win1252ToUtf8(s.MarkerText)},
        {"MarkerTime", Num(s.MarkerTime)},
        {"dMarkerDistance", Num(s.dMarkerDistance)},
        {"dMarkerAltitude", Num(s.dMarkerAltitude)},
        {"dCadence", Num(s.dCadence)},
    };
}

// Everything but the data sets.
ordered_json TourHeadJson(const std::string& FileName, const std::optional<std::string>& Error,
                          const TTourInfo& TourInfo, const TBikerInfo& BikerInfo) {
    ordered_json result;
    // The file name comes from the command line, the message may quote bytes
    // of the file: both are made valid UTF-8.
    result["file"] = EnsureUtf8(FileName);
    result["error"] = Error ? ordered_json(EnsureUtf8(*Error)) : ordered_json(nullptr);
    result["tourInfo"] = TourInfoToJson(TourInfo);
    result["bikerInfo"] = BikerInfoToJson(BikerInfo);
    return result;
}

}  // namespace

ordered_json TourToJson(const std::string& FileName, const std::optional<std::string>& Error,
                        const THacBase& HacBase, const TTourInfo& TourInfo, const TBikerInfo& BikerInfo) {
    ordered_json result = TourHeadJson(FileName, Error, TourInfo, BikerInfo);
    ordered_json& sets = result["hacBase"] = ordered_json::array();
    for (const THacSet& s : HacBase) sets.push_back(HacSetToJson(s));
    return result;
}

void WriteTourJson(std::ostream& Out, const std::string& FileName, const std::optional<std::string>& Error,
                   const THacBase& HacBase, const TTourInfo& TourInfo, const TBikerInfo& BikerInfo) {
    // nlohmann writes the shortest text that reads back to the same double.
    std::string head = TourHeadJson(FileName, Error, TourInfo, BikerInfo).dump();
    head.pop_back();  // the closing brace; the data sets follow
    Out << head << ",\"hacBase\":[";
    const char* separator = "\n";
    for (const THacSet& s : HacBase) {
        Out << separator << HacSetToJson(s).dump();
        separator = ",\n";
    }
    Out << "\n]}\n";
}
