#pragma once
// The main window with the windows its host opens: a window opened by its
// command, the open one found, the charts redrawn with the after-draw
// cascade behind them.
#include <QAction>
#include <QApplication>

#include "app/shell/WindowHost.h"
#include "main/MainWindowFixture.h"

class TWindowTest : public TMainWindowTest {
protected:
    std::unique_ptr<TfrmMain> w;

    // The redraw of the charts and the cascade that follows it.
    void Settle() {
        w->Charts()->ReplotNow();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // The shown window of a command, or null.
    template <class TForm>
    TForm* WindowOf(shell::TCmd Cmd) const {
        return qobject_cast<TForm*>(w->Windows().WindowOf(shell::CommandWindowId(Cmd)));
    }
    // The command triggered; its window.
    template <class TForm>
    TForm* OpenByCommand(shell::TCmd Cmd) {
        w->Actions()[Cmd]->trigger();
        QApplication::processEvents();
        return WindowOf<TForm>(Cmd);
    }
};
