#pragma once
// The program from the splash to the shown main window, as Rovanta starts
// it: the splash comes up first, the main window is created and wired to
// the start-up screens, and shown.
#include <QStringList>
#include <memory>

#include "app/shell/StartScreens.h"

class ITickClock;
class TfrmMain;

class TProgramStart {
public:
    // Params: the program's arguments after its path. Windows: the splash
    // and the start window (tests give their own).
    TProgramStart(const QStringList& Params, const QString& IniPath, shell::TStartScreens::TWindows Windows,
                  const ITickClock& Clock);
    ~TProgramStart();

    TfrmMain& Window() const { return *window_; }
    shell::TStartScreens& Screens() const { return *screens_; }

private:
    // Declared first: the screens outlive the window that asks them.
    std::unique_ptr<shell::TStartScreens> screens_;
    std::unique_ptr<TfrmMain> window_;
};
