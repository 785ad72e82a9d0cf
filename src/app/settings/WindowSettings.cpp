/*
 * Loads and stores window settings in pairs of functions. Each call opens its own TIniFile, so
 * reader and writer are linked only by the section and key names, which must stay equal on both
 * sides. The writers set their values first and call UpdateFile() once at the end.
 */
#include "app/settings/WindowSettings.h"

#include "app/settings/IniFile.h"
#include "app/settings/Options.h"
#include "data/RovantaError.h"

namespace {
const QString SecCalc = QStringLiteral("CALC_CFG");
const QString SecAnimation = QStringLiteral("ANIMATION");
}  // namespace

TDistributionWindowSettings ReadDistributionWindowSettings(const QString& IniPath, const QString& Section,
                                                           int MaxFormHeight) {
    const TIniFile ini(IniPath);
    TDistributionWindowSettings s;
    // MaxFormHeight is only the default for the key; a stored number is returned as it was read.
    s.FormHeight = ini.ReadInteger(Section, QStringLiteral("FormHeight"), MaxFormHeight);
    s.View3D = ini.ReadBool(Section, QStringLiteral("View3D"), false);
    return s;
}

void WriteDistributionWindowSettings(const QString& IniPath, const QString& Section,
                                     const TDistributionWindowSettings& Settings) {
    TIniFile ini(IniPath);
    ini.WriteInteger(Section, QStringLiteral("FormHeight"), Settings.FormHeight);
    ini.WriteBool(Section, QStringLiteral("View3D"), Settings.View3D);
    ini.UpdateFile();
}

TPowerCalcSettings ReadPowerCalcSettings(const QString& IniPath) {
    const TIniFile ini(IniPath);
    // Of the three readers only this one asks whether loading failed, and it does so before the
    // first key, so the caller gets an exception instead of settings.
    if (ini.LoadFailed()) throw ERovanta(ini.LoadError().toStdString());
    // A default-constructed object supplies the defaults, so they are kept only in the struct's
    // initialisers.
    const TPowerCalcSettings d;
    TPowerCalcSettings s;
    s.Mass = ini.ReadString(SecCalc, QStringLiteral("MASS"), d.Mass);
    s.Height1 = ini.ReadString(SecCalc, QStringLiteral("HEIGHT1"), d.Height1);
    s.Height2 = ini.ReadString(SecCalc, QStringLiteral("HEIGHT2"), d.Height2);
    s.Speed = ini.ReadString(SecCalc, QStringLiteral("SPEED"), d.Speed);
    s.TimeDiff = ini.ReadString(SecCalc, QStringLiteral("TIMEDIFF"), d.TimeDiff);
    s.SpeedUnit = ini.ReadInteger(SecCalc, QStringLiteral("SPEEDUNIT"), d.SpeedUnit);
    return s;
}

void WritePowerCalcSettings(const QString& IniPath, const TPowerCalcSettings& Settings) {
    TIniFile ini(IniPath);
    ini.WriteString(SecCalc, QStringLiteral("MASS"), Settings.Mass);
    ini.WriteString(SecCalc, QStringLiteral("HEIGHT1"), Settings.Height1);
    ini.WriteString(SecCalc, QStringLiteral("HEIGHT2"), Settings.Height2);
    ini.WriteString(SecCalc, QStringLiteral("SPEED"), Settings.Speed);
    ini.WriteString(SecCalc, QStringLiteral("TIMEDIFF"), Settings.TimeDiff);
    ini.WriteInteger(SecCalc, QStringLiteral("SPEEDUNIT"), Settings.SpeedUnit);
    ini.UpdateFile();
}

TRaceWindowSettings ReadRaceWindowSettings(const QString& IniPath) {
    const TIniFile ini(IniPath);
    TRaceWindowSettings s;
    // The 100 repeats the initialiser in TRaceWindowSettings, as the false below does; a new
    // default has to be entered in both places.
    s.TimeFactor = ini.ReadInteger(SecAnimation, QStringLiteral("TimeFactor"), 100);
    s.actVisible = ini.ReadBool(SecAnimation, QStringLiteral("actVisible"), false);
    return s;
}

void WriteRaceWindowSettings(const QString& IniPath, const TRaceWindowSettings& Settings, const TOptions& Options) {
    TIniFile ini(IniPath);
    ini.WriteInteger(SecAnimation, QStringLiteral("TimeFactor"), Settings.TimeFactor);
    ini.WriteBool(SecAnimation, QStringLiteral("actVisible"), Settings.actVisible);
    // Gets the open ini instead of the path, so its keys go out with the same UpdateFile() as the
    // two above.
    WriteAnimationOptions(ini, Options);
    ini.UpdateFile();
}
