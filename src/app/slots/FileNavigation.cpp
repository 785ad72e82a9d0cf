/*
 * Moves a slot to the previous or next file of its folder and opens recent files as the reference
 * tour. Both commands follow one pattern: keep a backup of the slot's file names, bring the file
 * list up to date, load, and restore the backup when the load is refused. Failures while listing
 * only reach the status panel and do not stop the load, whereas an exception from the load itself
 * is also shown in a message box. ApplyChosenSortOrder changes the order by which the navigation
 * later sorts its list.
 */
#include "app/slots/FileNavigation.h"

#include <QFileInfo>
#include <exception>

#include "app/settings/Messages.h"
#include "app/settings/TurFileList.h"
#include "data/TextCodec.h"

// With three files, next from position 2 gives 0 and previous from 0 gives 2. A single file is its
// own neighbour in both directions. A count of 0 would make previous return -1, so callers rule
// out an empty list first.
int NeighbourPosition(int Position, int Count, bool Next) {
    if (Next) return Position >= Count - 1 ? 0 : Position + 1;
    return Position <= 0 ? Count - 1 : Position - 1;
}

QString FileNotInFolderText(int Slot) {
    switch (Slot) {
        case 0: return QStringLiteral("Momentan geöffnete TUR-Datei nicht im akt. Verzeichnis gefunden!");
        case 1: return QStringLiteral("Geöffnete Zusatz1-TUR-Datei nicht im akt. Verzeichnis gefunden!");
        default: return QStringLiteral("Geöffnete Zusatz2-TUR-Datei nicht im akt. Verzeichnis gefunden!");
    }
}

// Slot 2 with Next gives "actNextAdd2Execute()"; slot 0 has no number and uses "File".
// NavigateExecute puts the name into its error report.
QString NavigationCommandName(int Slot, bool Next) {
    const QString direction = Next ? QStringLiteral("Next") : QStringLiteral("Previous");
    const QString what = Slot == 0 ? QStringLiteral("File") : QStringLiteral("Add%1").arg(Slot);
    return QStringLiteral("act") + direction + what + QStringLiteral("Execute()");
}

QString CurrentFileOf(const TTourSlots& Slots, TSlotId Slot) {
    return Slot == TSlotId::Ref ? Slots.RefDialogFileName : Slots.Slot(Slot).FileName;
}

void ApplyChosenSortOrder(TTourSlots& Slots, TSlotId Slot, TTURSortOrder Order, int RememberedLoadState,
                          const TErrorLog& Log, IMessageSink& Messages) {
    TTourSlot& slot = Slots.Slot(Slot);
    if (Order != slot.SortOrder) {
        slot.SortOrder = Order;
        // The remembered state is asked rather than Slots.LoadState, which is only set back to it
        // at the end of this function.
        if (SlotLoaded(RememberedLoadState, Slot)) {
            try {
                const QString current = CurrentFileOf(Slots, Slot);
                FillTURFileList(&slot.TURFileList, current, Log);
                SortTURFileListBy(slot.SortOrder, &slot.TURFileList, Log);
            } catch (const std::exception& e) {
                // A failed rebuild is reported and not passed on, so the load state below is
                // restored in this case as well.
                Messages.SetStatusText(StatusPanelError, ErrorText(e));
            }
        }
        if (Slot == TSlotId::Ref) Messages.SetStatusText(2, QStringLiteral("Tour -/-"));
    }
    Slots.LoadState = RememberedLoadState;
}

TFileNavigation::TFileNavigation(TTourSlots& Slots, TLoadCommands& Loads, ITourSlotView& View,
                                 ILoadCommandView& Dialogs, IMessageSink& Messages, const TErrorLog& Log)
    : slots_(Slots), loads_(Loads), view_(View), dialogs_(Dialogs), messages_(Messages), log_(Log) {}

// The dialog's file name is set before the load, the slot's own file name only after it has
// succeeded. A false result therefore leaves the new dialog name behind, and NavigateExecute has
// to restore its backup.
bool TFileNavigation::LoadNeighbour(TSlotId Slot, const QString& File) {
    if (Slot == TSlotId::Ref) {
        slots_.RefDialogFileName = File;
        if (!slots_.DoLoadRefTUR(File, false)) return false;
        slots_.Ref().FileName = File;
        return true;
    }
    slots_.AddDialogFileName = File;
    const bool loaded = Slot == TSlotId::Add1 ? slots_.DoLoadAdd1TUR(File) : slots_.DoLoadAdd2TUR(File);
    if (loaded) slots_.AssignAddFileName(Slot, File);
    return loaded;
}

