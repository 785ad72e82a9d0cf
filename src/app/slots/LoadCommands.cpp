/*
 * Takes the two load commands from the open dialog to the tour slots: a selection is checked while
 * the dialog is open, turned into an ordered load list and loaded slot by slot. Both commands run
 * in one common frame around their work. Each slot load backs up names and file list, sets the
 * dialog name, builds the list and loads, then either keeps the new name or restores the backup.
 * The slots object holds the shared state; its LoadState limits how many comparison tours may join
 * and whether a later slot is tried.
 */
#include "app/slots/LoadCommands.h"

#include <algorithm>
#include <exception>

#include "app/settings/HsrScript.h"
#include "app/settings/Messages.h"
#include "app/settings/TurFileList.h"
#include "data/TextCodec.h"

namespace {

const QString kRefOperation = QStringLiteral("actLoadRefExecute()");
const QString kAddOperation = QStringLiteral("actLoadAddExecute()");
// UpperExtension returns the dot and upper case, so the constants must be spelled the same way to
// match.
const QString kTurExtension = QStringLiteral(".TUR");
const QString kScriptExtension = QStringLiteral(".HSR");

// Runs a function when the scope ends, also when an exception leaves it.
template <class F>
class TAtExit {
public:
    explicit TAtExit(F f) : f_(std::move(f)) {}
    // Also runs during stack unwinding, so the function must not throw: a destructor is noexcept
    // by default, and an exception leaving it ends the program.
    ~TAtExit() { f_(); }
    // A copy would run the function a second time when its own scope ends.
    TAtExit(const TAtExit&) = delete;
    TAtExit& operator=(const TAtExit&) = delete;

private:
    F f_;
};

// The same file type throughout the selection: the first extension met sets
// the type, names without an extension before it are not compared.
bool SameTypes(const QStringList& Files) {
    QString type;
    for (const QString& file : Files) {
        const QString ext = UpperExtension(file);
        // For "a", "b.tur" the type is still empty at the second name and becomes .TUR, so the
        // list passes; for "b.tur", "a" the empty extension differs from .TUR and the list is
        // refused.
        if (type.isEmpty())
            type = ext;
        else if (ext != type)
            return false;
    }
    return true;
}

// Steps shared by both dialogs: one type, and one file unless it is a tour.
std::optional<QString> CheckTypes(const QStringList& Files) {
    if (!SameTypes(Files)) return loadtext::OnlySameTypes;
    // Only the first extension counts here: "a", "b.tur" passes SameTypes but is refused now, as
    // "" is not .TUR and there are two files. An empty selection passes.
    if (!Files.isEmpty() && UpperExtension(Files.first()) != kTurExtension && Files.size() > 1)
        return loadtext::MaxOneFile;
    return std::nullopt;
}

}  // namespace

QString CommandErrorReport(const QString& Opening, const QString& Operation, const QString& Message) {
    // Opening must end with its own line break, because the class name follows it directly.
    return Opening + MainFormClassName + QStringLiteral(".") + Operation + QStringLiteral("\r\nReason:\r\n") +
           Message;
}

QString UpperExtension(const QString& FileName) {
    // Folders are cut off first so that a dot in a folder name does not count: "/a.b/tour" gives
    // "", "/a.b/tour.tur" gives ".TUR". Without a slash lastIndexOf gives -1, and -1 + 1 = 0 keeps
    // the whole name.
    const QString name = FileName.mid(FileName.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot).toUpper();
}

std::optional<QString> CheckRefSelection(const QStringList& Files) {
    if (auto refusal = CheckTypes(Files)) return refusal;
    // One reference and two comparison slots make three. CheckTypes has already refused several
    // files of another type.
    if (Files.size() > 3) return loadtext::MaxThreeFiles;
    return std::nullopt;
}

std::optional<QString> CheckAddSelection(const QStringList& Files, int LoadState) {
    if (auto refusal = CheckTypes(Files)) return refusal;
    // A loaded reference leaves two free slots, a loaded first comparison tour leaves one. Other
    // states get no limit here, and RunAdd opens its dialog in these two only.
    if (LoadState == kLoadStateRef && Files.size() > 2) return loadtext::MaxTwoAddFiles;
    if (LoadState == kLoadStateAdd1 && Files.size() > 1) return loadtext::MaxOneAddFile;
    return std::nullopt;
}

