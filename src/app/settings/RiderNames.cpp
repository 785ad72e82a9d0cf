/*
 * Turns a rider's name bytes into a display text and into the INI section that holds his pulse
 * values. Reading and completing build the section key through the same function, so both address
 * the same section. Reading falls back to the defaults without storing them, while completing
 * writes them for the keys that are missing.
 */
#include "app/settings/RiderNames.h"

#include <algorithm>

#include "app/settings/IniFile.h"
#include "data/TextCodec.h"

namespace {
const QString KeyMaxPuls = QStringLiteral("MaxPuls");
const QString KeyRuhepuls = QStringLiteral("Ruhepuls");
}  // namespace

bool IsBlankName(std::string_view Text) {
    // all_of is true for an empty range, so an empty name counts as blank; a tab does not.
    return std::all_of(Text.begin(), Text.end(), [](char c) { return c == ' '; });
}

std::string RiderSectionName(const TBikerInfo& BikerInfo) {
    const std::string last = IsBlankName(BikerInfo.LastName) ? "<Nachname>" : BikerInfo.LastName;
    const std::string first = IsBlankName(BikerInfo.FirstName) ? "<Vorname>" : BikerInfo.FirstName;
    return last + "_" + first;
}

QString RiderSectionKey(const TBikerInfo& BikerInfo) {
    return QString::fromStdString(Win1252ToUtf8(RiderSectionName(BikerInfo)));
}

std::string RiderDisplayName(const TBikerInfo& BikerInfo) {
    const bool lastBlank = IsBlankName(BikerInfo.LastName);
    const bool firstBlank = IsBlankName(BikerInfo.FirstName);
    if (lastBlank && firstBlank) return "<Name n.a.>";
    if (lastBlank) return BikerInfo.FirstName;
    if (firstBlank) return BikerInfo.LastName;
    return BikerInfo.LastName + " " + BikerInfo.FirstName;
}

TRiderPulse ReadRiderPulse(const QString& IniPath, const TBikerInfo& BikerInfo) {
    const TIniFile ini(IniPath);
    const QString section = RiderSectionKey(BikerInfo);
    TRiderPulse pulse;
    pulse.MaxPuls = ini.ReadInteger(section, KeyMaxPuls, DefaultRiderMaxPuls);
    pulse.Ruhepuls = ini.ReadInteger(section, KeyRuhepuls, DefaultRiderRuhepuls);
    return pulse;
}

void CompleteRiderPulseKeys(const QString& IniPath, const TBikerInfo& BikerInfo) {
    TIniFile ini(IniPath);
    const QString section = RiderSectionKey(BikerInfo);
    // Each key is checked on its own: a section with only MaxPuls = 185 keeps it and gains
    // Ruhepuls = 50.
    if (!ini.ValueExists(section, KeyMaxPuls)) ini.WriteInteger(section, KeyMaxPuls, DefaultRiderMaxPuls);
    if (!ini.ValueExists(section, KeyRuhepuls)) ini.WriteInteger(section, KeyRuhepuls, DefaultRiderRuhepuls);
    ini.UpdateFile();
}
