// The program rovanta: the main window with the tours named on the command
// line (a TUR file and up to two more, or one HSR script).
#include <QLocale>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "app/MainForm.h"
#include "app/ProgramStart.h"
#include "app/settings/AppPaths.h"
#include "app/settings/ErrorLog.h"
#include "app/shell/AppIcon.h"
#include "app/shell/RovantaApplication.h"
#include "app/shell/VersionInfo.h"
#include "windows/StartWindow/StartScreenWindows.h"

namespace {

// SIGTERM and SIGINT reach the event loop through a socket pair, so that the
// window closes as if the user closed it and its settings are saved.
int signalFds[2] = {-1, -1};

void OnTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalFds[0], &byte, 1);
}

}  // namespace

int main(int argc, char* argv[])
{
    shell::TRovantaApplication app(argc, argv);
    // No display name: the window system would append it to the caption.
    QApplication::setApplicationName(QStringLiteral("Rovanta"));
    QApplication::setApplicationVersion(shell::ProgramVersion().String(QStringLiteral("ProductVersion")));
    // The desktop entry rovanta.desktop names the program for the desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("rovanta"));
    QApplication::setWindowIcon(shell::AppIcon());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    shell::LoadGermanQtTexts(app);

    const QString iniPath = AppPaths().IniPath;
    TProgramStart start(QApplication::arguments().mid(1), iniPath, StartScreenWindows(iniPath), SystemTickClock());
    TfrmMain& window = start.Window();
    app.OnUnhandledError = [&window](const QObject* sender, const std::exception& e) {
        window.ShowUnhandledError(sender, e);
    };

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalFds) == 0) {
        auto* notifier = new QSocketNotifier(signalFds[1], QSocketNotifier::Read, &window);
        QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
            char byte;
            [[maybe_unused]] const ssize_t n = ::read(signalFds[1], &byte, 1);
            window.close();
        });
        struct sigaction sa {};
        sa.sa_handler = OnTerminationSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &sa, nullptr);
        sigaction(SIGINT, &sa, nullptr);
    }

    const int rc = app.exec();
    app.OnUnhandledError = nullptr;
    return rc;
}