// Copies the values at construction, so it must be created before the load changes any of them.
TSlotFilesBackup::TSlotFilesBackup(TTourSlots& Slots, TSlotId Slot)
    : slots_(Slots),
      slot_(Slot),
      refDialog_(Slots.RefDialogFileName),
      addDialog_(Slots.AddDialogFileName),
      fileName_(Slots.Slot(Slot).FileName),
      list_(Slots.Slot(Slot).TURFileList) {}

// Puts back both dialog names whichever slot is meant, but neither samples nor LoadState.
void TSlotFilesBackup::Restore() const {
    slots_.RefDialogFileName = refDialog_;
    slots_.AddDialogFileName = addDialog_;
    slots_.Slot(slot_).FileName = fileName_;
    slots_.Slot(slot_).TURFileList = list_;
}

TLoadCommands::TLoadCommands(TTourSlots& Slots, ITourSlotView& View, ILoadCommandView& Dialogs,
                             IMessageSink& Messages, const TErrorLog& Log, QString ExeDir)
    : slots_(Slots), view_(View), dialogs_(Dialogs), messages_(Messages), log_(Log), exeDir_(std::move(ExeDir)) {}

QStringList TLoadCommands::TurLoadList(const QStringList& Files) {
    if (Files.isEmpty()) return {};
    if (UpperExtension(Files.first()) != kTurExtension) return {Files.first()};
    // Upper-case letters sort before lower-case ones: "b.TUR", "Z.TUR", "a.TUR" become "Z.TUR",
    // "a.TUR", "b.TUR", whatever order they were selected in.
    QStringList sorted = Files;
    // Case-sensitive order of the full paths: the first is the reference.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    return sorted;
}

void TLoadCommands::BuildSlotFileList(TSlotId Slot, const QString& FileName) {
    // The list has to be filled before it can be sorted. The callers here catch what this raises
    // and go on to load the tour.
    TTourSlot& slot = slots_.Slot(Slot);
    FillTURFileList(&slot.TURFileList, FileName, log_);
    SortTURFileListBy(slot.SortOrder, &slot.TURFileList, log_);
}

bool TLoadCommands::CanCloseRef(const QStringList& Files) {
    if (auto refusal = CheckRefSelection(Files)) {
        messages_.ShowMessage(TMessageKind::Warning, *refusal);
        return false;
    }
    return true;
}

bool TLoadCommands::CanCloseAdd(const QStringList& Files) {
    if (auto refusal = CheckAddSelection(Files, slots_.LoadState)) {
        messages_.ShowMessage(TMessageKind::Warning, *refusal);
        return false;
    }
    return true;
}

void TLoadCommands::ReportError(TMessageKind Kind, const QString& Opening, const QString& Operation,
                                const QString& message) {
    // The status panel gets the bare message, the message box the full report.
    messages_.SetStatusText(StatusPanelError, message);
    messages_.ShowMessage(Kind, CommandErrorReport(Opening, Operation, message));
}

// The common frame of both load commands: the status timer runs while the
// command works, and the end runs on every path.
void TLoadCommands::RunInFrame(void (TLoadCommands::*Command)()) {
    // Declared before finish and therefore destroyed after it, so the scope object still exists
    // while the timer stops and the view repaints.
    TLoadCommandScope command(slots_);
    dialogs_.StartOpenTimer();
    // Covers the early returns of RunRef and RunAdd as well, so none of them has to stop the timer
    // itself.
    TAtExit finish([this] {
        dialogs_.StopOpenTimer();
        view_.Repaint();
        slots_.PointerReset = true;
    });
    dialogs_.ResetStatusBar();
    (this->*Command)();
}

void TLoadCommands::LoadRefExecute() { RunInFrame(&TLoadCommands::RunRef); }

void TLoadCommands::LoadAddExecute() { RunInFrame(&TLoadCommands::RunAdd); }

