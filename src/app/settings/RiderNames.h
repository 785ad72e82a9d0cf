#pragma once
// Rider names: blank-name test, the rider's INI section and the displayed
// name, and the pulse keys a tour load reads from and completes in the
// rider's section. Names are the tour file's bytes (Windows-1252); the INI
// file holds them as UTF-8.
#include <QString>
#include <string>
#include <string_view>

#include "data/ConvConstTypes.h"

// Empty or spaces only.
bool IsBlankName(std::string_view Text);

// LastName "_" FirstName; a blank last name becomes "<Nachname>", a blank
// first name with its underscore "_<Vorname>". Windows-1252 like the names.
std::string RiderSectionName(const TBikerInfo& BikerInfo);
// The section name as it is written into the INI file.
QString RiderSectionKey(const TBikerInfo& BikerInfo);

// "Last First", the one that is not blank, or "<Name n.a.>" (Windows-1252).
std::string RiderDisplayName(const TBikerInfo& BikerInfo);

// Pulse values of a rider for the effectiveness series.
constexpr int DefaultRiderMaxPuls = 200;
constexpr int DefaultRiderRuhepuls = 50;
struct TRiderPulse {
    int MaxPuls = DefaultRiderMaxPuls;
    int Ruhepuls = DefaultRiderRuhepuls;
};

// "MaxPuls" (default 200) and "Ruhepuls" (default 50) of the rider's section.
TRiderPulse ReadRiderPulse(const QString& IniPath, const TBikerInfo& BikerInfo);

// Writes "MaxPuls" = "200" and "Ruhepuls" = "50" where the rider's section
// lacks them; existing values stay. Raises ERovanta when the file cannot be
// written.
void CompleteRiderPulseKeys(const QString& IniPath, const TBikerInfo& BikerInfo);
