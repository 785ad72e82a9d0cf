/*
 * Runs one command from an argument list and returns its exit status. RunCli parses the arguments
 * first and sends export and season to functions of their own, while json, evaluate and summary
 * share a single read of the tour file and differ in how they treat a failed one. Results go to
 * Out and messages to Err; json and evaluate also put a read error inside their JSON, so a caller
 * gets a document even then.
 */
#include "cli/CliMain.h"

#include <QFile>
#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/export/Season.h"
#include "app/export/TourExport.h"
#include "app/slots/PageEvaluation.h"
#include "app/slots/TourFileRead.h"
#include "app/slots/TourSlots.h"
#include "cli/CliOptions.h"
#include "cli/TourEvaluation.h"
#include "cli/TourJson.h"
#include "cli/TourSummary.h"
#include "data/TextCodec.h"

namespace {

// The window's loaders refuse tours of the device's jogging mode with this text.
std::string JoggingRefusal() { return slottext::JoggingRefused.toStdString(); }

int RunExport(const TCliOptions& options, std::ostream& Out, std::ostream& Err) {
    // The false stands where RunCli passes NoCalculations: an export needs the calculated values,
    // and the parser refuses --no-calculations for it.
    const TTourFileRead tour = ReadTourFile(options.FileName, false, options.Settings);
    if (const auto refusal = TourRefusal(tour, options.FileName)) {
        Err << *refusal << '\n';
        return CliExitReadError;
    }
    const auto result = ExportTour(tour.HacBase, tour.TourInfo, options.FileName, options.Export.Format);
    // The result holds either an error text or the file's bytes. The std::get further down relies
    // on this branch having returned.
    if (const QString* error = std::get_if<QString>(&result)) {
        Err << error->toStdString() << '\n';
        return CliExitReadError;
    }
    const QByteArray& bytes = std::get<QByteArray>(result);
    if (!options.Export.Output) {
        Out.write(bytes.constData(), bytes.size());
        return CliExitOk;
    }
    if (const auto error = WriteExportFile(QFile::decodeName(QByteArray::fromStdString(*options.Export.Output)), bytes)) {
        Err << error->toStdString() << '\n';
        return CliExitWriteError;
    }
    return CliExitOk;
}

int RunSeason(const TCliOptions& options, std::ostream& Out, std::ostream& Err, bool ErrIsTerminal) {
    const std::vector<std::string> files = SeasonFiles(options.Season.Paths);
    // The parser guarantees at least one path, so this is the case of paths that yield no files.
    if (files.empty()) {
        Err << "Keine TUR-Dateien gefunden.\n";
        return CliExitReadError;
    }
    TSeasonProgress progress;
    // With 19 files, or with Err redirected, progress stays default-constructed.
    if (ErrIsTerminal && files.size() >= CliSeasonProgressMinFiles)
        progress = [&Err](int done, int total) {
            // The carriage return lets each count overwrite the last; without a newline the flush
            // is what makes it appear.
            Err << '\r' << done << '/' << total << " Touren gelesen" << std::flush;
            if (done == total) Err << '\n';
        };
    const TSeason season = ReadSeason(files, options.Settings, progress);
    if (options.Season.Csv) {
        // Out must hold nothing but the table in CSV mode, so failures go to Err. SeasonText gets
        // the whole season, failures included.
        Out << SeasonCsv(season, options.Season.German ? CsvGerman : CsvMachine);
        if (!season.Failures.empty()) Err << SeasonFailuresText(season);
    } else {
        Out << SeasonText(season);
    }
    // One failed file is enough for status 2, although the table was written.
    return season.Failures.empty() ? CliExitOk : CliExitReadError;
}

}  // namespace

// Changes the default locale for the whole process, and it stays German after the return. Only
// ECliUsage is caught here; other exceptions reach the caller.
int RunCli(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err, bool ErrIsTerminal) {
    // Numbers and dates as the window writes them, whatever the system's
    // locale: every text built below uses the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TCliOptions options;
    try {
        options = ParseCliOptions(Args);
    } catch (const ECliUsage& e) {
        Err << "rovanta-cli: " << EnsureUtf8(e.Reason) << "\n\n" << CliUsageText();
        return CliExitUsage;
    }
    if (options.Command == TCliCommand::Help) {
        Out << CliUsageText();
        return CliExitOk;
    }
    if (options.Command == TCliCommand::Export) return RunExport(options, Out, Err);
    if (options.Command == TCliCommand::Season) return RunSeason(options, Out, Err, ErrIsTerminal);

    const TTourFileRead tour = ReadTourFile(options.FileName, options.NoCalculations, options.Settings);
    const std::string headline = tour.Error ? ReadFailureHeadline(tour, options.FileName) : std::string();
    if (options.Command == TCliCommand::Json) {
        // The JSON library's dump() throws on invalid UTF-8, hence EnsureUtf8 on the file name and
        // the reader's text. Unreadable must come with an Error, which is dereferenced here.
        if (tour.Unreadable) {
            // No records of a file that is no tour.
            Out << nlohmann::ordered_json{{"file", EnsureUtf8(options.FileName)},
                                          {"error", headline + "\n" + EnsureUtf8(*tour.Error)}}
                       .dump()
                << '\n';
            Err << headline << '\n' << EnsureUtf8(*tour.Error) << '\n';
            return CliExitReadError;
        }
        WriteTourJson(Out, options.FileName, tour.Error, tour.HacBase, tour.TourInfo, tour.BikerInfo);
        return tour.Error ? CliExitReadError : CliExitOk;
    }

    if (options.Command == TCliCommand::Evaluate) {
        // A jogging-mode tour and a file that is no readable tour are refused
        // like the window refuses them, and a file that is not there shows
        // nothing; other reader errors still show what was read.
        const bool jogging = !tour.Missing && !tour.Unreadable && tour.TourInfo.RecMode == RecModeJogging;
        const bool nothing = tour.Missing || tour.Unreadable || jogging;
        // A missing file keeps the reader's own text; the two cases below replace it.
        std::optional<std::string> error = tour.Error;
        if (jogging) error = JoggingRefusal();
        else if (tour.Unreadable) error = headline + "\n" + *tour.Error;
        Out << TourEvaluationJson(options.FileName, error, nothing, tour.HacBase, tour.TourInfo, tour.BikerInfo,
                                  options.Settings, options.Evaluate)
                   .dump()
            << '\n';
        // Tests the local error, not tour.Error: a jogging tour that was read without trouble
        // still ends with status 2.
        return error ? CliExitReadError : CliExitOk;
    }

    if (const auto refusal = TourRefusal(tour, options.FileName)) {
        Err << *refusal << '\n';
        return CliExitReadError;
    }
    const TTourPage page(tour.HacBase, tour.TourInfo, tour.BikerInfo);
    Out << TourSummaryText(tour.HacBase, tour.TourInfo, tour.BikerInfo, page.Evaluation);
    return CliExitOk;
}
