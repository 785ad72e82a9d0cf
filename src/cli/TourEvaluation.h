#pragma once
// rovanta-cli evaluate: what the window's summary page shows for a tour,
// computed by the window's own code, as one JSON object.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/ConvConstTypes.h"

// Error: the reader's message, or the refusal of a jogging-mode tour; a
// refused tour has no summary. The climbs are those of the whole tour.
nlohmann::ordered_json TourEvaluationJson(const std::string& FileName, const std::optional<std::string>& Error,
                                          bool Refused, const THacBase& HacBase, const TTourInfo& TourInfo,
                                          const TBikerInfo& BikerInfo);
