/*
 * Builds the JSON object of the evaluate command from a tour that has already been read.
 * TourEvaluationJson writes the file name and the error, then either empty members or two parts:
 * the page with its summary, stars, climbs and marker rows, and the chosen range with the what-if
 * answers. For the second part it fills a reference slot, hands it to EvaluateSection and then
 * reads figures from both the returned section and the slot. The helpers each turn one piece of
 * these results into JSON, with null for a value that is absent.
 */
#include "cli/TourEvaluation.h"

#include "cli/TourJson.h"

#include <cmath>

#include "app/slots/PageEvaluation.h"
#include "app/slots/SectionEvaluation.h"
#include "data/TextCodec.h"

using nlohmann::ordered_json;

namespace {

// QString::toStdString gives UTF-8, which the JSON library needs for its strings.
std::string Utf8(const QString& text) { return text.toStdString(); }

// These are texts formatted for display, not numbers. The reference CED and the star count are
// written as raw values by TourEvaluationJson.
ordered_json SummaryJson(const TPageEvaluation& e) {
    const TSummaryPage& p = e.Page;
    // A braced list of pairs that each begin with a string becomes an object, and ordered_json
    // keeps the keys in the order written here.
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

// Carries the category both as its code and as its name. Both slopes are worked out from the
// climb's own slope series between its start and end, while the other figures are taken over from
// the climb.
ordered_json ClimbJson(const TClimb& c) {
    return {
        {"code", c.Category},
        {"category", Utf8(CategoryName(c.Category))},
        {"startIndex", c.StartIndex},
        {"endIndex", c.EndIndex},
        {"startKm", JsonNumber(c.StartX)},
        {"startAltitude", JsonNumber(c.StartY)},
        {"endKm", JsonNumber(c.EndX)},
        {"endAltitude", JsonNumber(c.EndY)},
        {"heightGain", JsonNumber(c.HeightGain)},
        {"length", JsonNumber(c.Length())},
        {"averageSlope", JsonNumber(AverageSlope(c.SlopeSeries, c.StartX, c.EndX))},
        {"maxSlope", JsonNumber(MaxSlope(c.SlopeSeries, c.StartX, c.EndX))},
    };
}

// Keeps an absent text (null) apart from an empty one ("").
ordered_json Text(const std::optional<QString>& text) { return text ? ordered_json(Utf8(*text)) : ordered_json(nullptr); }

// Only the number can be null; text and hint are written even when there is no value.
ordered_json Panel(std::optional<double> value, const TPanelText& text) {
    return {{"value", value ? JsonNumber(*value) : ordered_json(nullptr)}, {"text", Utf8(text.Text)}, {"hint", Utf8(text.Hint)}};
}

// Adds where the maximum lies. The panel is taken by value and returned, so a temporary can be
// wrapped directly inside the list of panels.
ordered_json AtKm(ordered_json panel, const TSeriesMaximum& max, bool ok) {
    panel["km"] = ok ? JsonNumber(max.Km) : ordered_json(nullptr);
    return panel;
}

// The reference row of the range: each panel's value unrounded, its text and
// hint as the window shows them once the idle refilter has run.
ordered_json SectionJson(const TSectionEvaluation& e, const TTourSlot& ref) {
    const TSlotStatistics& s = e.Statistics;
    // The range's totals come from the slot and its maxima from the statistics, so e must be the
    // result of evaluating this same slot.
    const TTourInfo& t = ref.VisibleTourInfo;
    const bool ok = s.Ok;
    // Turns a figure into "no value" when the statistics failed, so that numbers left in the slot
    // are not passed off as results.
    const auto value = [ok](double v) { return ok ? std::optional<double>(v) : std::nullopt; };
    const TSectionMaxima& m = s.Maxima;
    const auto& row = e.Row;
    // Ride time is a fraction of a day and is written in seconds: 0.5 becomes 43200. The maximum
    // altitude has no entry in the row of panels, so it is built by hand with a value and a km but
    // no text or hint.
    ordered_json panels = {
        {"distance", Panel(value(t.dDistance), row[spDist])},
        {"rideTime", Panel(value(t.NetRideTime * SecsPerDay), row[spRideTime])},
        {"aveSpeed", Panel(value(t.dAveSpeed), row[spAveSpeed])},
        {"climbing", Panel(value(t.dNetUphillAltDiff), row[spUphill])},
        {"maxAltitude", AtKm({{"value", ok ? JsonNumber(m.Altitude.Value) : ordered_json(nullptr)}}, m.Altitude, ok)},
        {"climbingRate", Panel(value(t.dAltPerHour), row[spAveVUphill])},
        {"aveHeartRate", Panel(value(t.AveHeartRate), row[spAveHR])},
        {"avePower", Panel(value(t.dAvePower), row[spAvePower])},
        {"aveSlope", Panel(value(t.dAveSlope), row[spAveSlope])},
        {"maxHeartRate", AtKm(Panel(value(m.HR.Value), row[spMaxHR]), m.HR, ok)},
        {"maxPower", AtKm(Panel(value(m.Power.Value), row[spMaxPower]), m.Power, ok)},
        {"maxSlope", AtKm(Panel(value(m.Slope.Value), row[spMaxSlope]), m.Slope, ok)},
    };
    const int all = static_cast<int>(ref.HacBase.size());
    // The bounds and indexes are written even if the statistics failed; a reader must look at
    // "error" first. The share is a percentage of all the tour's sets, 50 of 200 giving 25, and
    // the test for all > 0 avoids a division by zero.
    return {
        {"from", JsonNumber(e.Km.Lower)},
        {"to", JsonNumber(e.Km.Upper)},
        {"firstIndex", s.Range.First},
        {"lastIndex", s.Range.Last},
        {"error", ok ? ordered_json(nullptr) : ordered_json(Utf8(s.Error))},
        {"share", {{"value", ok && all > 0 ? JsonNumber(100.0 * s.Range.Count() / all) : ordered_json(nullptr)},
                   {"text", ok ? ordered_json(Utf8(s.Share)) : ordered_json(nullptr)}}},
        {"panels", panels},
        {"energy", {{"value", ok ? JsonNumber(t.dCED) : ordered_json(nullptr)},
                    {"text", ok ? ordered_json(Utf8(s.Energy.Text)) : ordered_json(nullptr)},
                    {"hint", ok ? ordered_json(Utf8(s.Energy.Hint)) : ordered_json(nullptr)}}},
    };
}

// Puts a question's setting and its limits beside the answer. Note the crossing: "status" comes
// from Panel1 and "statusHint" from Panel0, each null if that panel was not changed.
ordered_json QuestionJson(const TSpinEdit& edit, const TWhatIfAnswer& a, const TStatusChange& status) {
    return {
        {"change", {{"value", edit.Value}, {"min", edit.Min}, {"max", edit.Max}}},
        {"header", Utf8(a.Header)},
        {"result", Utf8(a.Result)},
        {"value", a.Value ? JsonNumber(*a.Value) : ordered_json(nullptr)},
        {"status", Text(status.Panel1)},
        {"statusHint", Text(status.Panel0)},
        {"statusReset", status.Reset},
    };
}

// The typed total weight is echoed as text, while the rider and material weights come from the
// slot. Status is indexed in the fixed order weight, time, power; a changed order would put
// messages under the wrong question.
ordered_json WhatIfJson(const TSectionEvaluation& e, const TTourSlot& ref, const TEvaluateOptions& options) {
    const TWhatIfPanel& w = e.WhatIf;
    return {
        {"totalWeight",
         {{"text", options.TotalWeight ? ordered_json(EnsureUtf8(*options.TotalWeight)) : ordered_json(nullptr)},
          {"status", Utf8(e.TotalWeightStatus)},
          {"riderWeight", ref.BikerInfo.BikerWeight},
          {"materialWeight", ref.BikerInfo.MaterialWeight}}},
        {"weight", QuestionJson(w.WeightChange, w.Weight, e.Status[0])},
        {"time", QuestionJson(w.TimeChange, w.Time, e.Status[1])},
        {"power", QuestionJson(w.MoreWatts, w.Power, e.Status[2])},
        // What the status bar tells once the three questions were answered.
        {"statusBar", {{"hint", Text(e.StatusBar.Panel0)}, {"message", Text(e.StatusBar.Panel1)}}},
    };
}

}  // namespace

// nothingToShow decides how much is written, not error: a tour with a reader error can still get
// its full evaluation beside the error text.
ordered_json TourEvaluationJson(const std::string& fileName, const std::optional<std::string>& error, bool nothingToShow,
                                const THacBase& hac, const TTourInfo& tour, const TBikerInfo& biker,
                                const TCalcSettings& settings, const TEvaluateOptions& options) {
    ordered_json result;
    result["file"] = EnsureUtf8(fileName);
    result["error"] = error ? ordered_json(EnsureUtf8(*error)) : ordered_json(nullptr);
    // Writes the same keys as the full result, so a reader need not test whether one exists: lists
    // are empty and the rest is null.
    if (nothingToShow) {
        result["summary"] = nullptr;
        result["referenceCED"] = nullptr;
        result["stars"] = nullptr;
        result["climbs"] = ordered_json::array();
        result["markerRows"] = ordered_json::array();
        result["section"] = nullptr;
        result["whatIf"] = nullptr;
        return result;
    }

    // The window shows German numbers whatever the system's locale.
    const QLocale german(QLocale::German, QLocale::Germany);
    // Must outlive the page part, because EvaluateSection below still needs its chart series.
    TTourPage page(hac, tour, biker, german);
    const TPageEvaluation& e = page.Evaluation;

    result["summary"] = SummaryJson(e);
    result["referenceCED"] = e.Page.ReferenceCED ? JsonNumber(*e.Page.ReferenceCED) : ordered_json(nullptr);
    result["stars"] = e.Stars.Stars;
    // The reference is good only until the next key is added: ordered_json keeps its members in a
    // vector, which may move when it grows. The climbs are therefore finished before "markerRows"
    // is created.
    ordered_json& climbs = result["climbs"] = ordered_json::array();
    for (const TClimb& c : e.Climbs) climbs.push_back(ClimbJson(c));
    ordered_json& rows = result["markerRows"] = ordered_json::array();
    for (const QString& row : e.MarkerRows) rows.push_back(Utf8(row));

    // The reference slot as a load leaves it (its visible copies are the
    // whole tour), with the page's unzoomed chart series.
    TTourSlot ref;
    ref.HacBase = hac.Copy();
    ref.TourInfo = tour;
    ref.BikerInfo = biker;
    ref.CalcSettings = settings;
    // Comes after the fields are filled, since it copies from them.
    ref.CopyToVisible();
    TSectionRequest request;
    // Without --from the request keeps its default range. ToKm is read untested because the parser
    // accepts only both ends or neither.
    if (options.FromKm) request.Km = TValueRange{*options.FromKm, *options.ToKm};
    if (options.TotalWeight) request.TotalWeight = QString::fromStdString(EnsureUtf8(*options.TotalWeight));
    request.WeightChange = options.WeightChange;
    request.TimeChange = options.TimeChange;
    request.MoreWatts = options.MoreWatts;
    // The page part is already in the result and survives an exception from here on.
    try {
        const TSectionEvaluation section = EvaluateSection(ref, page.Series, tour.RecMode, settings, request, german);
        result["section"] = SectionJson(section, ref);
        result["whatIf"] = WhatIfJson(section, ref, options);
    } catch (const std::exception& x) {
        // A what-if calculation refused the tour; the window would show its
        // error box.
        result["section"] = nullptr;
        // Here whatIf is an object with "error" as its only key. The top-level error stays as it
        // was, so RunCli's exit status does not change.
        result["whatIf"] = {{"error", EnsureUtf8(x.what())}};
    }
    return result;
}
