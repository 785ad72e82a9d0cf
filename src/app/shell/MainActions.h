#pragma once
// The commands of the main window: actions with their captions, hints,
// shortcuts and images, the menu bar and the two tool bars. The window
// connects the actions to its handlers; their states come from
// ComputeSystemState.
#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <array>
#include <functional>

#include "app/settings/RecentFiles.h"
#include "app/shell/CommandStates.h"

class QMainWindow;
class QLabel;

namespace shell {

struct TMainActions {
    // Commands whose state follows the program state, by TCmd.
    std::array<QAction*, kCmdCount> ByCmd{};
    QAction* operator[](TCmd c) const { return ByCmd[static_cast<std::size_t>(c)]; }

    // Always enabled.
    QAction* actSwap = nullptr;      // chart tool bar only
    QAction* actOptions = nullptr;   // "Optionen..."
    QAction* actExit = nullptr;      // "&Beenden"
    QActionGroup* ScaleGroup = nullptr;
    QActionGroup* SnapGroup = nullptr;

    QMenu* mnuFile = nullptr;        // "&Datei"
    QAction* ExitSeparator = nullptr;  // the separator in front of "&Beenden"
    QToolBar* tbrMain = nullptr;
    QToolBar* tbrChart = nullptr;
    QLabel* stZoom = nullptr;        // visible share of the tour, on the chart tool bar
};

// Creates every action, the menus of Window's menu bar and the two tool
// bars (tbrChart is returned unplaced: the chart page holds it).
TMainActions CreateMainActions(QMainWindow* Window);

// Copies enabled and visible states onto the actions, and the sort images.
void ApplyCommandStates(const TMainActions& Actions, const TSystemState& State);

// Replaces the recent-file entries of the "&Datei" menu: items named
// "slRefFile_" + n and the separator "FileNameDividers" go; the new ones are
// inserted in front of the separator that precedes "&Beenden".
void ApplyRecentFileMenu(const TMainActions& Actions, const TRecentFileMenu& Menu,
                         const std::function<void(const QString& Path)>& Open);

// The short part of a hint "short|long" (the whole hint without "|").
QString ShortHint(const QString& Hint);
// The long part (after "|"); the whole hint without "|".
QString LongHint(const QString& Hint);

}  // namespace shell