// Runs in a fixed order: confirm, back up, refresh the list, find the current file, load its
// neighbour, redraw. The system state and the picture are updated after a refused or failed load
// too, because the list may have changed on the way.
void TFileNavigation::NavigateExecute(TSlotId Slot, bool Next) {
    TLoadCommandScope command(slots_);
    dialogs_.ResetStatusBar();
    const int index = SlotIndex(Slot);
    const int state = slots_.LoadState;
    // The question comes only when the reference tour is to be replaced while the load state is
    // one of the two comparison states. Declining returns before any file name or list has been
    // touched, so there is nothing to restore.
    if (Slot == TSlotId::Ref && (state == kLoadStateAdd1 || state == kLoadStateAdd2) &&
        !messages_.Confirm(loadtext::NewRefQuestion))
        return;
    // Has to be taken before the list is rebuilt and LoadNeighbour writes the new names, otherwise
    // Restore would bring back the new values.
    const TSlotFilesBackup before(slots_, Slot);
    TTourSlot& slot = slots_.Slot(Slot);
    const QString current = CurrentFileOf(slots_, Slot);
    // The folder may have changed since the list was built.
    try {
        QStringList fresh;
        FillTURFileList(&fresh, current, log_);
        SortTURFileListBy(slot.SortOrder, &fresh, log_);
        // String lists compare element by element in order, so the fresh list is sorted the slot's
        // way first. The slot's list is then rebuilt only when a file was added, removed or has
        // changed its place.
        if (fresh != slot.TURFileList) {
            loads_.BuildSlotFileList(Slot, current);
            view_.RepaintStatusBar();
        }
    } catch (const std::exception& e) {
        // The navigation goes on with the list the slot holds at this point.
        messages_.SetStatusText(StatusPanelError, ErrorText(e));
    }
    // Read after the refresh, so that the position found below belongs to the updated list.
    const QStringList list = slot.TURFileList;
    if (list.isEmpty()) return;
    int position = IndexOfTURFile(list, current);
    if (position < 0) {
        messages_.SetStatusText(0, FileNotInFolderText(index));
        // The search continues from the first entry. In a list of four files, next then loads
        // position 1 and previous wraps round to position 3.
        position = 0;
    }
    const QString file = list[NeighbourPosition(position, static_cast<int>(list.size()), Next)];
    dialogs_.SetBusyCursor();
    try {
        if (!LoadNeighbour(Slot, file)) before.Restore();
    } catch (const std::exception& e) {
        messages_.SetStatusText(StatusPanelError, ErrorText(e));
        messages_.ShowMessage(TMessageKind::Error, CommandErrorReport(loadtext::InOpening,
                                                                      NavigationCommandName(index, Next),
                                                                      ErrorText(e)));
    }
    dialogs_.RestoreCursor();
    view_.UpdateSystemState();
    view_.Repaint();
}

// A missing file is no error here: the names stay as they are and the load below takes the former
// reference file. Unlike in NavigateExecute, the window is refreshed only after a successful load.
void TFileNavigation::OpenRecentExecute(const QString& Path) {
    if (slots_.LoadState < 0) return;
    TLoadCommandScope command(slots_);
    const TSlotFilesBackup before(slots_, TSlotId::Ref);
    dialogs_.SetBusyCursor();
    try {
        // A file that no longer exists leaves the reference file name, so
        // that the open reference tour is loaded again.
        if (QFileInfo::exists(Path)) {
            slots_.RefDialogFileName = Path;
            // Both names are set, because the load below reads the slot's file name while
            // CurrentFileOf starts a later navigation from the dialog's.
            slots_.Ref().FileName = Path;
            try {
                // The inner try keeps a folder that cannot be listed from preventing the load of
                // the file itself.
                loads_.BuildSlotFileList(TSlotId::Ref, Path);
            } catch (const std::exception& e) {
                messages_.SetStatusText(StatusPanelError, ErrorText(e));
            }
        }
        if (slots_.DoLoadRefTUR(slots_.Ref().FileName, true)) {
            view_.UpdateSystemState();
            view_.RepaintStatusBar();
            messages_.SetStatusText(2, QStringLiteral("Tour -/-"));
        } else {
            before.Restore();
        }
    } catch (const std::exception& e) {
        messages_.SetStatusText(StatusPanelError, ErrorText(e));
        messages_.ShowMessage(TMessageKind::Warning, ErrorText(e));
    }
    dialogs_.RestoreCursor();
}
