#pragma once
// Message boxes and file dialogs of the main window behind small interfaces,
// so that tests answer them and record the texts instead of blocking.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/settings/Messages.h"

class QWidget;

namespace shell {

// Message boxes with the platform's dialogs. Questions are placed 100 pixels
// right of and below the owner's top-left corner. Status texts are the
// owner's business, not the boxes'.
class TMessageBoxes : public IMessageSink {
public:
    explicit TMessageBoxes(QWidget* Owner) : owner_(Owner) {}
    void ShowMessage(TMessageKind Kind, const QString& Text) override;
    bool Confirm(const QString& Text) override;
    void SetStatusText(int, const QString&) override {}

private:
    QWidget* owner_;
};

// A filter in the "description|patterns|description|patterns" form, as a
// dialog filter of the platform ("description (p1 p2);;..."). Patterns are
// matched in both letter cases.
QString DialogFilter(const QString& PipeFilter);

class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;
    // Multiple selection of existing files, starting at FileName (a file or a
    // folder). CanClose is asked on every confirmation; false keeps the
    // dialog open. Nothing when cancelled.
    virtual std::optional<QStringList> OpenFiles(const QString& Title, const QString& FileName,
                                                 const QString& PipeFilter, const QString& DefaultSuffix,
                                                 const std::function<bool(const QStringList&)>& CanClose) = 0;
    // One file to write, existing folder, overwrite confirmed. Nothing when cancelled.
    virtual std::optional<QString> SaveFile(const QString& Title, const QString& FileName,
                                            const QString& PipeFilter, const QString& DefaultSuffix) = 0;
    // One file to write with one of Filters ("Name (*.x)"); Chosen gets the
    // filter the user took. Nothing when cancelled (or without a dialog).
    virtual std::optional<QString> SaveFileAs(const QString& Title, const QString& FileName,
                                              const QStringList& Filters, QString& Chosen) {
        return std::nullopt;
    }
};

class TPlatformFileDialogs : public IFileDialogs {
public:
    explicit TPlatformFileDialogs(QWidget* Owner) : owner_(Owner) {}
    std::optional<QStringList> OpenFiles(const QString& Title, const QString& FileName, const QString& PipeFilter,
                                         const QString& DefaultSuffix,
                                         const std::function<bool(const QStringList&)>& CanClose) override;
    std::optional<QString> SaveFile(const QString& Title, const QString& FileName, const QString& PipeFilter,
                                    const QString& DefaultSuffix) override;
    std::optional<QString> SaveFileAs(const QString& Title, const QString& FileName, const QStringList& Filters,
                                      QString& Chosen) override;

private:
    QWidget* owner_;
};

}  // namespace shell
