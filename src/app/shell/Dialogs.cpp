/*
 * Puts Qt's modal message boxes and file dialogs behind the interfaces of the main window. The
 * file dialogs share one course: set mode and filters, choose the starting place with StartAt,
 * run, and return nothing unless the user accepted. Filters arrive in the pipe form and pass
 * through DialogFilter, except in SaveFileAs, which takes finished ones. Each call blocks until
 * its dialog is closed.
 */
#include "app/shell/Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace shell {

namespace {

// An open dialog that stays open while its selection is refused.
class TCheckedFileDialog : public QFileDialog {
public:
    TCheckedFileDialog(QWidget* parent, const QString& title, std::function<bool(const QStringList&)> canClose)
        : QFileDialog(parent, title), canClose_(std::move(canClose))
    {
    }
    // Qt calls this when the user confirms. Returning without the base call leaves the dialog
    // running with its selection; without a check every selection passes.
    void accept() override
    {
        if (canClose_ && !canClose_(selectedFiles()))
            return;
        QFileDialog::accept();
    }

private:
    std::function<bool(const QStringList&)> canClose_;
};

// A folder is opened itself, a file's folder is opened with the file selected. A file that does
// not exist gives only its folder, and an empty name leaves the start to Qt.
void StartAt(QFileDialog& d, const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    const QFileInfo fi(fileName);
    if (fi.isDir()) {
        d.setDirectory(fileName);
    } else {
        d.setDirectory(fi.absolutePath());
        if (fi.exists())
            d.selectFile(fi.fileName());
    }
}

}  // namespace

void TMessageBoxes::ShowMessage(TMessageKind Kind, const QString& Text)
{
    // Replaced in a copy, since the text may hold Windows line ends and the caller's string is
    // const.
    const QString shown = QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString title = QStringLiteral("Rovanta");
    switch (Kind) {
    case TMessageKind::Information:
        QMessageBox::information(owner_, title, shown);
        break;
    case TMessageKind::Warning:
        QMessageBox::warning(owner_, title, shown);
        break;
    case TMessageKind::Error:
        QMessageBox::critical(owner_, title, shown);
        break;
    }
}

bool TMessageBoxes::Confirm(const QString& Text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"),
                    QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    // The Enter key must not confirm by accident. Anything but a click on Yes counts as a refusal.
    box.setDefaultButton(QMessageBox::No);
    if (owner_)
        box.move(owner_->frameGeometry().topLeft() + QPoint(100, 100));
    return box.exec() == QMessageBox::Yes;
}

// Example: "Touren|*.tur;*.*" becomes "Touren (*.tur *.TUR *)".
QString DialogFilter(const QString& PipeFilter)
{
    const QStringList parts = PipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Walks over pairs of description and patterns; a last description without patterns is
    // dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // As a wildcard, "*.*" would miss names without a dot.
            if (p == QStringLiteral("*.*")) {
                patterns << QStringLiteral("*");
                continue;
            }
            patterns << p.toLower();
            // A pattern without letters, such as "*.123", is the same in both cases and is added
            // once.
            if (p.toUpper() != p.toLower())
                patterns << p.toUpper();
        }
        // "*.tur;*.TUR" has given four entries by now; two remain.
        patterns.removeDuplicates();
        // The description keeps its own pattern text; the platform reads the
        // last parenthesis, so the patterns follow it.
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(")");
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<QStringList> TPlatformFileDialogs::OpenFiles(const QString& Title, const QString& FileName,
                                                           const QString& PipeFilter, const QString& DefaultSuffix,
                                                           const std::function<bool(const QStringList&)>& CanClose)
{
    TCheckedFileDialog d(owner_, Title, CanClose);
    d.setFileMode(QFileDialog::ExistingFiles);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setNameFilter(DialogFilter(PipeFilter));
    d.setDefaultSuffix(DefaultSuffix);
    d.setOption(QFileDialog::DontUseNativeDialog);  // the check must see every confirmation
    StartAt(d, FileName);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.selectedFiles();
}

std::optional<QString> TPlatformFileDialogs::SaveFile(const QString& Title, const QString& FileName,
                                                      const QString& PipeFilter, const QString& DefaultSuffix)
{
    QFileDialog d(owner_, Title);
    d.setFileMode(QFileDialog::AnyFile);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(DialogFilter(PipeFilter));
    d.setDefaultSuffix(DefaultSuffix);
    d.setOption(QFileDialog::DontConfirmOverwrite, false);
    StartAt(d, FileName);
    // The second test protects first(), which needs a non-empty list.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    return d.selectedFiles().first();
}

std::optional<QString> TPlatformFileDialogs::SaveFileAs(const QString& Title, const QString& FileName,
                                                        const QStringList& Filters, QString& Chosen)
{
    QFileDialog d(owner_, Title);
    d.setFileMode(QFileDialog::AnyFile);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilters(Filters);
    d.setOption(QFileDialog::DontConfirmOverwrite, false);
    StartAt(d, FileName);
    // The suffix follows the filter the user takes.
    const auto suffixOf = [](const QString& filter) {
        // Takes what follows the first "*." up to a blank or bracket: "Bild (*.jpg *.jpeg)" gives
        // "jpg". A filter "Alle (*)" has no "*." and gives an empty suffix, so nothing is appended
        // to the name.
        const qsizetype star = filter.indexOf(QStringLiteral("*."));
        return star < 0 ? QString() : filter.mid(star + 2).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0);
    };
    if (!Filters.isEmpty())
        d.setDefaultSuffix(suffixOf(Filters.first()));
    // Only a change of filter by the user arrives here, which is why the first filter's suffix is
    // set beforehand.
    QObject::connect(&d, &QFileDialog::filterSelected, &d,
                     [&d, suffixOf](const QString& filter) { d.setDefaultSuffix(suffixOf(filter)); });
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    // Written only on acceptance; after a cancel the caller's value is unchanged.
    Chosen = d.selectedNameFilter();
    return d.selectedFiles().first();
}

}  // namespace shell
