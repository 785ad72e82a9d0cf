#pragma once
// The three records of a tour as one JSON object.
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/ConvConstTypes.h"

// A number for the JSON of the tool: JSON has no NaN or infinity, so such a
// value (a fault upstream) becomes null rather than a text no parser accepts.
inline nlohmann::ordered_json JsonNumber(double Value) {
    if (!std::isfinite(Value)) return nullptr;
    return Value;
}

// Keys in the order of the records' fields. Texts of the tour file are
// converted from Windows-1252 to UTF-8; TDateTime values are their double.
// Error is the reader's message, or nullopt when it raised nothing.
nlohmann::ordered_json TourToJson(const std::string& FileName, const std::optional<std::string>& Error,
                                  const THacBase& HacBase, const TTourInfo& TourInfo,
                                  const TBikerInfo& BikerInfo);

// The same object as text, written piece by piece with one data set per line,
// so that a tour of a million samples needs no document tree in memory. Every
// double is written so that it reads back to the same value; a value that is
// not a finite number is written as null.
void WriteTourJson(std::ostream& Out, const std::string& FileName, const std::optional<std::string>& Error,
                   const THacBase& HacBase, const TTourInfo& TourInfo, const TBikerInfo& BikerInfo);
