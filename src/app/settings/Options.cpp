/*
 * Moves the program options between a TOptions record and the configuration file. ReadOptions
 * fills the caller's record in place: rider pulses and birth dates fall back to the rider's own
 * record, the settings read after the riders to the defaults of a fresh TOptions. WriteOptions
 * sends the same keys back, ends with UpdateFile and reports failure as false. Reader and writer
 * share no table of keys, so a key, its section and its sense have to be changed on both sides
 * together.
 */
#include "app/settings/Options.h"

#include "app/settings/IniFile.h"
#include "app/settings/RiderNames.h"
#include "data/RovantaError.h"
#include "data/TextCodec.h"

namespace {

const QString SecApplication = QStringLiteral("APPLICATION");
const QString SecHRZones = QStringLiteral("HEARTRATEZONES");
const QString SecWkg = QStringLiteral("WKG");
const QString SecCharts = QStringLiteral("CHARTS");
const QString SecAnimation = QStringLiteral("ANIMATION");
const QString SecFilter = QStringLiteral("HEARTRATEFILTER");
const QString SecMinMax = QStringLiteral("MINMAX");
// Used by the full option functions and the two startup functions below. The entry means show,
// HideStartScreen means hide, so the full functions negate it.
const QString KeyShowTipps = QStringLiteral("ShowTippsAtStartup");

// A one-byte value that must fit: outside 0..255 is a range error.
uint8_t ReadCheckedByte(const TIniFile& ini, const QString& section, const QString& key, uint8_t def) {
    // Held in 32 bits until the check is done: cast at once, a stored 300 would pass as 44. 0 and
    // 255 are accepted, -1 and 256 raise, and ReadOptions does not catch that.
    const int32_t v = ini.ReadInteger(section, key, def);
    if (v < 0 || v > 255) throw ERovanta(RangeErrorText.toStdString());
    return static_cast<uint8_t>(v);
}

// A small enumeration held in one byte: the low 8 bits of the stored value.
uint8_t ReadLowByte(const TIniFile& ini, const QString& section, const QString& key, uint8_t def) {
    // No range error here: a stored 257 becomes 1, 256 becomes 0 and -1 becomes 255.
    return static_cast<uint8_t>(ini.ReadInteger(section, key, def) & 0xFF);
}

// The fallbacks for pulses and birth date come from the biker record, not from the defaults in
// TRiderOptions; a missing sex becomes 0. DisplayName and SectionName are left alone, ReadOptions
// sets them beforehand.
void ReadRider(const TIniFile& ini, const TBikerInfo& biker, TRiderOptions& rider) {
    const QString section = RiderSectionKey(biker);
    rider.MaxPulse = ini.ReadInteger(section, QStringLiteral("MaxPuls"), biker.MaxPulse);
    rider.RestPulse = ini.ReadInteger(section, QStringLiteral("Ruhepuls"), biker.RestPulse);
    rider.Sex = ReadLowByte(ini, section, QStringLiteral("Geschlecht"), 0);
    rider.BirthDate = ini.ReadDate(section, QStringLiteral("Geburtsdatum"), biker.BirthDate);
}

// Finds its section by the stored SectionName, so ReadOptions must have filled it before.
// RiderSectionKey has to give the same text as this conversion, or values would be written to one
// section and read from another.
void WriteRider(TIniFile& ini, const TRiderOptions& rider) {
    const QString section = QString::fromStdString(Win1252ToUtf8(rider.SectionName));
    ini.WriteInteger(section, QStringLiteral("MaxPuls"), rider.MaxPulse);
    ini.WriteInteger(section, QStringLiteral("Ruhepuls"), rider.RestPulse);
    ini.WriteInteger(section, QStringLiteral("Geschlecht"), rider.Sex);
    ini.WriteDate(section, QStringLiteral("Geburtsdatum"), rider.BirthDate);
}

}  // namespace

// Does not call UpdateFile; that is left to the caller, who can add further keys to the batch
// first. UsePureRideTime is written as a number and read back through ReadLowByte.
void WriteAnimationOptions(TIniFile& Ini, const TOptions& Options) {
    Ini.WriteInteger(SecAnimation, QStringLiteral("UsePureRideTime"), Options.UsePureRideTime);
    Ini.WriteBool(SecAnimation, QStringLiteral("actDispPos"), Options.actDispPos);
    Ini.WriteBool(SecAnimation, QStringLiteral("actDispHeight"), Options.actDispHeight);
    Ini.WriteBool(SecAnimation, QStringLiteral("actDispHRate"), Options.actDispHRate);
    Ini.WriteBool(SecAnimation, QStringLiteral("actDispPower"), Options.actDispPower);
    Ini.WriteBool(SecAnimation, QStringLiteral("actDispSpeed"), Options.actDispSpeed);
    Ini.WriteBool(SecAnimation, QStringLiteral("actDispCadence"), Options.actDispCadence);
}

