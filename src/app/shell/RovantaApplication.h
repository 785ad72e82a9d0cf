#pragma once
// The application object of the program: German texts in Qt's own dialogs,
// and one place where errors that no command caught end, instead of ending
// the program.
#include <QApplication>
#include <exception>
#include <functional>

namespace shell {

class TRovantaApplication : public QApplication {
public:
    TRovantaApplication(int& Argc, char** Argv);

    // Shows an error that no command caught (the main window's error box).
    // Without a handler the error is dropped and the program goes on.
    std::function<void(const QObject* Sender, const std::exception& Error)> OnUnhandledError;

    bool notify(QObject* Receiver, QEvent* Event) override;
};

// Loads Qt's German translations, so that the standard buttons, file dialogs
// and key names read German. False when they are not installed.
bool LoadGermanQtTexts(QCoreApplication& App);

}  // namespace shell
