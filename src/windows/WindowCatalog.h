#pragma once
// Every window of the program besides the main window, hooked in once: the
// windows that exist from the start, and those a command or a toggle opens,
// with that opener. A new window adds its line here and nowhere else.
#include <array>

class QAbstractButton;

namespace shell {
class TWindowHost;
struct TMainActions;
}  // namespace shell

// The controls of the main window that open windows.
struct TWindowOpeners {
    const shell::TMainActions* Actions = nullptr;
    // "Info..." of each rider panel (the reference has none).
    std::array<QAbstractButton*, 3> InfoToggles{};
};

void RegisterWindows(shell::TWindowHost& Host, const TWindowOpeners& Openers);
