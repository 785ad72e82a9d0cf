#pragma once
// The main window's own settings as a plain object: restored when the window
// is shown, saved when it is destroyed. The window applies what is read here
// and fills in what is saved; the geometry rules live here.
#include <QString>
#include <array>
#include <cstdint>

#include "app/settings/RecentFiles.h"
#include "app/settings/TurFileList.h"

struct TScreenSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TScreenSize&) const = default;
};

struct TWindowGeometry {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TWindowGeometry&) const = default;
};

// Window states as stored in "MAINFORM"/"State".
constexpr int WindowStateNormal = 0;
constexpr int WindowStateMinimized = 1;
constexpr int WindowStateMaximized = 2;

constexpr int MainWindowMaxWidth = 2200;

struct TChartsVisible {  // "CHARTSVIS"
    bool Markers = true;
    bool Slope = true;
    bool HR = false;
    bool Power = false;
    bool Fitness = false;
    bool Add1Curves = true;
    bool Add2Curves = true;
    bool RefTrendLine = false;
    bool AddxTrendLine = false;
    bool operator==(const TChartsVisible&) const = default;
};

// "CHARTSHEIGHT" (the chart layer has its own TChartHeights for the live layout)
struct TStoredChartHeights {
    int Main = 0;       // written only: the profile chart's height at close
    int HR = 100;
    int Power = 100;
    int Fitness = 100;
    int pnCtL0Height = 310;
    int pnCtL1Height = 205;
    bool operator==(const TStoredChartHeights&) const = default;
};

struct TChartViewAddInfo {  // "CHARTVIEWADDINFO"
    bool Addinfo = false;
    bool AddinfoAtCursor = false;
    bool AddinfoMinMax = false;
    bool CursorFang = false;
    bool CursorRef = true;
    bool CursorAdd1 = false;
    bool CursorAdd2 = false;
    bool Bergkategorie = false;
    bool operator==(const TChartViewAddInfo&) const = default;
};

struct TWhatIfValues {  // "WHATIF"
    int Weight = 1;
    int Time = 1;
    int Watts = 10;
    bool operator==(const TWhatIfValues&) const = default;
};

struct TMainWindowSettings {
    int State = WindowStateNormal;
    TWindowGeometry Geometry;        // normal-state geometry
    int MaxWidth = MainWindowMaxWidth;
    int MaxHeight = 0;               // the screen height
    TChartsVisible ChartsVis;
    TStoredChartHeights ChartHeights;
    TChartViewAddInfo AddInfo;
    bool MoveMode = false;           // "EXTRAS"
    // Start folders of the two open dialogs. Restore gives existing folders
    // (else the executable's); Save writes only non-empty ones, so the window
    // sets them to the folder of the dialog's file name, or empty.
    QString InitialDir;
    QString InitialDirAddTour;
    TWhatIfValues WhatIf;
    std::array<TTURSortOrder, 3> SortOrders{tsoTourDate, tsoTourDate, tsoTourDate};
    TRecentFiles slRefFile;          // "REFFILENAMES"
    QString ActivePage = QStringLiteral("tsChart");  // "APPLICATION"
    bool operator==(const TMainWindowSettings&) const = default;
};

inline const QString IniAccessErrorText = QStringLiteral("Fehler beim Zugriff auf Inifile!");

struct TRestoreResult {
    // Empty when all went well; else the error text for status panel 0, and
    // panel 1 gets IniAccessErrorText.
    QString ErrorText;
    // The geometry could not be read: the window keeps its designed
    // position and only the state is applied.
    bool UseDesignedPosition = false;
    bool Ok() const { return ErrorText.isEmpty(); }
};

// Reads the settings applied when the window is shown. Design is the
// window's designed geometry (the defaults); Screen the screen size.
TRestoreResult RestoreMainWindowSettings(const QString& IniPath, const TScreenSize& Screen,
                                         const TWindowGeometry& Design, const QString& ExeDir,
                                         TMainWindowSettings& Settings);

// Writes the settings at close. Only "State" when the window is not in the
// normal state, so the last normal geometry stays; width and height are
// limited to the screen. Raises ERovanta when the file cannot be written.
void SaveMainWindowSettings(const QString& IniPath, const TScreenSize& Screen,
                            const TMainWindowSettings& Settings);

// "APPLICATION"/"ActivePage", read at the deferred start-up.
QString ReadActivePage(const QString& IniPath);

// Heights 100 for the heart-rate, power and effectiveness charts, 300 and
// 200 for the two chart panels; writes the six "CHARTSHEIGHT" keys with
// MainHeight as "Main". Raises ERovanta when the file cannot be written
// (the heights in Settings are reset all the same).
void ResetChartHeights(const QString& IniPath, int MainHeight, TMainWindowSettings& Settings);

// The folder part of a dialog's file name, or empty when it has none.
QString DirectoryPartOf(const QString& FileName);
