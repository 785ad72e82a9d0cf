#pragma once
// A readable German summary of a tour that was read and calculated.
#include <string>

#include "data/ConvConstTypes.h"

// UTF-8 text, one value per line, then the pauses and short stops merged by
// distance, the markers and the notes.
std::string TourSummaryText(const THacBase& HacBase, const TTourInfo& TourInfo, const TBikerInfo& BikerInfo);

// The energy in kcal of a value in kJ (the thermochemical calorie).
constexpr double KJPerKcal = 4.1868;
