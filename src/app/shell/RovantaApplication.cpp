/*
 * Wraps Qt's event delivery in a handler for standard exceptions and loads Qt's own German texts
 * into the application.
 */
#include "app/shell/RovantaApplication.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace shell {

TRovantaApplication::TRovantaApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {}

bool TRovantaApplication::notify(QObject* Receiver, QEvent* Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& e) {
        if (OnUnhandledError)
            OnUnhandledError(Receiver, e);
    }
    // Reached only after a caught error: the event then counts as not handled.
    return false;
}

bool LoadGermanQtTexts(QCoreApplication& App)
{
    // Qt keeps only the pointer on installing, so App owns the translator and keeps it alive.
    auto* translator = new QTranslator(&App);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder)) {
        delete translator;
        return false;
    }
    App.installTranslator(translator);
    return true;
}

}  // namespace shell
