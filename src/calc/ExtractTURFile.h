#pragma once
// The reading chain: a TUR file is parsed, its altitudes corrected, its
// markers placed and then, unless NoCalculations, its samples cleaned and
// derived by the calculations in their fixed order. Everyone who reads a
// tour calls it: the tour slots, rovanta-cli, the file lists (with
// NoCalculations), the benchmarks, the fuzzer and the tests.
#include <string>

#include "calc/CalcSettings.h"
#include "data/ConvConstTypes.h"

// Reads FileName into the three records with the given calculation settings.
// Raises ERovanta on failure; the records then hold what was read so far.
void ExtractTURFile(const std::string& FileName, THacBase& HacBase, TTourInfo& TourInfo, TBikerInfo& BikerInfo,
                    bool NoCalculations, const TCalcSettings& Settings);

// The same for the contents of a TUR file already in memory (no file check).
void ExtractTURData(std::string Data, THacBase& HacBase, TTourInfo& TourInfo, TBikerInfo& BikerInfo,
                    bool NoCalculations, const TCalcSettings& Settings);