void TLoadCommands::RunRef() {
    // Asked before the dialog opens, so a "no" leaves names and slots unchanged.
    if (slots_.LoadState == kLoadStateAdd1 || slots_.LoadState == kLoadStateAdd2) {
        if (!messages_.Confirm(loadtext::NewRefQuestion)) return;
    }

    // The selected name is stored before a script is resolved; this copy puts the old one back if
    // that fails.
    const QString remembered = slots_.RefDialogFileName;
    // Taken before the dialog, so that Restore returns to the name from before the selection.
    const TSlotFilesBackup before(slots_, TSlotId::Ref);
    QStringList selected;
    if (!dialogs_.RunOpenDialog(
            ILoadCommandView::TDialog::Ref, slots_.RefDialogFileName,
            [this](const QStringList& files) { return CanCloseRef(files); }, selected) ||
        selected.isEmpty())
        return;
    slots_.RefDialogFileName = selected.first();

    const QString type = UpperExtension(selected.first());
    const bool tours = type == kTurExtension;
    const bool script = type == kScriptExtension;
    QStringList list;
    if (script) {
        // The entries are used in the order they come: reference, comparison tour 1, comparison
        // tour 2. Unlike a tour selection, they are not sorted here.
        std::optional<QStringList> resolved = ResolveScript(selected.first(), exeDir_, messages_);
        if (!resolved) {
            slots_.RefDialogFileName = remembered;
            view_.RepaintStatusBar();
            return;
        }
        list = *resolved;
    } else {
        list = TurLoadList(selected);
    }

    // Everything below uses list.first(), so an empty list and an empty first name both stop here.
    if (list.isEmpty() || list.first().isEmpty()) {
        messages_.ShowMessage(TMessageKind::Error, loadtext::EmptyRefName);
        return;
    }

    // Replaces the name stored after the dialog: with "b.TUR", "a.TUR" selected it was "b.TUR" and
    // is now "a.TUR"; for a script it becomes the tour instead of the script.
    slots_.RefDialogFileName = list.first();
    try {
        BuildSlotFileList(TSlotId::Ref, list.first());
    } catch (const std::exception& e) {
        // A file list that cannot be built is only noted in the status panel; the tour is loaded
        // all the same.
        messages_.SetStatusText(StatusPanelError, ErrorText(e));
    }
    view_.RepaintStatusBar();

    std::optional<QString> failure;
    dialogs_.SetBusyCursor();
    try {
        // The slot takes the new name only after a successful load; false means the tour was
        // refused.
        if (slots_.DoLoadRefTUR(list.first(), true))
            slots_.Ref().FileName = slots_.RefDialogFileName;
        else
            before.Restore();
    } catch (const std::exception& e) {
        // Kept for later, so that the report appears after the cursor has been restored.
        failure = ErrorText(e);
    }
    dialogs_.RestoreCursor();
    // Does not end the command; LoadState decides below whether comparison tours still follow.
    if (failure) ReportError(TMessageKind::Warning, loadtext::InOpening, kRefOperation, *failure);
    view_.UpdateSystemState();

    // Comparison tours need a reference tour on screen: a refused or missing
    // first load must not leave comparison tours without one. A refused
    // reference leaves the open one, which the comparison tours then join.
    const bool wantAdd1 = ((tours && selected.size() > 1) || (script && list.size() > 1)) && !list[1].isEmpty();
    // An empty second name skips the third one too. The comparison with >= relies on the load
    // states rising with the number of loaded tours.
    if (wantAdd1 && slots_.LoadState >= kLoadStateRef) {
        // Returning here also skips the synchronizing of the dialog names at the end.
        if (!LoadRefAddSlot(TSlotId::Add1, list[1])) return;

        const bool wantAdd2 =
            ((tours && selected.size() > 2) || (script && list.size() > 2)) && !list[2].isEmpty();
        // Comparison tour 2 only ever joins a loaded comparison tour 1.
        if (wantAdd2 && slots_.LoadState >= kLoadStateAdd1) {
            if (!LoadRefAddSlot(TSlotId::Add2, list[2])) return;
        }
    }

    // A comparison load has left its own file in AddDialogFileName; this overwrites it with the
    // reference name, so both dialogs start from the same file.
    if (view_.LoadOptions().SynchronizeDialogs) slots_.AddDialogFileName = slots_.RefDialogFileName;
}

