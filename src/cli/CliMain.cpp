#include "cli/CliMain.h"

#include <exception>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "cli/CliOptions.h"
#include "cli/TourEvaluation.h"
#include "cli/TourJson.h"
#include "cli/TourSummary.h"
#include "app/slots/PageEvaluation.h"
#include "app/slots/TourSlots.h"
#include "data/RovantaError.h"
#include "data/TextCodec.h"
#include "calc/ExtractTURFile.h"

namespace {

// The window's loaders refuse tours of the device's jogging mode with this text.
std::string JoggingRefusal() { return slottext::JoggingRefused.toStdString(); }

struct TReadTour {
    THacBase HacBase;
    TTourInfo TourInfo;
    TBikerInfo BikerInfo;
    std::optional<std::string> Error;  // the reader's message
    bool Missing = false;              // no such file
    bool Unreadable = false;           // no readable tour: nothing of it is shown
};

TReadTour ReadTour(const TCliOptions& options) {
    TReadTour tour;
    try {
        ExtractTURFile(options.FileName, tour.HacBase, tour.TourInfo, tour.BikerInfo, options.NoCalculations,
                       options.Settings);
    } catch (const std::exception& e) {
        // Also out-of-memory and the like: the records so far are still shown.
        tour.Error = e.what();
        tour.Missing = !std::filesystem::is_regular_file(options.FileName);
        tour.Unreadable = dynamic_cast<const ETourUnreadable*>(&e) != nullptr;
    }
    return tour;
}

// The German line that goes before the reader's own message, as the
// window's warnings put it.
std::string GermanHeadline(const TReadTour& tour, const std::string& fileName) {
    const std::string quoted = "\"" + EnsureUtf8(fileName) + "\"";
    if (tour.Missing) return "Angegebene Datei " + quoted + " konnte nicht gefunden werden!";
    if (tour.Unreadable) return "Die Datei " + quoted + " ist keine lesbare HAC-Tour und wurde nicht geladen:";
    return "Die Tour-Datei " + quoted + " konnte nicht vollständig gelesen werden:";
}

}  // namespace

int RunCli(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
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

    const TReadTour tour = ReadTour(options);
    const std::string headline = tour.Error ? GermanHeadline(tour, options.FileName) : std::string();
    if (options.Command == TCliCommand::Json) {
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
        std::optional<std::string> error = tour.Error;
        if (jogging) error = JoggingRefusal();
        else if (tour.Unreadable) error = headline + "\n" + *tour.Error;
        Out << TourEvaluationJson(options.FileName, error, nothing, tour.HacBase, tour.TourInfo, tour.BikerInfo,
                                  options.Settings, options.Evaluate)
                   .dump()
            << '\n';
        return error ? CliExitReadError : CliExitOk;
    }

    if (tour.Error) {
        Err << headline << '\n' << EnsureUtf8(*tour.Error) << '\n';
        return CliExitReadError;
    }
    if (tour.TourInfo.RecMode == RecModeJogging) {
        Err << JoggingRefusal() << '\n';
        return CliExitReadError;
    }
    const TTourPage page(tour.HacBase, tour.TourInfo, tour.BikerInfo);
    Out << TourSummaryText(tour.HacBase, tour.TourInfo, tour.BikerInfo, page.Evaluation);
    return CliExitOk;
}
