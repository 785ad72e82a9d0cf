#pragma once
// A readable German summary of a tour that was read and calculated.
#include <string>

#include "app/slots/PageEvaluation.h"
#include "data/ConvConstTypes.h"

// UTF-8 text, one value per line, then the pauses and short stops merged by
// distance, the markers and the notes. The values the window's summary page
// shows are its texts (Evaluation of the same tour).
std::string TourSummaryText(const THacBase& HacBase, const TTourInfo& TourInfo, const TBikerInfo& BikerInfo,
                            const TPageEvaluation& Evaluation);
