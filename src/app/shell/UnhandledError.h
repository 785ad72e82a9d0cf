#pragma once
// The text of the box for errors that no command caught.
#include <QString>
#include <exception>

class QObject;

namespace shell {

// The type name of an error as the box shows it ("ERovanta", "std::bad_alloc").
QString ErrorTypeName(const std::exception& Error);

// "Eine bisher unbehandelte 'exception' vom Typ "<type>" ist aufgetreten!..."
// with the sender's type, and for a control its name.
QString UnhandledErrorText(const QString& ErrorType, const QString& Message, const QString& SenderType,
                           bool SenderIsControl, const QString& SenderName);
QString UnhandledErrorText(const QObject* Sender, const std::exception& Error);

}  // namespace shell
