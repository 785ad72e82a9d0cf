/*
 * Carries the main window's settings between a TMainWindowSettings object and the INI file.
 * Restoring reads each value with a default and corrects geometry and folders that no longer fit
 * the machine. Saving loads the existing file first, changes the known keys and writes once at the
 * end, so foreign entries survive. Both directions share the section names and key tables below.
 * The active page is saved with the rest but read separately by ReadActivePage.
 */
#include "app/settings/MainWindowSettings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "app/settings/IniFile.h"
#include "data/RovantaError.h"

namespace {

const QString SecMainForm = QStringLiteral("MAINFORM");
const QString SecChartsVis = QStringLiteral("CHARTSVIS");
const QString SecHeights = QStringLiteral("CHARTSHEIGHT");
const QString SecAddInfo = QStringLiteral("CHARTVIEWADDINFO");
const QString SecExtras = QStringLiteral("EXTRAS");
const QString SecApplication = QStringLiteral("APPLICATION");
const QString SecWhatIf = QStringLiteral("WHATIF");
const QString SecSortOrder = QStringLiteral("TURSORTORDER");
const QString SecRefFiles = QStringLiteral("REFFILENAMES");
const QString KeyActivePage = QStringLiteral("ActivePage");
// The position is the index into SortOrders, so the order of these keys must not change.
const char* const SortKeys[3] = {"SortBy", "SortByAdd1", "SortByAdd2"};

// Every boolean of a section with its key, so reading and writing share one
// list and cannot drift apart.
template <typename T>
struct TBoolKey {
    const char* Key;
    // A pointer to member: it names a field of T without an object, and target.*k.Field applies it
    // to one.
    bool T::*Field;
};

// A field without a row here is neither read nor saved. Changing a key text makes values stored
// under the old one unreachable.
const TBoolKey<TChartsVisible> ChartsVisKeys[] = {
    {"Markers", &TChartsVisible::Markers},       {"Slope", &TChartsVisible::Slope},
    {"HR", &TChartsVisible::HR},                 {"Power", &TChartsVisible::Power},
    {"Fitness", &TChartsVisible::Fitness},       {"Add1Curves", &TChartsVisible::Add1Curves},
    {"Add2Curves", &TChartsVisible::Add2Curves}, {"RefTrendLine", &TChartsVisible::RefTrendLine},
    {"AddxTrendLine", &TChartsVisible::AddxTrendLine},
};

const TBoolKey<TChartViewAddInfo> AddInfoKeys[] = {
    {"Addinfo", &TChartViewAddInfo::Addinfo},         {"AddinfoAtCursor", &TChartViewAddInfo::AddinfoAtCursor},
    {"AddinfoMinMax", &TChartViewAddInfo::AddinfoMinMax}, {"CursorFang", &TChartViewAddInfo::CursorFang},
    {"CursorRef", &TChartViewAddInfo::CursorRef},     {"CursorAdd1", &TChartViewAddInfo::CursorAdd1},
    {"CursorAdd2", &TChartViewAddInfo::CursorAdd2},   {"Bergkategorie", &TChartViewAddInfo::Bergkategorie},
};

// N is deduced from the table, so a new row is covered without changing a count.
template <typename T, size_t N>
void ReadBools(const TIniFile& ini, const QString& section, const TBoolKey<T> (&keys)[N], T& target) {
    // A missing or malformed key gets the initial value declared in T, not what target held
    // before.
    const T defaults;
    for (const auto& k : keys) target.*k.Field = ini.ReadBool(section, QLatin1String(k.Key), defaults.*k.Field);
}

template <typename T, size_t N>
void WriteBools(TIniFile& ini, const QString& section, const TBoolKey<T> (&keys)[N], const T& source) {
    for (const auto& k : keys) ini.WriteBool(section, QLatin1String(k.Key), source.*k.Field);
}

// Shared by saving and resetting, so both write the same six keys.
void WriteHeights(TIniFile& ini, const TStoredChartHeights& h) {
    ini.WriteInteger(SecHeights, QStringLiteral("Main"), h.Main);
    ini.WriteInteger(SecHeights, QStringLiteral("HR"), h.HR);
    ini.WriteInteger(SecHeights, QStringLiteral("Power"), h.Power);
    ini.WriteInteger(SecHeights, QStringLiteral("Fitness"), h.Fitness);
    ini.WriteInteger(SecHeights, QStringLiteral("pnCtL0Height"), h.pnCtL0Height);
    ini.WriteInteger(SecHeights, QStringLiteral("pnCtL1Height"), h.pnCtL1Height);
}

// A stored folder may have been deleted or lie on a drive that is not mounted; then the fallback
// is used. The fallback itself is not checked.
QString ExistingDirOr(const QString& dir, const QString& fallback) {
    return !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : fallback;
}

}  // namespace

