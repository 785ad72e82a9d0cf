/*
 * Runs the tour reader for callers outside the slots and turns what it throws into fields of the
 * result, from which the other two functions choose the German text.
 */
#include "app/slots/TourFileRead.h"

#include <filesystem>

#include "app/slots/TourSlots.h"
#include "calc/ExtractTURFile.h"
#include "data/RovantaError.h"
#include "data/TextCodec.h"

TTourFileRead ReadTourFile(const std::string& FileName, bool NoCalculations, const TCalcSettings& Settings) {
    TTourFileRead tour;
    try {
        ExtractTURFile(FileName, tour.HacBase, tour.TourInfo, tour.BikerInfo, NoCalculations, Settings);
    } catch (const std::exception& e) {
        tour.Error = e.what();
        std::error_code ec;
        // The overload with an error_code returns false instead of throwing when the query fails,
        // so a directory or a path that cannot be examined also counts as missing.
        tour.Missing = !std::filesystem::is_regular_file(FileName, ec);
        tour.Unreadable = dynamic_cast<const ETourUnreadable*>(&e) != nullptr;
    }
    return tour;
}

std::string ReadFailureHeadline(const TTourFileRead& Tour, const std::string& FileName) {
    const std::string quoted = "\"" + EnsureUtf8(FileName) + "\"";
    // A missing file is named as such even when Unreadable is set too.
    if (Tour.Missing) return "Angegebene Datei " + quoted + " konnte nicht gefunden werden!";
    if (Tour.Unreadable) return "Die Datei " + quoted + " ist keine lesbare HAC-Tour und wurde nicht geladen:";
    return "Die Tour-Datei " + quoted + " konnte nicht vollständig gelesen werden:";
}

std::optional<std::string> TourRefusal(const TTourFileRead& Tour, const std::string& FileName) {
    if (Tour.Error) return ReadFailureHeadline(Tour, FileName) + "\n" + EnsureUtf8(*Tour.Error);
    if (Tour.TourInfo.RecMode == RecModeJogging) return slottext::JoggingRefused.toStdString();
    return std::nullopt;
}