std::optional<QString> TLoadCommands::LoadComparison(TSlotId Slot, const QString& FileName,
                                                     const TSlotFilesBackup& Before) {
    // Stays empty for a refused tour as well as a loaded one; only an exception fills it. RunRef
    // and RunAdd therefore check LoadState before they try comparison tour 2.
    std::optional<QString> failure;
    dialogs_.SetBusyCursor();
    try {
        const bool loaded =
            Slot == TSlotId::Add1 ? slots_.DoLoadAdd1TUR(FileName) : slots_.DoLoadAdd2TUR(FileName);
        // Both callers set AddDialogFileName to the file before they call, so this is the name of
        // the tour just loaded.
        if (loaded)
            slots_.AssignAddFileName(Slot, slots_.AddDialogFileName);
        else
            Before.Restore();
    } catch (const std::exception& e) {
        failure = ErrorText(e);
    }
    dialogs_.RestoreCursor();
    return failure;
}

bool TLoadCommands::LoadRefAddSlot(TSlotId Slot, const QString& FileName) {
    const bool first = Slot == TSlotId::Add1;
    // Must come before the next steps, which overwrite the dialog name and the slot's file list.
    const TSlotFilesBackup before(slots_, Slot);
    slots_.AddDialogFileName = FileName;
    try {
        BuildSlotFileList(Slot, FileName);
    } catch (const std::exception& e) {
        messages_.SetStatusText(StatusPanelError, ErrorText(e));
    }
    view_.RepaintStatusBar();

    std::optional<QString> failure = LoadComparison(Slot, FileName, before);
    if (failure) {
        ReportError(TMessageKind::Warning,
                    loadtext::CallOpening(first ? QStringLiteral("DoLoadAdd1TUR()") : QStringLiteral("DoLoadAdd2TUR()")),
                    kRefOperation, *failure);
        return false;
    }
    view_.UpdateSystemState();
    return true;
}

bool TLoadCommands::LoadAddCommandSlot(TSlotId Slot, const QString& FileName) {
    // Same steps as LoadRefAddSlot, but a failed file list is reported in a message box here
    // instead of only in the status panel. The load follows in either case.
    const TSlotFilesBackup before(slots_, Slot);
    slots_.AddDialogFileName = FileName;
    try {
        BuildSlotFileList(Slot, FileName);
    } catch (const std::exception& e) {
        ReportError(TMessageKind::Error, loadtext::FileListOpening, kAddOperation, ErrorText(e));
    }
    view_.RepaintStatusBar();

    if (std::optional<QString> failure = LoadComparison(Slot, slots_.AddDialogFileName, before)) {
        ReportError(TMessageKind::Error, loadtext::InOpening, kAddOperation, *failure);
        return false;
    }
    view_.UpdateSystemState();
    return true;
}

void TLoadCommands::RunAdd() {
    // Read once, because loading comparison tour 1 can change LoadState while the branch must
    // follow the state at the start.
    const int state = slots_.LoadState;
    if (state == kLoadStateRef || state == kLoadStateAdd1) {
        QStringList selected;
        if (!dialogs_.RunOpenDialog(
                ILoadCommandView::TDialog::Add, slots_.AddDialogFileName,
                [this](const QStringList& files) { return CanCloseAdd(files); }, selected))
            return;
        if (!selected.isEmpty()) slots_.AddDialogFileName = selected.first();
        const QStringList list = TurLoadList(selected);

        // With only the reference loaded, "b.TUR" and "a.TUR" put a.TUR in the first comparison
        // slot and b.TUR in the second.
        if (state == kLoadStateRef) {
            if (list.isEmpty()) {
                messages_.ShowMessage(TMessageKind::Error, loadtext::NoAdd1File);
                return;
            }
            if (list.first().isEmpty()) {
                messages_.ShowMessage(TMessageKind::Error, loadtext::EmptyAdd1Name);
                return;
            }
            if (!LoadAddCommandSlot(TSlotId::Add1, list.first())) return;
            // Comparison tour 2 only ever joins a loaded comparison tour 1.
            if (list.size() > 1 && !list[1].isEmpty() && slots_.LoadState >= kLoadStateAdd1) {
                if (!LoadAddCommandSlot(TSlotId::Add2, list[1])) return;
            }
        } else {
            // The first comparison slot is taken, so the single file CanCloseAdd allows goes to
            // the second. An empty selection ends without a message here.
            if (list.isEmpty() || list.first().isEmpty()) return;
            if (!LoadAddCommandSlot(TSlotId::Add2, list.first())) return;
        }
    }
    // Also reached without a dialog when the state allows no further tour; a cancelled dialog or a
    // failed load has returned before.
    if (view_.LoadOptions().SynchronizeDialogs) slots_.RefDialogFileName = slots_.AddDialogFileName;
}