// Starts from a default TCalcSettings; a member without an assignment here would keep its own
// default and not follow the options.
TCalcSettings CopyToCalcSettings(const TOptions& Options) {
    TCalcSettings Calc;
    Calc.MinPauseTimeDiff = Options.MinPauseTimeDiff;
    Calc.UpperFilterLimit = Options.UpperFilterLimit;
    Calc.LowerFilterLimit = Options.LowerFilterLimit;
    Calc.HideGoDownPulseCount = Options.HideGoDownPulseCount;
    Calc.HideGoUpPulseCount = Options.HideGoUpPulseCount;
    Calc.ImpossibleHRDelta = Options.ImpossibleHRDelta;
    return Calc;
}

// Works in a fixed order: names, reference rider, zone type, comparison riders, then the program
// settings. The order shows when a byte check raises, because fields already assigned are not
// rolled back.
void ReadOptions(const QString& IniPath, TOptions& Options, const TLoadedRiders& Riders) {
    const TIniFile ini(IniPath);
    // Stands in for a null rider pointer, so the code below can dereference each slot; ReadRider
    // then takes its default fields as fallbacks.
    const TBikerInfo none;
    const TBikerInfo* bikers[3] = {Riders.Ref ? Riders.Ref : &none, Riders.Add1 ? Riders.Add1 : &none,
                                   Riders.Add2 ? Riders.Add2 : &none};
    // LoadState 20 gives true, true, false. The reference slot does not look at LoadState, so it
    // is read even at 0.
    const bool loaded[3] = {true, Riders.LoadState >= 20, Riders.LoadState >= 30};

    // Names come from the biker records and not from the file. A slot that is not loaded is
    // skipped here and below, keeping what the caller's record held.
    for (int i = 0; i < 3; ++i) {
        if (!loaded[i]) continue;
        Options.Riders[i].DisplayName = RiderDisplayName(*bikers[i]);
        Options.Riders[i].SectionName = RiderSectionName(*bikers[i]);
    }
    ReadRider(ini, *bikers[0], Options.Riders[0]);
    Options.HRZoneCalcType = ReadLowByte(ini, SecHRZones, QStringLiteral("CalcType"), 0);
    for (int i = 1; i < 3; ++i)
        if (loaded[i]) ReadRider(ini, *bikers[i], Options.Riders[i]);

    TOptions& o = Options;
    // Missing keys fall back to these and not to the current contents of Options, so a field whose
    // key is absent is reset instead of kept.
    const TOptions d;  // the defaults
    // The first byte check of the function: when it raises, the rider fields and the zone type are
    // already new.
    o.WKgMaxAxisValue = ReadCheckedByte(ini, SecWkg, QStringLiteral("MaxAxisValue"), d.WKgMaxAxisValue);
    o.WKgRelatedTo = ReadLowByte(ini, SecWkg, QStringLiteral("RelatedTo"), d.WKgRelatedTo);
    // Negated twice: the default false asks for a fallback of true, and the true that comes back
    // for a missing key turns into false again.
    o.HideStartScreen = !ini.ReadBool(SecApplication, KeyShowTipps, !d.HideStartScreen);
    o.SynchronizeDialogs = ini.ReadBool(SecApplication, QStringLiteral("SynchronizeDialogs"), d.SynchronizeDialogs);
    o.ShowExtendedHints = ini.ReadBool(SecApplication, QStringLiteral("ShowExtendedHints"), d.ShowExtendedHints);
    o.UnzoomAfterLoad = ini.ReadBool(SecApplication, QStringLiteral("UnzoomAfterLoad"), d.UnzoomAfterLoad);
    o.ShowGridLines = ini.ReadBool(SecApplication, QStringLiteral("ShowGridLines"), d.ShowGridLines);
    o.MaxSlopeAxisValue = ini.ReadInteger(SecCharts, QStringLiteral("MaxSlopeAxisValue"), d.MaxSlopeAxisValue);
    o.MinSlopeAxisValue = ini.ReadInteger(SecCharts, QStringLiteral("MinSlopeAxisValue"), d.MinSlopeAxisValue);
    o.MaxHRAxisValue = ini.ReadInteger(SecCharts, QStringLiteral("MaxHRAxisValue"), d.MaxHRAxisValue);
    o.MinHRAxisValue = ini.ReadInteger(SecCharts, QStringLiteral("MinHRAxisValue"), d.MinHRAxisValue);
    o.MaxPowerAxisValue = ini.ReadInteger(SecCharts, QStringLiteral("MaxPowerAxisValue"), d.MaxPowerAxisValue);
    o.MinPowerAxisValue = ini.ReadInteger(SecCharts, QStringLiteral("MinPowerAxisValue"), d.MinPowerAxisValue);
    o.MaxFitnessAxisValue = ini.ReadInteger(SecCharts, QStringLiteral("MaxFitnessAxisValue"), d.MaxFitnessAxisValue);
    o.MinFitnessAxisValue = ini.ReadInteger(SecCharts, QStringLiteral("MinFitnessAxisValue"), d.MinFitnessAxisValue);
    o.UsePureRideTime = ReadLowByte(ini, SecAnimation, QStringLiteral("UsePureRideTime"), d.UsePureRideTime);
    o.actDispPos = ini.ReadBool(SecAnimation, QStringLiteral("actDispPos"), d.actDispPos);
    o.actDispHeight = ini.ReadBool(SecAnimation, QStringLiteral("actDispHeight"), d.actDispHeight);
    o.actDispSpeed = ini.ReadBool(SecAnimation, QStringLiteral("actDispSpeed"), d.actDispSpeed);
    o.actDispHRate = ini.ReadBool(SecAnimation, QStringLiteral("actDispHRate"), d.actDispHRate);
    o.actDispPower = ini.ReadBool(SecAnimation, QStringLiteral("actDispPower"), d.actDispPower);
    o.actDispCadence = ini.ReadBool(SecAnimation, QStringLiteral("actDispCadence"), d.actDispCadence);
    o.MinPauseTimeDiff = ini.ReadInteger(SecApplication, QStringLiteral("MinPauseTimeDiff"), d.MinPauseTimeDiff);
    // A stored 300 raises here: the chart, animation and pause values above are then new, while
    // the filter limits, the MINMAX switches and AutoZoomWindow keep their old values.
    o.UpperFilterLimit = ReadCheckedByte(ini, SecFilter, QStringLiteral("UpperFilterLimit"), d.UpperFilterLimit);
    o.LowerFilterLimit = ReadCheckedByte(ini, SecFilter, QStringLiteral("LowerFilterLimit"), d.LowerFilterLimit);
    o.HideGoDownPulseCount =
        ReadCheckedByte(ini, SecFilter, QStringLiteral("HideGoDownPulseCount"), d.HideGoDownPulseCount);
    o.HideGoUpPulseCount = ReadCheckedByte(ini, SecFilter, QStringLiteral("HideGoUpPulseCount"), d.HideGoUpPulseCount);
    o.ImpossibleHRDelta = ReadCheckedByte(ini, SecFilter, QStringLiteral("ImpossibleHRDelta"), d.ImpossibleHRDelta);
    o.ShowMaxHR = ini.ReadBool(SecMinMax, QStringLiteral("ShowMaxHR"), d.ShowMaxHR);
    o.ShowMaxPower = ini.ReadBool(SecMinMax, QStringLiteral("ShowMaxPower"), d.ShowMaxPower);
    o.ShowMaxSlope = ini.ReadBool(SecMinMax, QStringLiteral("ShowMaxSlope"), d.ShowMaxSlope);
    o.ShowMaxHeight = ini.ReadBool(SecMinMax, QStringLiteral("ShowMaxHeight"), d.ShowMaxHeight);
    o.ShowMaxSpeed = ini.ReadBool(SecMinMax, QStringLiteral("ShowMaxSpeed"), d.ShowMaxSpeed);
    o.ShowMaxCadence = ini.ReadBool(SecMinMax, QStringLiteral("ShowMaxCadence"), d.ShowMaxCadence);
    o.ShowMaxTemp = ini.ReadBool(SecMinMax, QStringLiteral("ShowMaxTemp"), d.ShowMaxTemp);
    o.ShowMinTemp = ini.ReadBool(SecMinMax, QStringLiteral("ShowMinTemp"), d.ShowMinTemp);
    o.AutoZoomWindow = ini.ReadBool(SecApplication, QStringLiteral("AutoZoomWindow"), d.AutoZoomWindow);
}

