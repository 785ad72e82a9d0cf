#pragma once
// The only reader of TUR files of HAC bike computers.
#include <string>
#include <string_view>

#include "calc/CalcSettings.h"
#include "data/ConvConstTypes.h"

// The whole file in memory and the read position; lines are taken from it.
struct TTurStream {
    std::string Data;
    size_t Pos = 0;
};

// One line: the bytes up to the next LF (consumed, not part of the line). A CR
// stays in the line. Reading past the end raises the stream read error.
std::string ReadStreamLine(TTurStream& Stream);

// Reads FileName into the three records and, unless NoCalculations, cleans
// and derives them with the calculation settings. Raises ERovanta on failure;
// the records then hold what was read so far.
void ExtractTURFile(const std::string& FileName, THacBase& HacBase, TTourInfo& TourInfo,
                    TBikerInfo& BikerInfo, bool NoCalculations,
                    const TCalcSettings& Settings = CalcSettings());

// The same for the contents of a TUR file already in memory (no file check).
void ExtractTURData(std::string Data, THacBase& HacBase, TTourInfo& TourInfo, TBikerInfo& BikerInfo,
                    bool NoCalculations, const TCalcSettings& Settings = CalcSettings());
