#include "cli/TourSummary.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>
#include <vector>

#include "cli/GermanFormat.h"
#include "data/SampleInterval.h"
#include "data/TextCodec.h"

namespace {

struct TStopLine {
    double Distance;
    TDateTime Duration;
    bool IsPause;
};

// Pauses and short stops in the order of distance; at the same distance the
// pause comes first.
std::vector<TStopLine> MergedStops(const TTourInfo& t) {
    std::vector<TStopLine> lines;
    for (const TPauseInfo& p : t.Pauses) lines.push_back({p.dDistance, p.Duration, true});
    for (const TStillStandInfo& s : t.StillStands) lines.push_back({s.dDistance, s.Duration, false});
    std::stable_sort(lines.begin(), lines.end(), [](const TStopLine& a, const TStopLine& b) {
        return a.Distance < b.Distance || (a.Distance == b.Distance && a.IsPause && !b.IsPause);
    });
    return lines;
}

std::string OrDash(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos ? "–" : text; }

// A label and its value in aligned columns; a label with umlauts has more
// bytes than characters, so the padding counts characters.
void Row(std::ostringstream& out, const std::string& label, const std::string& value) {
    const auto chars = std::count_if(label.begin(), label.end(), [](char c) { return (c & 0xC0) != 0x80; });
    out << label << ':' << std::string(static_cast<size_t>(std::max<long>(1, 21 - chars)), ' ') << value << '\n';
}

}  // namespace

std::string TourSummaryText(const THacBase& HacBase, const TTourInfo& TourInfo, const TBikerInfo& BikerInfo) {
    const TTourInfo& t = TourInfo;
    std::ostringstream out;
    out << OrDash(Win1252ToUtf8(t.TourName)) << "\n\n";

    Row(out, "Datum", WeekdayNameDe(t.StartTime) + ", " + FormatDateGerman(t.StartTime));
    Row(out, "Start", FormatTimeHMS(t.StartTime) + " Uhr in " + OrDash(Win1252ToUtf8(t.StartPlace)));
    Row(out, "Ziel", FormatTimeHMS(t.EndTime) + " Uhr in " + OrDash(Win1252ToUtf8(t.EndPlace)));
    Row(out, "Strecke", FormatFixedDe(t.dDistance, 2) + " km");
    Row(out, "Höhenmeter", FormatFixedDe(t.dNetUphillAltDiff, 0) + " hm");
    Row(out, "Ø Steigung", FormatFixedDe(t.dAveSlope, 1) + " %");

    const TDateTime total = DurationBetween(t.StartTime, t.EndTime);
    const TDateTime pauseTime = total - t.NetRideTime;
    Row(out, "Fahrzeit (netto)", FormatDurationDe(t.NetRideTime) + " h");
    Row(out, "Pausenzeit", FormatDurationDe(pauseTime) + " h");
    Row(out, "Gesamtzeit", FormatDurationDe(total) + " h");
    if (const std::string interval = SampleIntervalText(t); !interval.empty()) out << interval << '\n';
    Row(out, "Ø Geschwindigkeit", FormatFixedDe(t.dAveSpeed, 1) + " km/h");
    Row(out, "Höhenmeter pro Std.", FormatFixedDe(t.dAltPerHour, 0) + " hm/h");

    bool anyTemp = false;
    double minTemp = 0, maxTemp = 0;
    for (const THacSet& s : HacBase) {
        if (!s.TempValid) continue;
        minTemp = anyTemp ? std::min(minTemp, s.dTemperature) : s.dTemperature;
        maxTemp = anyTemp ? std::max(maxTemp, s.dTemperature) : s.dTemperature;
        anyTemp = true;
    }
    if (anyTemp) {
        Row(out, "Ø Temperatur", FormatFixedDe(t.dAveTemperature, 1) + " °C");
        Row(out, "Min. Temperatur", FormatFixedDe(minTemp, 1) + " °C");
        Row(out, "Max. Temperatur", FormatFixedDe(maxTemp, 1) + " °C");
    } else {
        Row(out, "Temperatur", "keine gültigen Messwerte");
    }
    Row(out, "Ø Puls", fmt::format("{} bpm", t.AveHeartRate));
    Row(out, "Ø Leistung", FormatFixedDe(t.dAvePower, 0) + " W");
    Row(out, "Energieverbrauch",
        FormatFixedDe(t.dCED, 0) + " kJ = " + FormatFixedDe(t.dCED / KJPerKcal, 0) + " kcal");

    const std::string rider = Win1252ToUtf8(BikerInfo.FirstName) + " " + Win1252ToUtf8(BikerInfo.LastName);
    Row(out, "Fahrer", OrDash(rider) + fmt::format(", {} kg + {} kg Material", BikerInfo.BikerWeight,
                                                   BikerInfo.MaterialWeight));

    const std::vector<TStopLine> stops = MergedStops(t);
    out << fmt::format("\n{} Pause(n) und {} Kurzstopp(s)\n", t.Pauses.size(), t.StillStands.size());
    if (!stops.empty()) {
        out << fmt::format("{:>9}  {:>8}  {}\n", "km", "Dauer", "Art");
        for (const TStopLine& s : stops)
            out << fmt::format("{:>9}  {:>8}  {}\n", FormatFixedDe(s.Distance, 2), FormatDurationDe(s.Duration),
                               s.IsPause ? "Pause" : "Kurzstopp");
    }

    size_t markerCount = 0;
    for (const THacSet& s : HacBase) markerCount += s.MarkerText.empty() ? 0 : 1;
    out << fmt::format("\n{} Markierung(en)\n", markerCount);
    if (markerCount > 0) {
        out << fmt::format("{:>9}  {:>8}  {}\n", "km", "Zeit", "Text");
        for (const THacSet& s : HacBase)
            if (!s.MarkerText.empty())
                out << fmt::format("{:>9}  {:>8}  {}\n", FormatFixedDe(s.dMarkerDistance, 2),
                                   FormatDurationDe(s.MarkerTime), Win1252ToUtf8(s.MarkerText));
    }

    out << "\nNotizen\n";
    std::string notes = Win1252ToUtf8(t.Notes);
    if (notes.find_first_not_of(" \r\n") == std::string::npos) {
        out << "<keine Notizen>\n";
    } else {
        notes.erase(std::remove(notes.begin(), notes.end(), '\r'), notes.end());
        out << notes;
        if (notes.back() != '\n') out << '\n';
    }
    return out.str();
}
