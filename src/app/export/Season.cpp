/*
 * Collects tour files into one table with totals and writes it as aligned text or CSV. SeasonFiles
 * expands folders into a file list; ReadSeason reads each file, turns it into a row or a failure
 * with its reason, sorts the rows and sums them up. SeasonText and SeasonCsv only format the
 * finished TSeason. The CSV leaves failures out, so its caller gets them from SeasonFailuresText.
 */
#include "app/export/Season.h"

#include <QLocale>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fmt/format.h>

#include "app/common/DisplayText.h"
#include "app/slots/PageEvaluation.h"
#include "app/slots/TourFileRead.h"
#include "app/slots/TourSlots.h"
#include "data/TextCodec.h"

namespace fs = std::filesystem;

namespace {

// Built once on first use. Numbers in the text table keep German separators whatever the user's
// locale is.
const QLocale& German() {
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german;
}

// With the error_code overload an entry whose state can't be read counts as no tour file instead
// of throwing out of the folder scan.
bool IsTurFile(const fs::directory_entry& entry) {
    std::error_code ec;
    if (!entry.is_regular_file(ec)) return false;
    std::string ext = entry.path().extension().string();
    // The extension is compared in lower case, so "A.TUR" matches too. The lambda takes unsigned
    // char because std::tolower is undefined for negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".tur";
}

// A reason on one line: the reader's messages break their lines with CR LF.
std::string OneLine(const std::string& text) {
    std::string line;
    bool space = false;
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == ' ' || c == '\t') {
            // A blank is only remembered here and written before the next visible character. Runs
            // of blanks and line breaks thus shrink to one space, and none is left at the start or
            // end.
            space = !line.empty();
            continue;
        }
        if (space) line += ' ';
        space = false;
        line += c;
    }
    return line;
}

// The reason a tour is not in the table, after its file's name.
std::string FailureReason(const TTourFileRead& read) {
    // The order matters: Missing gives the shortest reason even if an error text exists.
    // ReadSeason asks only for reads with an Error or in jogging mode, so what passes both tests
    // is a jogging recording.
    if (read.Missing) return "nicht gefunden";
    if (read.Error)
        return (read.Unreadable ? "keine lesbare HAC-Tour: " : "nicht vollständig gelesen: ") +
               OneLine(EnsureUtf8(*read.Error));
    return slottext::JoggingRefused.toStdString();
}

TSeasonTour SeasonTour(const std::string& file, const TTourFileRead& read) {
    const TTourInfo& t = read.TourInfo;
    // The values of the summary page, computed by its own code.
    const TTourPage page(read.HacBase, t, read.BikerInfo, German());
    TSeasonTour tour;
    tour.FileName = file;
    tour.StartTime = t.StartTime;
    tour.Date = page.Evaluation.Page.TourDate;
    tour.Name = page.Evaluation.Page.Title;
    tour.Km = t.dDistance;
    tour.Climbing = t.dNetUphillAltDiff;
    // Held in seconds because Totals uses it as the weight for the averages.
    tour.RideSeconds = DurationSeconds(t.NetRideTime);
    tour.AveSpeed = t.dAveSpeed;
    tour.AveHeartRate = t.AveHeartRate;
    tour.AvePower = t.dAvePower;
    tour.Energy = t.dCED;
    tour.Stars = page.Evaluation.Stars.Stars;
    return tour;
}

// Averages are weighted by ride time, not taken as the mean of the tours' averages. 40 km in 2 h
// and 30 km in 1 h give 70 / 3 = 23.3 km/h, where the mean of 20 and 30 would be 25.
TSeasonTotals Totals(const std::vector<TSeasonTour>& tours) {
    TSeasonTotals s;
    double powerTime = 0, heartTime = 0, heartSeconds = 0;
    for (const TSeasonTour& t : tours) {
        ++s.Tours;
        s.Km += t.Km;
        s.Climbing += t.Climbing;
        s.RideSeconds += t.RideSeconds;
        s.Energy += t.Energy;
        s.Stars += t.Stars;
        // 200 W for 1 h and 100 W for 3 h give 500 / 4 = 125 W.
        powerTime += t.AvePower * t.RideSeconds;
        // A tour without a heart rate stays out of both the sum and its time; otherwise it would
        // pull the average towards 0.
        if (t.AveHeartRate > 0) {
            heartTime += t.AveHeartRate * t.RideSeconds;
            heartSeconds += t.RideSeconds;
        }
    }
    // Guards the divisions when there are no tours or none has ride time.
    if (s.RideSeconds > 0) {
        s.AveSpeed = s.Km / (s.RideSeconds / 3600);
        s.AvePower = powerTime / s.RideSeconds;
    }
    // Stays unset when no tour has a heart rate; the text then shows a dash and the CSV an empty
    // field.
    if (heartSeconds > 0) s.AveHeartRate = heartTime / heartSeconds;
    return s;
}

