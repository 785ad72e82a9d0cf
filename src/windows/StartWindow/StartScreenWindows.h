#pragma once
// The windows behind the start-up screens and the "Info..." command: the
// about box as splash and as about box, and the start window.
#include "app/shell/StartScreens.h"

class QWidget;

namespace shell {
struct TWindowContext;
}  // namespace shell

// The splash and the start window for the start-up screens; the start
// window writes to the configuration file IniPath.
shell::TStartScreens::TWindows StartScreenWindows(const QString& IniPath);

// "Info...": the about box in about mode, modal, released afterwards. While
// an about window exists (the splash is still up) it only releases that one.
QWidget* RunAboutBox(const shell::TWindowContext& Context);
