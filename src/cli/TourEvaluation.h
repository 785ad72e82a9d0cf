#pragma once
// rovanta-cli evaluate: what the window's summary page shows for a tour,
// computed by the window's own code, as one JSON object.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "calc/CalcSettings.h"
#include "cli/CliOptions.h"
#include "data/ConvConstTypes.h"

// Error: the reader's message, or the refusal of a jogging-mode tour.
// NothingToShow (a refused or missing tour): no summary, no climbs, no
// section. The climbs are those of the whole tour, as the unzoomed chart
// shows it; "section" and "whatIf" those of the range and the rider strip
// Evaluate asks for. Settings: those the tour was read with, whose heart-rate
// filter the idle refilter uses as well.
nlohmann::ordered_json TourEvaluationJson(const std::string& FileName, const std::optional<std::string>& Error,
                                          bool NothingToShow, const THacBase& HacBase, const TTourInfo& TourInfo,
                                          const TBikerInfo& BikerInfo, const TCalcSettings& Settings,
                                          const TEvaluateOptions& Evaluate);
