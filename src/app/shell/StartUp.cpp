#include "app/shell/StartUp.h"

#include "app/settings/Messages.h"
#include "app/slots/LoadCommands.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <functional>

namespace shell {

namespace {

const QString kOperation = QStringLiteral("MyIdle()");
const QString& kListOpening = loadtext::FileListOpening;

bool IsExistingFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    QFileInfo fi(path);
    return fi.exists() && fi.isFile();
}

// Runs step; on failure puts the text into status panel 1 and, when an
// opening is given, shows the error report. Returns whether it succeeded.
bool Guarded(IStartUpHost& host, const QString& opening, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        host.SetStatusPanel1(ErrorText(e));
        if (!opening.isEmpty())
            host.ShowError(::CommandErrorReport(opening, kOperation, ErrorText(e)));
        return false;
    }
}

struct TBusyCursor {
    IStartUpHost& Host;
    explicit TBusyCursor(IStartUpHost& h) : Host(h) { Host.SetBusyCursor(true); }
    ~TBusyCursor() { Host.SetBusyCursor(false); }
};

// Loads a comparison tour the way the script and the command line do.
bool LoadComparison(IStartUpHost& host, int slot, const QString& path, const QString& listOpening,
                    const QString& loadOpening)
{
    host.SetDialogFileName(1, path);
    Guarded(host, listOpening, [&] { host.RebuildFileList(slot, path); });
    host.RepaintStatusBar();
    return Guarded(host, loadOpening, [&] {
        if (!host.LoadSlot(slot, path))
            return;
        host.SetSlotFileName(slot, path);
        host.ShowComparisonFileName(slot, path);
    });
}

QString LoadOpening(int slot, const QString& verb)
{
    return verb + QStringLiteral(" DoLoadAdd%1TUR() in\r\n").arg(slot);
}

// Parameter 1. Returns false when the command-line handling ends here.
bool HandleFirstParameter(const QString& p1, IStartUpHost& host)
{
    switch (ArgumentKind(p1)) {
    case TArgKind::Tur:
        host.SetDialogFileName(0, p1);
        Guarded(host, kListOpening, [&] { host.RebuildFileList(0, p1); });
        host.RepaintStatusBar();
        Guarded(host, QStringLiteral("Fehler bei Aufruf von DoLoadRefTUR() in\r\n"), [&] {
            if (host.LoadSlot(0, p1))
                host.SetSlotFileName(0, p1);
        });
        return true;
    case TArgKind::Hsr: {
        host.SetDialogFileName(0, p1);
        QStringList files;
        if (!host.ResolveScript(p1, files))
            return false;
        if (files.isEmpty() || files[0].isEmpty()) {
            host.ShowError(loadtext::EmptyRefName);
            return false;
        }
        TBusyCursor busy(host);
        host.SetDialogFileName(0, files[0]);
        Guarded(host, QString(), [&] { host.RebuildFileList(0, files[0]); });
        host.RepaintStatusBar();
        Guarded(host, loadtext::InOpening, [&] {
            if (host.LoadSlot(0, files[0]))
                host.SetSlotFileName(0, files[0]);
        });
        host.UpdateSystemState();
        // As with the tour arguments: a comparison tour joins only a shown
        // reference tour, comparison tour 2 only a loaded comparison tour 1.
        if (!SlotLoaded(host.LoadState(), SlotRef))
            return true;
        if (files.size() > 1 && !files[1].isEmpty()) {
            if (!LoadComparison(host, 1, files[1], QString(),
                                LoadOpening(1, QStringLiteral("Fehler beim Aufruf von"))))
                return false;
            host.UpdateSystemState();
        }
        if (files.size() > 2 && !files[1].isEmpty() && !files[2].isEmpty() && host.LoadState() >= 20) {
            if (!LoadComparison(host, 2, files[2], QString(),
                                LoadOpening(2, QStringLiteral("Fehler beim Aufruf von"))))
                return false;
            host.UpdateSystemState();
        }
        return true;
    }
    case TArgKind::Other:
        host.ShowWarning(QStringLiteral("Programm mit ungültigem Parameter 1 (Dateiname) gestartet!\r\n\r\n"
                                        "Datei \"") +
                         p1 + QStringLiteral("\" wird nicht unterstützt!"));
        return false;
    }
    return true;
}

// Parameters 2 and 3: comparison tours 1 and 2. A comparison tour needs the
// slot before it: without a reference tour there is nothing to compare with,
// and a comparison slot filled over an empty reference would leave the
// window in a state no command expects.
void HandleComparisonParameter(int slot, const QString& p, IStartUpHost& host)
{
    if (!IsExistingFile(p) || ArgumentKind(p) != TArgKind::Tur)
        return;
    if (host.LoadState() < slot * 10)
        return;
    LoadComparison(host, slot, p, kListOpening, LoadOpening(slot, QStringLiteral("Fehler bei Aufruf von")));
}

}  // namespace

TArgKind ArgumentKind(const QString& path)
{
    const QString upper = path.toUpper();
    if (upper.endsWith(QStringLiteral(".TUR")))
        return TArgKind::Tur;
    if (upper.endsWith(QStringLiteral(".HSR")))
        return TArgKind::Hsr;
    return TArgKind::Other;
}

void HandleCommandLine(const QStringList& arguments, IStartUpHost& host)
{
    QStringList params;
    for (const QString& a : arguments)
        params << (a.isEmpty() ? a : QDir::cleanPath(QFileInfo(a).absoluteFilePath()));
    if (!params.isEmpty()) {
        host.UpdateSystemState();
        if (IsExistingFile(params[0]) && !HandleFirstParameter(params[0], host))
            return;
    }
    host.UpdateSystemState();
    if (params.size() >= 2)
        HandleComparisonParameter(1, params[1], host);
    host.UpdateSystemState();
    if (params.size() >= 3) {
        HandleComparisonParameter(2, params[2], host);
        host.UpdateSystemState();
    }
}

}  // namespace shell
