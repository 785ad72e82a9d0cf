/*
 * Turns an exception and the object it came from into a German message text. The overload taking a
 * QObject reads the sender's class and name, gets the error's type from ErrorTypeName and passes
 * plain strings to the other overload, which only joins them and needs no live object.
 */
#include "app/shell/UnhandledError.h"

#include <QObject>
#include <QWidget>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace shell {

QString ErrorTypeName(const std::exception& Error)
{
    // typeid on a reference to a polymorphic class gives the type actually thrown, not
    // std::exception: "St9bad_alloc", which demangles to "std::bad_alloc".
    const char* raw = typeid(Error).name();
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as deleter. If demangling
    // fails, the raw name is shown.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && demangled ? demangled.get() : raw);
}

QString UnhandledErrorText(const QString& ErrorType, const QString& Message, const QString& SenderType,
                           bool SenderIsControl, const QString& SenderName)
{
    QString text = QStringLiteral("Eine bisher unbehandelte 'exception' vom Typ \"") + ErrorType +
                   QStringLiteral("\" ist aufgetreten!\r\n\r\nFehlermeldung:\r\n") + Message +
                   QStringLiteral("\r\nSender-Object: ") + SenderType;
    if (SenderIsControl)
        text = QStringLiteral("\r\n") + text + QStringLiteral("\r\nSender-Name: ") + SenderName;
    return text;
}

QString UnhandledErrorText(const QObject* Sender, const std::exception& Error)
{
    const QString senderType =
        Sender ? QString::fromLatin1(Sender->metaObject()->className()) : QStringLiteral("(kein Objekt)");
    // A null sender counts as no control, so its name is not read below.
    const bool control = Sender && Sender->isWidgetType();
    return UnhandledErrorText(ErrorTypeName(Error), QString::fromUtf8(Error.what()), senderType, control,
                              control ? Sender->objectName() : QString());
}

}  // namespace shell
