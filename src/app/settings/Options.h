#pragma once
// The program options (TOptions) and their file part: ReadOptions and
// WriteOptions, the copy into the calculation settings. The main window owns
// one TOptions; other windows receive copies.
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "calc/CalcSettings.h"
#include "data/ConvConstTypes.h"

struct TRiderOptions {
    std::string DisplayName;   // shown for the rider (Windows-1252)
    std::string SectionName;   // RiderSectionName (Windows-1252)
    int32_t RestPulse = 50;    // "Ruhepuls", bpm
    int32_t MaxPulse = 200;    // "MaxPuls", bpm
    uint8_t Sex = 0;           // "Geschlecht": 0 male, 1 female
    TDateTime BirthDate = 0;   // "Geburtsdatum"
    bool operator==(const TRiderOptions&) const = default;
};

struct TOptions {
    std::array<TRiderOptions, 3> Riders;  // reference, comparison 1, comparison 2
    uint8_t HRZoneCalcType = 0;           // "HEARTRATEZONES"/"CalcType"
    uint8_t WKgMaxAxisValue = 7;          // "WKG"/"MaxAxisValue", 2..9
    uint8_t WKgRelatedTo = 1;             // "WKG"/"RelatedTo": 0 rider, 1 rider and material
    bool HideStartScreen = false;         // not "APPLICATION"/"ShowTippsAtStartup"
    bool SynchronizeDialogs = true;
    bool ShowExtendedHints = true;
    bool UnzoomAfterLoad = true;
    bool ShowGridLines = true;
    int32_t MaxSlopeAxisValue = 25;       // "CHARTS", %
    int32_t MinSlopeAxisValue = -25;
    int32_t MaxHRAxisValue = 200;         // bpm
    int32_t MinHRAxisValue = 80;
    int32_t MaxPowerAxisValue = 400;      // W
    int32_t MinPowerAxisValue = 0;
    int32_t MaxFitnessAxisValue = 50;     // effectiveness units
    int32_t MinFitnessAxisValue = 10;
    uint8_t UsePureRideTime = 0;          // "ANIMATION": 0 pure ride time, 1 with pauses
    bool actDispPos = true;               // "ANIMATION": race-mode detail items
    bool actDispHeight = true;
    bool actDispSpeed = true;
    bool actDispHRate = true;
    bool actDispPower = true;
    bool actDispCadence = true;
    int32_t MinPauseTimeDiff = 300;       // "APPLICATION", s
    uint8_t UpperFilterLimit = 200;       // "HEARTRATEFILTER", bpm
    uint8_t LowerFilterLimit = 70;
    uint8_t HideGoDownPulseCount = 3;
    uint8_t HideGoUpPulseCount = 3;
    uint8_t ImpossibleHRDelta = 35;
    bool ShowMaxHR = true;                // "MINMAX"
    bool ShowMaxPower = true;
    bool ShowMaxSlope = true;
    bool ShowMaxHeight = true;
    bool ShowMaxSpeed = true;
    bool ShowMaxCadence = true;
    bool ShowMaxTemp = true;
    bool ShowMinTemp = true;
    bool AutoZoomWindow = true;           // "APPLICATION"
    bool operator==(const TOptions&) const = default;
};

// The text of the range error of a one-byte option outside 0..255.
inline const QString RangeErrorText = QStringLiteral("Fehler bei Bereichsprüfung");

// The riders of the three slots; LoadState says which of them are loaded
// (10 reference, 20 and comparison 1, 30 all three).
struct TLoadedRiders {
    const TBikerInfo* Ref = nullptr;
    const TBikerInfo* Add1 = nullptr;
    const TBikerInfo* Add2 = nullptr;
    int LoadState = 0;
};

// Reads every option into Options. The reference rider is always read (an absent record counts as a
// rider without names), comparison riders only when LoadState counts them;
// entries of absent riders keep their contents.
// Raises ERovanta(RangeErrorText) when "MaxAxisValue" or a heart-rate filter
// value lies outside 0..255: the fields read before keep their new values,
// the later ones their old.
void ReadOptions(const QString& IniPath, TOptions& Options, const TLoadedRiders& Riders);

// Writes the options (rider sections and "CalcType" only for loaded riders).
// Errors are swallowed: false when the file could not be written. The
// calculations take their settings from the caller's options record
// (CopyToCalcSettings), so confirmed options apply even then.
bool WriteOptions(const QString& IniPath, TOptions Options, int LoadState);

// "ANIMATION": "UsePureRideTime" and the six "actDisp..." keys, into a batch
// of writes (WriteOptions and the race-mode window when it closes).
class TIniFile;
void WriteAnimationOptions(TIniFile& Ini, const TOptions& Options);

// The calculation settings of the options: MinPauseTimeDiff and the five
// heart-rate filter values.
TCalcSettings CopyToCalcSettings(const TOptions& Options);

// "APPLICATION"/"ShowTippsAtStartup" (default true), read when the main
// window is created and written by the start window.
bool ReadShowTippsAtStartup(const QString& IniPath);
void WriteShowTippsAtStartup(const QString& IniPath, bool Show);
