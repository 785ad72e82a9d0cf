#pragma once
// The small settings of the analysis and tool windows, which each window
// reads when it is created and writes when it is destroyed.
#include <QString>

// "CADENCE", "SPEED" and "TEMPERATURE": the three distribution windows.
struct TDistributionWindowSettings {
    int FormHeight = 0;   // default: the window's maximum height
    bool View3D = false;
    bool operator==(const TDistributionWindowSettings&) const = default;
};
TDistributionWindowSettings ReadDistributionWindowSettings(const QString& IniPath, const QString& Section,
                                                           int MaxFormHeight);
void WriteDistributionWindowSettings(const QString& IniPath, const QString& Section,
                                     const TDistributionWindowSettings& Settings);

// "CALC_CFG": the power calculator keeps the texts of its edits.
struct TPowerCalcSettings {
    QString Mass = QStringLiteral("83");           // "MASS"
    QString Height1 = QStringLiteral("500");       // "HEIGHT1"
    QString Height2 = QStringLiteral("505");       // "HEIGHT2"
    QString Speed = QStringLiteral("25.0");        // "SPEED"
    QString TimeDiff = QStringLiteral("00:00:40"); // "TIMEDIFF"
    int SpeedUnit = 0;                             // "SPEEDUNIT"
    bool operator==(const TPowerCalcSettings&) const = default;
};
// Raises ERovanta with the reason when the file exists but cannot be read.
TPowerCalcSettings ReadPowerCalcSettings(const QString& IniPath);
void WritePowerCalcSettings(const QString& IniPath, const TPowerCalcSettings& Settings);

// "ANIMATION": the race-mode window's own keys, and the options it writes
// back when it closes (same keys and meaning as the options).
struct TRaceWindowSettings {
    int TimeFactor = 100;
    bool actVisible = false;
    bool operator==(const TRaceWindowSettings&) const = default;
};
struct TOptions;
TRaceWindowSettings ReadRaceWindowSettings(const QString& IniPath);
// TimeFactor, actVisible, and from Options "UsePureRideTime" and the six
// "actDisp..." keys. Raises ERovanta when the file cannot be written.
void WriteRaceWindowSettings(const QString& IniPath, const TRaceWindowSettings& Settings, const TOptions& Options);
