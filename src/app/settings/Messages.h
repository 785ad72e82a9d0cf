#pragma once
// How the logic below the windows talks to the user: message boxes and the
// two status-bar panels. The main window implements it with real dialogs;
// tests record the texts.
#include <QString>
#include <exception>

#include "data/TextCodec.h"

enum class TMessageKind { Information, Warning, Error };

// Status-bar panels: 0 hints and results ("bereit" when idle), 1 the error
// text of the last operation.
constexpr int StatusPanelHint = 0;
constexpr int StatusPanelError = 1;
// Panel 0 of a status bar that has nothing to tell.
inline const QString StatusReady = QStringLiteral("bereit");

// The text of a failure as the user reads it; bytes that are no UTF-8 (a
// file name in the device's code page) are read as Windows-1252.
inline QString ErrorText(const std::exception& E) { return QString::fromStdString(EnsureUtf8(E.what())); }

class IMessageSink {
public:
    virtual ~IMessageSink() = default;
    // A modal box with an OK button.
    virtual void ShowMessage(TMessageKind Kind, const QString& Text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool Confirm(const QString& Text) = 0;
    virtual void SetStatusText(int Panel, const QString& Text) = 0;
};