bool WriteOptions(const QString& IniPath, TOptions Options, int LoadState) {
    try {
        TIniFile ini(IniPath);
        const TOptions& o = Options;
        // Unlike in ReadOptions, the reference rider has a condition too: at 0 neither a rider
        // section nor CalcType is written, at 20 the first two riders are.
        if (LoadState >= 10) {
            WriteRider(ini, o.Riders[0]);
            ini.WriteInteger(SecHRZones, QStringLiteral("CalcType"), o.HRZoneCalcType);
        }
        if (LoadState >= 20) WriteRider(ini, o.Riders[1]);
        if (LoadState >= 30) WriteRider(ini, o.Riders[2]);

        ini.WriteInteger(SecWkg, QStringLiteral("MaxAxisValue"), o.WKgMaxAxisValue);
        ini.WriteInteger(SecWkg, QStringLiteral("RelatedTo"), o.WKgRelatedTo);
        ini.WriteBool(SecApplication, KeyShowTipps, !o.HideStartScreen);
        ini.WriteBool(SecApplication, QStringLiteral("SynchronizeDialogs"), o.SynchronizeDialogs);
        ini.WriteBool(SecApplication, QStringLiteral("ShowExtendedHints"), o.ShowExtendedHints);
        ini.WriteBool(SecApplication, QStringLiteral("UnzoomAfterLoad"), o.UnzoomAfterLoad);
        ini.WriteBool(SecApplication, QStringLiteral("ShowGridLines"), o.ShowGridLines);
        ini.WriteInteger(SecCharts, QStringLiteral("MaxSlopeAxisValue"), o.MaxSlopeAxisValue);
        ini.WriteInteger(SecCharts, QStringLiteral("MinSlopeAxisValue"), o.MinSlopeAxisValue);
        ini.WriteInteger(SecCharts, QStringLiteral("MaxHRAxisValue"), o.MaxHRAxisValue);
        ini.WriteInteger(SecCharts, QStringLiteral("MinHRAxisValue"), o.MinHRAxisValue);
        ini.WriteInteger(SecCharts, QStringLiteral("MaxPowerAxisValue"), o.MaxPowerAxisValue);
        ini.WriteInteger(SecCharts, QStringLiteral("MinPowerAxisValue"), o.MinPowerAxisValue);
        ini.WriteInteger(SecCharts, QStringLiteral("MaxFitnessAxisValue"), o.MaxFitnessAxisValue);
        ini.WriteInteger(SecCharts, QStringLiteral("MinFitnessAxisValue"), o.MinFitnessAxisValue);
        WriteAnimationOptions(ini, o);
        ini.WriteInteger(SecApplication, QStringLiteral("MinPauseTimeDiff"), o.MinPauseTimeDiff);
        ini.WriteInteger(SecFilter, QStringLiteral("UpperFilterLimit"), o.UpperFilterLimit);
        ini.WriteInteger(SecFilter, QStringLiteral("LowerFilterLimit"), o.LowerFilterLimit);
        ini.WriteInteger(SecFilter, QStringLiteral("HideGoDownPulseCount"), o.HideGoDownPulseCount);
        ini.WriteInteger(SecFilter, QStringLiteral("HideGoUpPulseCount"), o.HideGoUpPulseCount);
        ini.WriteInteger(SecFilter, QStringLiteral("ImpossibleHRDelta"), o.ImpossibleHRDelta);
        ini.WriteBool(SecMinMax, QStringLiteral("ShowMaxHR"), o.ShowMaxHR);
        ini.WriteBool(SecMinMax, QStringLiteral("ShowMaxPower"), o.ShowMaxPower);
        ini.WriteBool(SecMinMax, QStringLiteral("ShowMaxSlope"), o.ShowMaxSlope);
        ini.WriteBool(SecMinMax, QStringLiteral("ShowMaxHeight"), o.ShowMaxHeight);
        ini.WriteBool(SecMinMax, QStringLiteral("ShowMaxSpeed"), o.ShowMaxSpeed);
        ini.WriteBool(SecMinMax, QStringLiteral("ShowMaxCadence"), o.ShowMaxCadence);
        ini.WriteBool(SecMinMax, QStringLiteral("ShowMaxTemp"), o.ShowMaxTemp);
        ini.WriteBool(SecMinMax, QStringLiteral("ShowMinTemp"), o.ShowMinTemp);
        ini.WriteBool(SecApplication, QStringLiteral("AutoZoomWindow"), o.AutoZoomWindow);
        ini.UpdateFile();
        return true;
    } catch (const std::exception&) {
        // The reason is dropped: the caller learns that writing failed, but not why.
        return false;
    }
}

// Needs no TOptions record and no riders, and makes no byte check. The result has the sense of the
// file: true for show.
bool ReadShowTippsAtStartup(const QString& IniPath) {
    return TIniFile(IniPath).ReadBool(SecApplication, KeyShowTipps, true);
}

// Closes its batch itself. There is no try block: an exception from the file reaches the caller,
// where WriteOptions would return false.
void WriteShowTippsAtStartup(const QString& IniPath, bool Show) {
    TIniFile ini(IniPath);
    ini.WriteBool(SecApplication, KeyShowTipps, Show);
    ini.UpdateFile();
}