QString ToursText(int count) { return count == 1 ? QStringLiteral("1 Tour") : QString::number(count) + " Touren"; }

QString Fixed(double value, int decimals) { return FixedText(value, decimals, German()); }

// FormatDurationHMS takes days, so 5400 s go in as 0.0625.
QString Duration(double seconds) { return QString::fromStdString(FormatDurationHMS(seconds / SecsPerDay)); }

}  // namespace

std::vector<std::string> SeasonFiles(const std::vector<std::string>& Paths) {
    std::vector<std::string> files;
    for (const std::string& path : Paths) {
        std::error_code ec;
        // Whatever is not a folder is passed on unchecked, even a path that doesn't exist; whether
        // it can be read turns out in ReadSeason.
        if (!fs::is_directory(path, ec)) {
            files.push_back(path);
            continue;
        }
        std::vector<std::string> inFolder;
        // Subfolders are not entered. increment(ec) reports an error without throwing; the loop
        // then ends and the files found so far are kept.
        for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
            if (IsTurFile(*it)) inFolder.push_back(it->path().string());
        // The directory iterator has no defined order. Sorting is per folder, so the order of the
        // given paths remains.
        std::sort(inFolder.begin(), inFolder.end());
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    return files;
}

TSeason ReadSeason(const std::vector<std::string>& Files, const TCalcSettings& Settings,
                   const TSeasonProgress& Progress) {
    TSeason season;
    const int total = static_cast<int>(Files.size());
    for (int i = 0; i < total; ++i) {
        const std::string& file = Files[static_cast<size_t>(i)];
        const TTourFileRead read = ReadTourFile(file, false, Settings);
        // A tour read only in part also carries an Error and goes to the failures, so its
        // incomplete values don't enter the totals.
        if (read.Error || read.TourInfo.RecMode == RecModeJogging)
            season.Failures.push_back({file, FailureReason(read)});
        else
            season.Tours.push_back(SeasonTour(file, read));
        // Called after failed files too, so the count runs from 1 to total without gaps. Progress
        // may be empty.
        if (Progress) Progress(i + 1, total);
    }
    // Tours with the same start are ordered by file name, which makes the table independent of the
    // order of Files.
    std::stable_sort(season.Tours.begin(), season.Tours.end(), [](const TSeasonTour& a, const TSeasonTour& b) {
        return a.StartTime < b.StartTime || (a.StartTime == b.StartTime && a.FileName < b.FileName);
    });
    season.Totals = Totals(season.Tours);
    return season;
}

std::string SeasonText(const TSeason& Season) {
    // The name column is as wide as the longest name, within limits.
    constexpr int kMaxName = 40;
    // The minimum of 4 is the length of the heading "Tour".
    int nameWidth = 4;
    for (const TSeasonTour& t : Season.Tours) nameWidth = std::max(nameWidth, static_cast<int>(t.Name.size()));
    nameWidth = std::min(nameWidth, kMaxName);
    const auto name = [&](const QString& text) {
        // One place is given up for the ellipsis: at width 40 a name of 45 characters shows its
        // first 39.
        const QString cut = text.size() > nameWidth ? text.left(nameWidth - 1) + QStringLiteral("…") : text;
        return cut.leftJustified(nameWidth);
    };
    const auto row = [&](const QString& date, const QString& tourName, const QStringList& values) {
        // One width for each value column, in the order of the headings. A new column needs an
        // entry here, or the index runs past the array.
        static const int widths[] = {9, 6, 10, 7, 7, 7, 7, 7};
        QString line = date.leftJustified(15) + name(tourName);
        for (int k = 0; k < values.size(); ++k) line += QLatin1Char(' ') + values[k].rightJustified(widths[k]);
        return line.toStdString() + "\n";
    };
    // The heading goes through the same row function as tours and sum, which keeps the columns
    // aligned.
    std::string text = row(QStringLiteral("Datum"), QStringLiteral("Tour"),
                           {"km", "hm", "Fahrzeit", "Ø km/h", "Ø Puls", "Ø W", "kJ", "Sterne"});
    for (const TSeasonTour& t : Season.Tours)
        text += row(t.Date, t.Name,
                    {Fixed(t.Km, 2), Fixed(t.Climbing, 0), Duration(t.RideSeconds), Fixed(t.AveSpeed, 1),
                     t.AveHeartRate > 0 ? QString::number(t.AveHeartRate) : QStringLiteral("–"),
                     Fixed(t.AvePower, 0), Fixed(t.Energy, 0), QString::number(t.Stars)});
    const TSeasonTotals& s = Season.Totals;
    text += row(QStringLiteral("Summe"), ToursText(s.Tours),
                {Fixed(s.Km, 2), Fixed(s.Climbing, 0), Duration(s.RideSeconds), Fixed(s.AveSpeed, 1),
                 s.AveHeartRate ? Fixed(*s.AveHeartRate, 0) : QStringLiteral("–"), Fixed(s.AvePower, 0),
                 Fixed(s.Energy, 0), QString::number(s.Stars)});
    if (!Season.Failures.empty()) text += "\n" + SeasonFailuresText(Season);
    return text;
}

std::string SeasonCsv(const TSeason& Season, TCsvStyle Style) {
    const auto number = [&](double value, int decimals) { return CsvNumber(value, decimals, Style); };
    const auto text = [&](const QString& value) { return CsvText(value.toStdString(), Style); };
    std::string csv = CsvLine({"Datum", "Tour", "Strecke [km]", "Höhenmeter [hm]", "Fahrzeit",
                               "Ø Geschwindigkeit [km/h]", "Ø Puls [bpm]", "Ø Leistung [W]", "Energie [kJ]",
                               "Sterne", "Datei"},
                              Style);
    for (const TSeasonTour& t : Season.Tours) {
        // The date is formatted anew from StartTime because t.Date holds the summary page's text,
        // while the CSV needs the form its style asks for.
        const TDecodedDate d = DecodeDate(t.StartTime);
        const std::string date = Style.GermanDates ? fmt::format("{:02}.{:02}.{:04}", d.day, d.month, d.year)
                                                   : fmt::format("{:04}-{:02}-{:02}", d.year, d.month, d.day);
        // The fields must follow the order of the heading line. Only the tour name and file name
        // are free text and need quoting; with either predefined style a number can't contain the
        // separator.
        csv += CsvLine({date, text(t.Name), number(t.Km, 2), number(t.Climbing, 0),
                        Duration(t.RideSeconds).toStdString(), number(t.AveSpeed, 1),
                        t.AveHeartRate > 0 ? std::to_string(t.AveHeartRate) : "", number(t.AvePower, 0),
                        number(t.Energy, 0), std::to_string(t.Stars), CsvText(EnsureUtf8(t.FileName), Style)},
                       Style);
    }
    const TSeasonTotals& s = Season.Totals;
    // The empty last field stands under "Datei", so the sum has eleven fields like the other
    // lines.
    csv += CsvLine({"Summe", text(ToursText(s.Tours)), number(s.Km, 2), number(s.Climbing, 0),
                    Duration(s.RideSeconds).toStdString(), number(s.AveSpeed, 1),
                    s.AveHeartRate ? number(*s.AveHeartRate, 0) : "", number(s.AvePower, 0), number(s.Energy, 0),
                    std::to_string(s.Stars), ""},
                   Style);
    return csv;
}

std::string SeasonFailuresText(const TSeason& Season) {
    std::string text = fmt::format("{} Datei(en) nicht ausgewertet:\n", Season.Failures.size());
    // File names are converted to UTF-8 here; the reasons got their conversion in FailureReason.
    for (const TSeasonFailure& f : Season.Failures) text += "  " + EnsureUtf8(f.FileName) + ": " + f.Reason + "\n";
    return text;
}
