/*
 * Lays out a tour as German text for the terminal, from top to bottom: name, aligned value rows,
 * stops, markers and notes. Most rows copy the ready-made texts of the page evaluation, while a
 * few averages are formatted here from the tour record. Evaluation must therefore belong to the
 * same tour as the other arguments. Texts of the tour file are converted to UTF-8 at the point
 * where they are written.
 */
#include "cli/TourSummary.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>
#include <vector>

#include "cli/GermanFormat.h"
#include "app/common/DisplayText.h"
#include "data/TextCodec.h"

namespace {

// Common form of a pause and a short stop, so that both can be sorted in one list; IsPause keeps
// the kind for the tie rule and for the last column.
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
    // The sort is stable, so stops of the same kind at the same distance keep the order of the
    // tour's own lists.
    std::stable_sort(lines.begin(), lines.end(), [](const TStopLine& a, const TStopLine& b) {
        return a.Distance < b.Distance || (a.Distance == b.Distance && a.IsPause && !b.IsPause);
    });
    return lines;
}

// Empty and all-blank texts both become a dash.
std::string OrDash(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos ? "–" : text; }

// A label and its value in aligned columns; a label with umlauts has more
// bytes than characters, so the padding counts characters.
void Row(std::ostringstream& out, const std::string& label, const std::string& value) {
    // Continuation bytes of UTF-8 have the form 10xxxxxx and are not counted. "Höhenmeter" has 11
    // bytes but 10 characters, so 11 blanks follow its colon and the value lines up with that of
    // "Start", which gets 16.
    const auto chars = std::count_if(label.begin(), label.end(), [](char c) { return (c & 0xC0) != 0x80; });
    // A label of 20 or more characters still gets one blank before its value.
    out << label << ':' << std::string(static_cast<size_t>(std::max<long>(1, 21 - chars)), ' ') << value << '\n';
}

}  // namespace

std::string TourSummaryText(const THacBase& HacBase, const TTourInfo& TourInfo, const TBikerInfo& BikerInfo,
                            const TPageEvaluation& Evaluation) {
    // Whatever the window's summary page shows is taken from its texts, so
    // that the terminal and the window never disagree.
    const TTourInfo& t = TourInfo;
    const TSummaryPage& page = Evaluation.Page;
    const auto text = [](const QString& q) { return q.toStdString(); };
    std::ostringstream out;
    out << OrDash(Win1252ToUtf8(t.TourName)) << "\n\n";

    Row(out, "Datum", text(page.TourDate));
    Row(out, "Start", text(page.StartClock) + " in " + OrDash(Win1252ToUtf8(t.StartPlace)));
    Row(out, "Ziel", text(page.StopClock) + " in " + OrDash(Win1252ToUtf8(t.EndPlace)));
    Row(out, "Strecke", text(page.Distance));
    Row(out, "Höhenmeter", text(page.Uphill));
    Row(out, "Ø Steigung", FormatFixedDe(t.dAveSlope, 1) + " %");

    Row(out, "Fahrzeit (netto)", text(page.RideTime));
    Row(out, "Pausenzeit", text(page.PauseDuration));
    Row(out, "Gesamtzeit", text(page.TotalTime));
    // The text stands without a label, and an empty one leaves out the line altogether.
    if (!page.SampleInterval.isEmpty()) out << text(page.SampleInterval) << '\n';
    Row(out, "Ø Geschwindigkeit", text(page.AveSpeed));
    Row(out, "Höhenmeter pro Std.", FormatFixedDe(t.dAltPerHour, 0) + " hm/h");

    // Min and Max are read only when the evaluation marks them as valid; otherwise a single row
    // replaces all three.
    if (page.Temperatures.Valid) {
        const QLocale german(QLocale::German, QLocale::Germany);
        Row(out, "Ø Temperatur", text(page.Temperature));
        Row(out, "Min. Temperatur", text(TemperatureText(page.Temperatures.Min, german)) + " °C");
        Row(out, "Max. Temperatur", text(TemperatureText(page.Temperatures.Max, german)) + " °C");
    } else {
        Row(out, "Temperatur", "keine gültigen Messwerte");
    }
    Row(out, "Ø Puls", fmt::format("{} bpm", t.AveHeartRate));
    Row(out, "Ø Leistung", FormatFixedDe(t.dAvePower, 0) + " W");
    Row(out, "Energieverbrauch", text(page.Energy) + " " + text(page.EnergyHint));
    const TDifficultyStars& stars = Evaluation.Stars;
    // The joining blank is added only with a second line, so none is left before the bracket.
    const std::string starLines = text(stars.Line1) + (stars.Line2.isEmpty() ? "" : " " + text(stars.Line2));
    Row(out, "Schwierigkeit", starLines + " (" + text(page.CategoryHint) + ")");

    const std::string rider = Win1252ToUtf8(BikerInfo.FirstName) + " " + Win1252ToUtf8(BikerInfo.LastName);
    // With both names empty, rider is a single blank, which OrDash turns into a dash. fmt prints
    // the uint8_t weights as numbers.
    Row(out, "Fahrer", OrDash(rider) + fmt::format(", {} kg + {} kg Material", BikerInfo.BikerWeight,
                                                   BikerInfo.MaterialWeight));

    const std::vector<TStopLine> stops = MergedStops(t);
    // The counts come from the lists themselves, so they match the rows of the table below.
    out << fmt::format("\n{} Pause(n) und {} Kurzstopp(s)\n", t.Pauses.size(), t.StillStands.size());
    if (!stops.empty()) {
        out << fmt::format("{:>9}  {:>8}  {}\n", "km", "Dauer", "Art");
        for (const TStopLine& s : stops)
            out << fmt::format("{:>9}  {:>8}  {}\n", FormatFixedDe(s.Distance, 2), FormatDurationHMS(s.Duration),
                               s.IsPause ? "Pause" : "Kurzstopp");
    }

    size_t markerCount = 0;
    // Counted in a separate pass because the number is printed ahead of the table.
    for (const THacSet& s : HacBase) markerCount += s.MarkerText.empty() ? 0 : 1;
    out << fmt::format("\n{} Markierung(en)\n", markerCount);
    if (markerCount > 0) {
        out << fmt::format("{:>9}  {:>8}  {}\n", "km", "Zeit", "Text");
        for (const THacSet& s : HacBase)
            if (!s.MarkerText.empty())
                out << fmt::format("{:>9}  {:>8}  {}\n", FormatFixedDe(s.dMarkerDistance, 2),
                                   FormatDurationHMS(s.MarkerTime), Win1252ToUtf8(s.MarkerText));
    }

    out << "\nNotizen\n";
    std::string notes = Win1252ToUtf8(t.Notes);
    // Notes made up only of blanks and line ends count as none.
    if (notes.find_first_not_of(" \r\n") == std::string::npos) {
        out << "<keine Notizen>\n";
    } else {
        // The notes carry CR LF line ends; dropping each CR leaves plain LF for the terminal.
        notes.erase(std::remove(notes.begin(), notes.end(), '\r'), notes.end());
        out << notes;
        // back() needs a non-empty string: the check above found a character that is neither blank
        // nor line end, and it survives the removal of the CRs.
        if (notes.back() != '\n') out << '\n';
    }
    return out.str();
}
