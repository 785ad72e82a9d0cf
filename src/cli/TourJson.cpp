/*
 * Turns the records of a tour into JSON, either as a document tree or as text on a stream. Both
 * ways build the same head from file name, error, tour and rider, then add the data sets one by
 * one under hacBase, so a field added to a converter shows up in both. Texts become UTF-8 on the
 * way in because dump() throws on invalid UTF-8, and floating-point fields pass through
 * JsonNumber.
 */
#include "cli/TourJson.h"

#include <cmath>

#include "data/TextCodec.h"

using nlohmann::ordered_json;

namespace {

// Serves pauses and still stands alike: a stop type with Number, dDistance and Duration fits.
template <typename TStop>
ordered_json StopsToJson(const std::vector<TStop>& stops) {
    // Starts as an array so that a tour without stops gives [] and not null, which a
    // default-constructed value would be.
    ordered_json list = ordered_json::array();
    for (const TStop& s : stops)
        list.push_back({{"Number", s.Number}, {"dDistance", JsonNumber(s.dDistance)}, {"Duration", JsonNumber(s.Duration)}});
    return list;
}

ordered_json TourInfoToJson(const TTourInfo& t) {
    // Each inner pair starts with a string, so the list becomes an object and not an array.
    return {
        {"TourName", Win1252ToUtf8(t.TourName)},
        {"StartTime", JsonNumber(t.StartTime)},
        {"EndTime", JsonNumber(t.EndTime)},
        {"StartPlace", Win1252ToUtf8(t.StartPlace)},
        {"EndPlace", Win1252ToUtf8(t.EndPlace)},
        {"dDistance", JsonNumber(t.dDistance)},
        {"dNetUphillAltDiff", JsonNumber(t.dNetUphillAltDiff)},
        {"NetRideTime", JsonNumber(t.NetRideTime)},
        {"PauseCount", t.PauseCount},
        {"Pauses", StopsToJson(t.Pauses)},
        {"StillStands", StopsToJson(t.StillStands)},
        {"dAveSpeed", JsonNumber(t.dAveSpeed)},
        {"dAvePower", JsonNumber(t.dAvePower)},
        {"dAveSlope", JsonNumber(t.dAveSlope)},
        {"dAltPerHour", JsonNumber(t.dAltPerHour)},
        {"AveHeartRate", t.AveHeartRate},
        {"dAveTemperature", JsonNumber(t.dAveTemperature)},
        {"dCED", JsonNumber(t.dCED)},
        {"Notes", Win1252ToUtf8(t.Notes)},
        {"RecMode", t.RecMode},
        {"SampleInterval", t.SampleInterval},
        {"IrregularSampleSteps", t.IrregularSampleSteps},
    };
}

ordered_json BikerInfoToJson(const TBikerInfo& b) {
    // The weights and pulses are uint8_t and come out as JSON numbers, not as characters.
    return {
        {"LastName", Win1252ToUtf8(b.LastName)},
        {"FirstName", Win1252ToUtf8(b.FirstName)},
        {"BirthDate", JsonNumber(b.BirthDate)},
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
    // The readings go out even when their flag is false, so whoever reads the JSON must look at
    // SlopeValid, HRValid and TempValid first. An empty MarkerText means that the other marker
    // fields describe no marker.
    return {
        {"dDistance", JsonNumber(s.dDistance)},
        {"Altitude", s.Altitude},
        {"dSpeed", JsonNumber(s.dSpeed)},
        {"dSlope", JsonNumber(s.dSlope)},
        {"SlopeValid", s.SlopeValid},
        {"HeartRate", s.HeartRate},
        {"HRValid", s.HRValid},
        {"dTemperature", JsonNumber(s.dTemperature)},
        {"TempValid", s.TempValid},
        {"dPowerClimb", JsonNumber(s.dPowerClimb)},
        {"dPowerAir", JsonNumber(s.dPowerAir)},
        {"dPowerRoll", JsonNumber(s.dPowerRoll)},
        {"MarkerText", Win1252ToUtf8(s.MarkerText)},
        {"MarkerTime", JsonNumber(s.MarkerTime)},
        {"dMarkerDistance", JsonNumber(s.dMarkerDistance)},
        {"dMarkerAltitude", JsonNumber(s.dMarkerAltitude)},
        {"dCadence", JsonNumber(s.dCadence)},
    };
}

// Everything but the data sets.
ordered_json TourHeadJson(const std::string& FileName, const std::optional<std::string>& Error,
                          const TTourInfo& TourInfo, const TBikerInfo& BikerInfo) {
    ordered_json result;
    // The file name comes from the command line, the message may quote bytes
    // of the file: both are made valid UTF-8.
    result["file"] = EnsureUtf8(FileName);
    // The key is present in both cases, with null for no error. Both branches are spelled as
    // ordered_json because the conditional needs one common type.
    result["error"] = Error ? ordered_json(EnsureUtf8(*Error)) : ordered_json(nullptr);
    result["tourInfo"] = TourInfoToJson(TourInfo);
    result["bikerInfo"] = BikerInfoToJson(BikerInfo);
    return result;
}

}  // namespace

ordered_json TourToJson(const std::string& FileName, const std::optional<std::string>& Error,
                        const THacBase& HacBase, const TTourInfo& TourInfo, const TBikerInfo& BikerInfo) {
    ordered_json result = TourHeadJson(FileName, Error, TourInfo, BikerInfo);
    // The reference points into result, whose members ordered_json keeps in a vector: adding
    // another key while it is in use could leave it dangling.
    ordered_json& sets = result["hacBase"] = ordered_json::array();
    for (const THacSet& s : HacBase) sets.push_back(HacSetToJson(s));
    return result;
}

void WriteTourJson(std::ostream& Out, const std::string& FileName, const std::optional<std::string>& Error,
                   const THacBase& HacBase, const TTourInfo& TourInfo, const TBikerInfo& BikerInfo) {
    // nlohmann writes the shortest text that reads back to the same double.
    std::string head = TourHeadJson(FileName, Error, TourInfo, BikerInfo).dump();
    head.pop_back();  // the closing brace; the data sets follow
    // The head already has members, so a comma must come first; hacBase becomes the last key, as
    // in TourToJson.
    Out << head << ",\"hacBase\":[";
    // Written before each set, with a comma from the second one on, so no comma trails the last
    // set and a tour without sets still gives a valid empty array.
    const char* separator = "\n";
    for (const THacSet& s : HacBase) {
        Out << separator << HacSetToJson(s).dump();
        separator = ",\n";
    }
    Out << "\n]}\n";
}