TRestoreResult RestoreMainWindowSettings(const QString& IniPath, const TScreenSize& Screen,
                                         const TWindowGeometry& Design, const QString& ExeDir,
                                         TMainWindowSettings& Settings) {
    TRestoreResult result;
    // Const, so restoring cannot change the file.
    const TIniFile ini(IniPath);
    if (ini.LoadFailed()) {
        // Unreadable file: the designed position, and no other step runs.
        Settings.Geometry = Design;
        result.ErrorText = ini.LoadError();
        result.UseDesignedPosition = true;
        return result;
    }

    // Geometry: the size is limited to the screen, a window above the top
    // edge comes down, one beyond the right edge comes back.
    Settings.State = ini.ReadInteger(SecMainForm, QStringLiteral("State"), WindowStateNormal);
    TWindowGeometry g;
    // A stored width of 2500 on a screen 1920 wide becomes 1920. Size comes before position
    // because the centred defaults and the edge checks below use the limited values.
    g.Width = std::min(ini.ReadInteger(SecMainForm, QStringLiteral("Width"), Design.Width), Screen.Width);
    g.Height = std::min(ini.ReadInteger(SecMainForm, QStringLiteral("Height"), Design.Height), Screen.Height);
    // Without a stored position the window is centred: height 800 on a screen of 1080 gives Top
    // 140.
    g.Top = ini.ReadInteger(SecMainForm, QStringLiteral("Top"), (Screen.Height - g.Height) / 2);
    g.Left = ini.ReadInteger(SecMainForm, QStringLiteral("Left"), (Screen.Width - g.Width) / 2);
    // Acts only when fewer than 10 pixels reach below the top edge: Top -795 with height 800 ends
    // at 5 and becomes 0, while Top -50 stays.
    if (g.Top + g.Height < 10) g.Top = 0;
    // On a screen 1920 wide the limit is 1910: Left 1915 with width 800 becomes 1120. As the width
    // is at most the screen's, the result is not negative.
    if (g.Left > Screen.Width - 10) g.Left = Screen.Width - g.Width;
    Settings.Geometry = g;
    Settings.MaxHeight = Screen.Height;
    Settings.MaxWidth = MainWindowMaxWidth;

    ReadBools(ini, SecChartsVis, ChartsVisKeys, Settings.ChartsVis);

    // Supplies the defaults. Main is not read back, so Settings keeps its present value.
    const TStoredChartHeights h;
    Settings.ChartHeights.HR = ini.ReadInteger(SecHeights, QStringLiteral("HR"), h.HR);
    Settings.ChartHeights.Power = ini.ReadInteger(SecHeights, QStringLiteral("Power"), h.Power);
    Settings.ChartHeights.Fitness = ini.ReadInteger(SecHeights, QStringLiteral("Fitness"), h.Fitness);
    Settings.ChartHeights.pnCtL1Height = ini.ReadInteger(SecHeights, QStringLiteral("pnCtL1Height"), h.pnCtL1Height);
    Settings.ChartHeights.pnCtL0Height = ini.ReadInteger(SecHeights, QStringLiteral("pnCtL0Height"), h.pnCtL0Height);

    ReadBools(ini, SecAddInfo, AddInfoKeys, Settings.AddInfo);
    Settings.MoveMode = ini.ReadBool(SecExtras, QStringLiteral("MoveMode"), false);

    // ExeDir serves twice: for a missing key and for a stored folder that does not exist.
    Settings.InitialDir = ExistingDirOr(ini.ReadString(SecApplication, QStringLiteral("InitialDir"), ExeDir), ExeDir);
    Settings.InitialDirAddTour =
        ExistingDirOr(ini.ReadString(SecApplication, QStringLiteral("InitialDirAddTour"), ExeDir), ExeDir);

    const TWhatIfValues w;
    Settings.WhatIf.Weight = ini.ReadInteger(SecWhatIf, QStringLiteral("Weight"), w.Weight);
    Settings.WhatIf.Time = ini.ReadInteger(SecWhatIf, QStringLiteral("Time"), w.Time);
    Settings.WhatIf.Watts = ini.ReadInteger(SecWhatIf, QStringLiteral("Watts"), w.Watts);

    // The mask keeps the low byte of the stored number before the cast: 256 becomes 0 and -1
    // becomes 255.
    for (int i = 0; i < 3; ++i)
        Settings.SortOrders[i] =
            static_cast<TTURSortOrder>(ini.ReadInteger(SecSortOrder, QLatin1String(SortKeys[i]), tsoTourDate) & 0xFF);

    // Emptied first, or restoring into a used object would add the entries a second time. The new
    // list follows the order of the file.
    Settings.slRefFile.clear();
    for (const auto& [name, path] : ini.ReadSectionValues(SecRefFiles)) Settings.slRefFile.push_back({name, path});
    return result;
}

