#pragma once
// A tour read from its file for an evaluation outside the tour slots
// (rovanta-cli, the season table): the records with the reader's message,
// and the German words that tell a user why a tour cannot be evaluated.
#include <optional>
#include <string>

#include "calc/CalcSettings.h"
#include "data/ConvConstTypes.h"

struct TTourFileRead {
    THacBase HacBase;
    TTourInfo TourInfo;
    TBikerInfo BikerInfo;
    std::optional<std::string> Error;  // the reader's message
    bool Missing = false;              // no such file
    bool Unreadable = false;           // no readable tour: nothing of it is shown
};

// Never raises: every failure of the reader (also out-of-memory and the
// like) becomes Error, and the records keep what was read.
TTourFileRead ReadTourFile(const std::string& FileName, bool NoCalculations, const TCalcSettings& Settings);

// The German line that goes before the reader's own message, as the
// window's warnings put it; UTF-8.
std::string ReadFailureHeadline(const TTourFileRead& Tour, const std::string& FileName);

// Why the tour cannot be evaluated, in one UTF-8 text: the headline with the
// reader's message, or the window's refusal of a jogging-mode tour; none
// for a tour read and calculated completely.
std::optional<std::string> TourRefusal(const TTourFileRead& Tour, const std::string& FileName);
