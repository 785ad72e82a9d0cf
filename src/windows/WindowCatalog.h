#pragma once
// Every window of the program besides the main window, hooked in once: the
// windows that exist from the start, and those a command opens, with that
// command. A new window adds its line here and nowhere else.
namespace shell {
class TWindowHost;
struct TMainActions;
}  // namespace shell

void RegisterWindows(shell::TWindowHost& Host, const shell::TMainActions& Actions);
