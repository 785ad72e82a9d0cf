#include "calc/ExtractTURFile.h"

#include <algorithm>

#include "calc/ConvertFuncs.h"
#include "data/RovantaError.h"
#include "data/TurParser.h"

namespace {

const std::string& kReader = TurReaderName;

// Jogging-mode tours are refused by the loaders; their errors of the
// altitude correction do not matter.
void RunCompensateAltitudes(THacBase& HacBase, uint8_t RecMode) {
    try {
        CompensateAltitudes(HacBase);
    } catch (const std::exception& e) {
        if (RecMode == RecModeJogging) return;
        throw ERovanta(std::string(e.what()) + " in " + "\r\n" + kReader + "()" + "\r\n" + "\r\n" + "Info: " +
                       "\r\n" + "HacBase-Length: " + std::to_string(HacBase.Length()) + "\r\n" +
                       "HacBase-Low: " + "0" + "\r\n" + "HacBase-High: " + std::to_string(HacBase.High()));
    }
}

// The order matters: temperatures before zero speeds are removed, powers
// before the slopes exist, the average slope from the climbing just computed.
void RunCalculations(THacBase& HacBase, TTourInfo& TourInfo, const TBikerInfo& BikerInfo,
                     const TCalcSettings& Settings) {
    try {
        FilterInvalidTemperatures(HacBase, TourInfo);
        DeleteZeroSpeeds(HacBase, TourInfo, Settings.MinPauseTimeDiff);
        CalculatePowersAndCED(HacBase, BikerInfo, TourInfo);
        CalculateNetUphillAltDiff(HacBase, TourInfo, 3);
        CalculateSlopes(HacBase, TourInfo);
        FilterInvalidHeartRates(HacBase, TourInfo, Settings.UpperFilterLimit, Settings.LowerFilterLimit,
                                Settings.HideGoDownPulseCount, Settings.HideGoUpPulseCount,
                                Settings.ImpossibleHRDelta);
    } catch (const std::exception& e) {
        // Jogging-mode tours are refused by the loaders; their errors do not matter.
        if (TourInfo.RecMode != RecModeJogging) ReraiseIn(e, kReader);
    }
}

// The chain on loaded contents; the records are cleared already.
void ReadTour(std::string Data, THacBase& HacBase, TTourInfo& TourInfo, TBikerInfo& BikerInfo, bool NoCalculations,
              const TCalcSettings& Settings) {
    TTurParser parser(std::move(Data));
    // A file whose header or data block cannot be read, or that holds fewer
    // than two data sets, is no tour at all.
    try {
        parser.ReadHeaderAndDataSets(HacBase, TourInfo, BikerInfo);
        // Counted before the stops are removed from the records.
        TourInfo.SampleSteps = std::max(0, HacBase.Length() - 1);
        // The altitudes are corrected before the markers take theirs.
        RunCompensateAltitudes(HacBase, TourInfo.RecMode);
    } catch (const ETourUnreadable&) {
        throw;
    } catch (const std::exception& e) {
        throw ETourUnreadable(e.what());
    }
    parser.ReadMarkers(HacBase, TourInfo.SampleInterval);
    parser.Release();  // the contents are not needed by the calculations
    if (!NoCalculations) RunCalculations(HacBase, TourInfo, BikerInfo, Settings);
}

}  // namespace

void ExtractTURFile(const std::string& FileName, THacBase& HacBase, TTourInfo& TourInfo, TBikerInfo& BikerInfo,
                    bool NoCalculations, const TCalcSettings& Settings) {
    CheckTURFileExists(FileName);
    ClearTourRecords(HacBase, TourInfo, BikerInfo);
    ReadTour(LoadTURFile(FileName), HacBase, TourInfo, BikerInfo, NoCalculations, Settings);
}

void ExtractTURData(std::string Data, THacBase& HacBase, TTourInfo& TourInfo, TBikerInfo& BikerInfo,
                    bool NoCalculations, const TCalcSettings& Settings) {
    ClearTourRecords(HacBase, TourInfo, BikerInfo);
    ReadTour(std::move(Data), HacBase, TourInfo, BikerInfo, NoCalculations, Settings);
}
