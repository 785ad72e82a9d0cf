#include "cli/CliMain.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "cli/CliOptions.h"
#include "cli/TourEvaluation.h"
#include "cli/TourJson.h"
#include "cli/TourSummary.h"
#include "app/slots/PageEvaluation.h"
#include "app/slots/TourSlots.h"
#include "data/TextCodec.h"
#include "calc/ExtractTURFile.h"

namespace {

// The window's loaders refuse tours of the device's jogging mode with this text.
std::string JoggingRefusal() { return slottext::JoggingRefused.toStdString(); }

struct TReadTour {
    THacBase HacBase;
    TTourInfo TourInfo;
    TBikerInfo BikerInfo;
    std::optional<std::string> Error;
};

TReadTour ReadTour(const TCliOptions& options) {
    TReadTour tour;
    try {
        ExtractTURFile(options.FileName, tour.HacBase, tour.TourInfo, tour.BikerInfo, options.NoCalculations,
                       options.Settings);
    } catch (const std::exception& e) {
        // Also out-of-memory and the like: the records so far are still shown.
        tour.Error = e.what();
    }
    return tour;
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
    if (options.Command == TCliCommand::Json) {
        WriteTourJson(Out, options.FileName, tour.Error, tour.HacBase, tour.TourInfo, tour.BikerInfo);
        return tour.Error ? CliExitReadError : CliExitOk;
    }

    if (options.Command == TCliCommand::Evaluate) {
        // A jogging-mode tour is refused like the window refuses it, and a
        // file that is not there shows nothing; other reader errors still
        // show what was read.
        const bool missing = tour.Error && !std::filesystem::is_regular_file(options.FileName);
        const bool refused = !missing && tour.TourInfo.RecMode == RecModeJogging;
        const std::optional<std::string> error = refused ? std::optional<std::string>(JoggingRefusal()) : tour.Error;
        Out << TourEvaluationJson(options.FileName, error, missing || refused, tour.HacBase, tour.TourInfo,
                                  tour.BikerInfo, options.Settings, options.Evaluate)
                   .dump()
            << '\n';
        return error ? CliExitReadError : CliExitOk;
    }

    if (tour.Error) {
        Err << EnsureUtf8(*tour.Error) << '\n';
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