void SaveMainWindowSettings(const QString& IniPath, const TScreenSize& Screen, const TMainWindowSettings& Settings) {
    // Loading the file first keeps sections and keys that are not written here. If it cannot be
    // read, the writes still run in memory and UpdateFile raises the error.
    TIniFile ini(IniPath);
    ini.WriteString(SecApplication, KeyActivePage, Settings.ActivePage);
    ini.WriteInteger(SecMainForm, QStringLiteral("State"), Settings.State);
    // In the other states the four keys are left alone, so the next start finds the last normal
    // size and position.
    if (Settings.State == WindowStateNormal) {
        const TWindowGeometry& g = Settings.Geometry;
        ini.WriteInteger(SecMainForm, QStringLiteral("Top"), g.Top);
        ini.WriteInteger(SecMainForm, QStringLiteral("Left"), g.Left);
        ini.WriteInteger(SecMainForm, QStringLiteral("Width"), std::min(g.Width, Screen.Width));
        ini.WriteInteger(SecMainForm, QStringLiteral("Height"), std::min(g.Height, Screen.Height));
    }
    WriteBools(ini, SecChartsVis, ChartsVisKeys, Settings.ChartsVis);
    WriteHeights(ini, Settings.ChartHeights);
    WriteBools(ini, SecAddInfo, AddInfoKeys, Settings.AddInfo);
    ini.WriteBool(SecExtras, QStringLiteral("MoveMode"), Settings.MoveMode);
    for (int i = 0; i < 3; ++i) ini.WriteInteger(SecSortOrder, QLatin1String(SortKeys[i]), Settings.SortOrders[i]);
    ini.WriteInteger(SecWhatIf, QStringLiteral("Weight"), Settings.WhatIf.Weight);
    ini.WriteInteger(SecWhatIf, QStringLiteral("Time"), Settings.WhatIf.Time);
    ini.WriteInteger(SecWhatIf, QStringLiteral("Watts"), Settings.WhatIf.Watts);
    // An empty folder means nothing new to store; the entry already in the file stays.
    if (!Settings.InitialDir.isEmpty())
        ini.WriteString(SecApplication, QStringLiteral("InitialDir"), Settings.InitialDir);
    if (!Settings.InitialDirAddTour.isEmpty())
        ini.WriteString(SecApplication, QStringLiteral("InitialDirAddTour"), Settings.InitialDirAddTour);
    // Erased first, or entries dropped from the list would remain in the file. With an empty list
    // the section disappears. Names that differ only in letter case share one key, and the later
    // path wins.
    ini.EraseSection(SecRefFiles);
    for (const TRecentFileEntry& e : Settings.slRefFile) ini.WriteString(SecRefFiles, e.Name, e.Path);
    // The only step that touches the disk, so either all changes arrive together or the old file
    // stays.
    ini.UpdateFile();
}

// An unreadable file gives "tsChart" as well, since its text is empty; no error is reported here.
QString ReadActivePage(const QString& IniPath) {
    return TIniFile(IniPath).ReadString(SecApplication, KeyActivePage, QStringLiteral("tsChart"));
}

void ResetChartHeights(const QString& IniPath, int MainHeight, TMainWindowSettings& Settings) {
    TStoredChartHeights& h = Settings.ChartHeights;
    h.Main = MainHeight;
    h.HR = 100;
    h.Power = 100;
    h.Fitness = 100;
    // These two differ from the 310 and 205 that TStoredChartHeights gives for missing keys, so a
    // reset is not the same as deleting the section.
    h.pnCtL0Height = 300;
    h.pnCtL1Height = 200;
    TIniFile ini(IniPath);
    WriteHeights(ini, h);
    ini.UpdateFile();
}

QString DirectoryPartOf(const QString& FileName) {
    const qsizetype slash = FileName.lastIndexOf(QLatin1Char('/'));
    // "/a/b.x" gives "/a" and "b.x" gives an empty string. "/b.x" needs its own case: cutting at
    // position 0 would give an empty string instead of the root folder, and saving skips empty
    // folders.
    return slash > 0 ? FileName.left(slash) : (slash == 0 ? QStringLiteral("/") : QString());
}
