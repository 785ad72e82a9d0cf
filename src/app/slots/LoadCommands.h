#pragma once
// The two commands that open tour files through the open dialogs:
// actLoadRef "Referenztour laden..." (a reference tour, with a multiple
// selection or a script file also the comparison tours) and actLoadAdd
// "Vergleichstour hinzufügen...". The dialogs are the window's; this class
// decides whether a selection may close a dialog, turns it into a load list,
// builds the slots' file lists and runs the slot loads with their reports.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/settings/ErrorLog.h"
#include "app/settings/Messages.h"
#include "app/slots/TourSlots.h"

namespace loadtext {
inline const QString OnlySameTypes = QStringLiteral("Es können nur gleiche Dateitypen verarbeitet werden!");
inline const QString MaxOneFile = QStringLiteral("Es kann max. 1 Datei gewählt werden!");
inline const QString MaxThreeFiles = QStringLiteral(
    "Es können max. 3 Dateien gleichzeitig gewählt werden!\r\n\r\n"
    "Dabei wird die alphabetisch zuerst stehende Datei als\r\n"
    "Referenztour,die beiden weiteren als Vergleichstouren\r\ngeladen.");
inline const QString MaxTwoAddFiles = QStringLiteral(
    "Es können max. 2 Dateien für 2 Zusatztouren gleichzeitiggewählt werden!\r\n\r\n"
    "Dabei wird die alphabetisch zuerst stehende Datei als\r\n"
    "erste Zusatzfahrt, die folgende als zweite Vergleichs-\r\ntour geladen.");
inline const QString MaxOneAddFile =
    QStringLiteral("Es kann noch max. 1 Zusatztour geladen werden!\r\nBitte nur eine Datei wählen.");
inline const QString NewRefQuestion = QStringLiteral(
    "Beim Öffnen einer neuen Referenz-Tour werden\r\nALLE geladenen Vergleichstouren gelöscht!"
    "\r\n\r\nWirklich fortfahren?");
inline const QString EmptyRefName =
    QStringLiteral("interner Fehler!\r\n\r\nungültiger Dateiname (Leerstring) für Ref-Tour beim Laden!");
inline const QString NoAdd1File = QStringLiteral("interner Fehler!\r\n\r\nKeine Datei für ADD1-Tour beim Laden!");
inline const QString EmptyAdd1Name =
    QStringLiteral("interner Fehler!\r\n\r\nungültiger Dateiname (Leerstring) für ADD1-Tour beim Laden!");
// Openings of the error reports.
inline const QString InOpening = QStringLiteral("Fehler in\r\n");
inline const QString FileListOpening =
    QStringLiteral("Fehler bei Aufruf von FillTURFileList() und SortTURFileListBy() in\r\n");
inline QString CallOpening(const QString& Operation) {
    return QStringLiteral("Fehler beim Aufruf von ") + Operation + QStringLiteral(" in\r\n");
}
}  // namespace loadtext

// Error report of a command of the main window: opening, class name, ".",
// operation, "\r\n", "Reason:", "\r\n", message.
QString CommandErrorReport(const QString& Opening, const QString& Operation, const QString& Message);

// The extension of a file name with its dot, upper case ("" without one).
QString UpperExtension(const QString& FileName);

// Can-close checks of the two open dialogs: the warning that refuses the
// selection, or none when the dialog may close.
std::optional<QString> CheckRefSelection(const QStringList& Files);
std::optional<QString> CheckAddSelection(const QStringList& Files, int LoadState);

// The dialogs' file names, a slot's file name and file list as they were
// before a load, so that a refused tour leaves the open one as it was.
class TSlotFilesBackup {
public:
    TSlotFilesBackup(TTourSlots& Slots, TSlotId Slot);
    void Restore() const;

private:
    TTourSlots& slots_;
    TSlotId slot_;
    QString refDialog_, addDialog_, fileName_;
    QStringList list_;
};

// The dialogs, the status timer and the cursor of the load commands.
class ILoadCommandView {
public:
    enum class TDialog { Ref, Add };
    // Runs an open dialog that starts at FileName. CanClose is asked on every
    // confirmation; false keeps the dialog open (the warning is shown
    // already). Returns false on cancel, else the confirmed selection.
    virtual bool RunOpenDialog(TDialog Dialog, const QString& FileName,
                               const std::function<bool(const QStringList&)>& CanClose,
                               QStringList& Selected) = 0;
    // The 100 ms status timer that resets the status bar while loading runs.
    virtual void StartOpenTimer() = 0;
    virtual void StopOpenTimer() = 0;
    // The hour-glass cursor around one load, then the remembered cursor.
    virtual void SetBusyCursor() = 0;
    virtual void RestoreCursor() = 0;
    virtual void ResetStatusBar() = 0;

protected:
    ~ILoadCommandView() = default;
};

class TLoadCommands {
public:
    // Log: the error log of the file-list reader; ExeDir: the folder against
    // which relative paths of a script file are tried.
    TLoadCommands(TTourSlots& Slots, ITourSlotView& View, ILoadCommandView& Dialogs, IMessageSink& Messages,
                  const TErrorLog& Log, QString ExeDir);

    // actLoadRef
    void LoadRefExecute();
    // actLoadAdd
    void LoadAddExecute();

    // The slot's file list for FileName in the slot's sort order
    // (FillTURFileList, SortTURFileListBy); raises ERovanta.
    void BuildSlotFileList(TSlotId Slot, const QString& FileName);

    // The load list of a TUR selection: all files sorted by their full path
    // (case-sensitive); any other selection: the first file alone.
    static QStringList TurLoadList(const QStringList& Files);

private:
    bool CanCloseRef(const QStringList& Files);
    bool CanCloseAdd(const QStringList& Files);
    // The load of one comparison slot with its reports; false ends the command.
    bool LoadRefAddSlot(TSlotId Slot, const QString& FileName);
    bool LoadAddCommandSlot(TSlotId Slot, const QString& FileName);
    void RunInFrame(void (TLoadCommands::*Command)());
    void RunRef();
    void RunAdd();
    // One comparison load under the busy cursor; the error text on failure.
    std::optional<QString> LoadComparison(TSlotId Slot, const QString& FileName, const TSlotFilesBackup& Before);
    void ReportError(TMessageKind Kind, const QString& Opening, const QString& Operation, const QString& Message);

    TTourSlots& slots_;
    ITourSlotView& view_;
    ILoadCommandView& dialogs_;
    IMessageSink& messages_;
    const TErrorLog& log_;
    QString exeDir_;
};
