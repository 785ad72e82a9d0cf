#include "cli/TourEvaluation.h"

#include <cmath>

#include "app/charts/ChartScaling.h"
#include "app/charts/SeriesBuilders.h"
#include "app/settings/RiderNames.h"
#include "app/slots/PageEvaluation.h"
#include "data/TextCodec.h"

using nlohmann::ordered_json;

namespace {

// JSON has no NaN or infinity: such a value becomes null.
ordered_json Number(double value) {
    if (!std::isfinite(value)) return nullptr;
    return value;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

ordered_json SummaryJson(const TPageEvaluation& e) {
    const TSummaryPage& p = e.Page;
    return {
        {"title", Utf8(p.Title)},
        {"date", Utf8(p.TourDate)},
        {"start", Utf8(p.StartTime)},
        {"finish", Utf8(p.StopTime)},
        {"distance", Utf8(p.Distance)},
        {"climbing", Utf8(p.Uphill)},
        {"rideTime", Utf8(p.RideTime)},
        {"pauseTime", Utf8(p.PauseTime)},
        {"pauseHint", Utf8(p.PauseTimeHint)},
        {"aveSpeed", Utf8(p.AveSpeed)},
        {"temperature", Utf8(p.Temperature)},
        {"temperatureHint", Utf8(p.TemperatureHint)},
        {"energy", Utf8(p.Energy)},
        {"energyHint", Utf8(p.EnergyHint)},
        {"starsLine1", Utf8(e.Stars.Line1)},
        {"starsLine2", Utf8(e.Stars.Line2)},
        {"categoryHint", Utf8(p.CategoryHint)},
        {"notes", Utf8(p.Notes)},
        {"sampleInterval", Utf8(p.SampleInterval)},
    };
}

ordered_json ClimbJson(const TClimb& c) {
    return {
        {"code", c.Category},
        {"category", Utf8(CategoryName(c.Category))},
        {"startIndex", c.StartIndex},
        {"endIndex", c.EndIndex},
        {"startKm", Number(c.StartX)},
        {"startAltitude", Number(c.StartY)},
        {"endKm", Number(c.EndX)},
        {"endAltitude", Number(c.EndY)},
        {"heightGain", Number(c.HeightGain)},
        {"length", Number(c.Length())},
        {"averageSlope", Number(AverageSlope(c.SlopeSeries, c.StartX, c.EndX))},
        {"maxSlope", Number(MaxSlope(c.SlopeSeries, c.StartX, c.EndX))},
    };
}

}  // namespace

ordered_json TourEvaluationJson(const std::string& fileName, const std::optional<std::string>& error, bool nothingToShow,
                                const THacBase& hac, const TTourInfo& tour, const TBikerInfo& biker) {
    ordered_json result;
    result["file"] = EnsureUtf8(fileName);
    result["error"] = error ? ordered_json(EnsureUtf8(*error)) : ordered_json(nullptr);
    if (nothingToShow) {
        result["summary"] = nullptr;
        result["referenceCED"] = nullptr;
        result["stars"] = nullptr;
        result["climbs"] = ordered_json::array();
        result["markerRows"] = ordered_json::array();
        return result;
    }

    // The window shows German numbers whatever the system's locale.
    const TTourPage page(hac, tour, biker, QLocale(QLocale::German, QLocale::Germany));
    const TPageEvaluation& e = page.Evaluation;

    result["summary"] = SummaryJson(e);
    result["referenceCED"] = e.Page.ReferenceCED ? Number(*e.Page.ReferenceCED) : ordered_json(nullptr);
    result["stars"] = e.Stars.Stars;
    ordered_json& climbs = result["climbs"] = ordered_json::array();
    for (const TClimb& c : e.Climbs) climbs.push_back(ClimbJson(c));
    ordered_json& rows = result["markerRows"] = ordered_json::array();
    for (const QString& row : e.MarkerRows) rows.push_back(Utf8(row));
    return result;
}
