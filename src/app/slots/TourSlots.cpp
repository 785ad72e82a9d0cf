/*
 * Loads, drops, reloads and mirrors the tours of the three slots and drives the view through each
 * step. A load reads into a separate record and checks it; only then does it clear the charts,
 * move the record into the slot and have its series drawn. LoadState and the series must be
 * current before the listeners are notified, because ShiftOffsets works from both. Failures of the
 * reader and the options gather in member lists while a TLoadCommandScope is open and are shown
 * when the outermost one ends.
 */
#include "app/slots/TourSlots.h"

#include <QFile>
#include <QFileInfo>
#include <exception>
#include <utility>
#include <string>

#include "app/settings/Messages.h"
#include "app/settings/RiderNames.h"
#include "app/common/DisplayText.h"
#include "app/common/FlagScope.h"
#include "data/Numbers.h"
#include "data/RovantaError.h"
#include "data/TextCodec.h"
#include "calc/ExtractTURFile.h"

namespace {

// Tour texts are Windows-1252 bytes, while fromStdString expects UTF-8; without the conversion
// umlauts would be garbled.
QString FromTour(const std::string& text) { return QString::fromStdString(Win1252ToUtf8(text)); }

// A directory is no file to load.
bool TourFileExists(const QString& FileName) {
    const QFileInfo info(FileName);
    return !FileName.isEmpty() && info.exists() && !info.isDir();
}

// Each load calls this before it opens its command scope, so a missing file changes nothing in
// that load and reaches the caller as an exception, not through the collected warning.
void RaiseIfMissing(const QString& FileName, const QString& Operation) {
    if (TourFileExists(FileName)) return;
    const QString text = QStringLiteral("Angegebene Datei\r\n") + '"' + FileName + '"' +
                         QStringLiteral("\r\nkonnte nicht gefunden werden!\r\n\r\nFunktion: ") + Operation +
                         QStringLiteral("()");
    throw ERovanta(text.toStdString());
}

int TotalWeight(const TBikerInfo& b) { return int(b.BikerWeight) + int(b.MaterialWeight); }

// Halves to the even one, digits of any size.
QString NoDecimals(double value) { return FixedText(RoundHalfEven(value), 0); }

// The tour as if ridden from the finish to the start: sample i takes the
// fields of sample High - i; the distance counts from the old finish. Slopes,
// powers and marker positions are taken over as they are. The array is
// changed in place so that windows sharing it see the mirrored tour.
void MirrorSlot(TTourSlot& slot) {
    // A second mirroring would overwrite the backup with mirrored samples and lose the recorded
    // order.
    if (slot.SamplesMirrored) return;
    slot.SamplesMirrored = true;
    slot.MirrorBackup = slot.HacBase.Copy();
    const THacBase& backup = slot.MirrorBackup;
    const int high = backup.High();
    // The loop reads from the backup only: the front half of the slot is overwritten before the
    // back half has been taken over.
    for (int i = 0; i <= high; ++i) {
        THacSet set = backup[high - i];
        // Distances 0, 3, 10 become 10-10=0, 10-3=7 and 10-0=10, so they still rise from zero.
        set.dDistance = backup[high].dDistance - backup[high - i].dDistance;
        slot.HacBase[i] = std::move(set);
    }
}

void UnmirrorSlot(TTourSlot& slot) {
    if (!slot.SamplesMirrored) return;
    slot.SamplesMirrored = false;
    // The samples go back into the existing array, as in MirrorSlot, so that windows sharing it
    // see the recorded order again.
    slot.HacBase.sets() = slot.MirrorBackup.sets();
    slot.MirrorBackup = THacBase();
}

// simplified() turns line breaks and runs of blanks into single spaces, so a message of several
// lines fits the status panel.
QString OneLine(const QString& text) { return text.simplified(); }

}  // namespace

QString slottext::ReadFailureWarning(const QStringList& FileNames, const QStringList& Messages) {
    QString text = FileNames.size() == 1 ? QStringLiteral("Die Tour-Datei konnte nicht vollständig gelesen werden:")
                                         : QStringLiteral("Die Tour-Dateien konnten nicht vollständig gelesen werden:");
    // The two lists run in parallel; value(i) gives an empty text where a message is absent
    // instead of reading past the end.
    for (qsizetype i = 0; i < FileNames.size(); ++i)
        text += QStringLiteral("\r\n\r\n\"") + FileNames[i] + QStringLiteral("\"\r\n") + Messages.value(i);
    return text + QStringLiteral("\r\n\r\nAngezeigt wird, was gelesen werden konnte.");
}

QString slottext::UnreadableWarning(const QStringList& FileNames, const QStringList& Messages) {
    const bool one = FileNames.size() == 1;
    QString text = one ? QStringLiteral("Die folgende Datei ist keine lesbare HAC-Tour und wurde nicht geladen:")
                       : QStringLiteral("Die folgenden Dateien sind keine lesbaren HAC-Touren und wurden nicht geladen:");
    for (qsizetype i = 0; i < FileNames.size(); ++i)
        text += QStringLiteral("\r\n\r\n\"") + FileNames[i] + QStringLiteral("\"\r\n") + Messages.value(i);
    return text + QStringLiteral("\r\n\r\nDie geöffneten Touren bleiben, wie sie waren.");
}

QString slottext::OptionsFailureWarning(const QString& IniPath, const QString& Message) {
    return QStringLiteral("Die Einstellungen in\r\n\"") + IniPath +
           QStringLiteral("\"\r\nkonnten nicht vollständig gelesen werden:\r\n") + Message +
           QStringLiteral("\r\n\r\nFür die übrigen Werte gelten die bisherigen Einstellungen.");
}

QString slottext::ReadFailureStatus(const QString& FileName, const QString& Message) {
    return QFileInfo(FileName).fileName() + QStringLiteral(": ") + OneLine(Message);
}

// The depth counts nested commands. Reload opens one scope and each load inside it another: with
// one comparison tour the depth runs 1, 2, 1, 2, 1, 0, and only the last step to 0 reports.
TLoadCommandScope::TLoadCommandScope(TTourSlots& Slots) : slots_(Slots) { ++slots_.loadCommandDepth_; }

// Also runs while an exception unwinds the command, so failures collected before it are still
// told.
TLoadCommandScope::~TLoadCommandScope() {
    if (--slots_.loadCommandDepth_ == 0) slots_.ReportReadFailures();
}

void TTourSlots::ReportReadFailures() {
    if (failedFiles_.isEmpty() && unreadableFiles_.isEmpty() && optionsFailure_.isEmpty()) return;
    // The lists are emptied before the message is shown, so a failure recorded while it is open
    // starts fresh lists and nothing is told twice.
    const QStringList unreadable = std::exchange(unreadableFiles_, {});
    const QStringList reasons = std::exchange(unreadableMessages_, {});
    const QStringList files = std::exchange(failedFiles_, {});
    const QStringList texts = std::exchange(failureMessages_, {});
    const QString options = std::exchange(optionsFailure_, {});
    QStringList warning;
    if (!unreadable.isEmpty()) warning << slottext::UnreadableWarning(unreadable, reasons);
    if (!files.isEmpty()) warning << slottext::ReadFailureWarning(files, texts);
    if (!options.isEmpty()) warning << slottext::OptionsFailureWarning(iniPath_, options);
    // The status names the last file that went wrong.
    const QString status = !files.isEmpty()        ? slottext::ReadFailureStatus(files.back(), texts.back())
                           : !unreadable.isEmpty() ? slottext::ReadFailureStatus(unreadable.back(), reasons.back())
                                                   : OneLine(options);
    // When the report is called from the destructor of TLoadCommandScope, an exception leaving it
    // would terminate the program.
    try {
        // The panel has room for one failure: a partly read file goes before an unreadable one,
        // and the options come last. The message lists them all.
        messages_.SetStatusText(StatusPanelError, status);
        messages_.ShowMessage(TMessageKind::Warning, warning.join(QStringLiteral("\r\n\r\n")));
    } catch (...) {
        // Telling the user must not end the command that already finished.
    }
}

void TTourSlots::RecordOptionsFailure(const QString& Message) {
    // A later failure replaces an earlier one, so loading comparison tour 1, which refreshes the
    // options twice, still tells the user once.
    optionsFailure_ = Message;
    if (loadCommandDepth_ == 0) ReportReadFailures();
}

void TTourSlots::RefreshOptions(TSlotId ReadSlot) {
    // A bad value in the configuration stops the options at that key; the
    // tour is loaded all the same and the user told once.
    try {
        view_.RefreshOptions(ReadSlot);
    } catch (const std::exception& e) {
        RecordOptionsFailure(ErrorText(e));
    }
}

TTourSlots::TTourSlots(ITourSlotView& View, IMessageSink& Messages, const TErrorLog& Log, QString IniPath)
    : view_(View), messages_(Messages), log_(Log), iniPath_(std::move(IniPath)) {}

// Halves go to the even number: 850.5 is shown as 850 and 851.5 as 852.
QString TTourSlots::EnergyText(double dCED) { return NoDecimals(dCED) + QStringLiteral(" kJ"); }

// Works from the unrounded kJ value, not from the label: 418.7 kJ gives 100 kcal.
QString TTourSlots::EnergyHint(double dCED) {
    return QStringLiteral("= ") + NoDecimals(dCED / 4.187) + QStringLiteral(" kcal") +
           QStringLiteral(" (1 kcal = 4,187 kJ)");
}

// A failed read still returns a record with whatever was filled in. The caller must pass it to
// Refuse, which turns away an unreadable tour but lets a partly read one through.
TTourSlots::TReadTour TTourSlots::ReadTour(const QString& FileName, const QString& Operation) {
    TReadTour tour;
    // The settings are taken once and travel with the tour, so the slot keeps the values of this
    // very read even if RefreshOptions changes the options afterwards.
    tour.Calc = view_.LoadOptions().Calc;
    try {
        // The reader takes a byte string, so the name is converted to the file system's encoding.
        // The false argument is NoCalculations: tours for the slots are read with their
        // calculations.
        ExtractTURFile(QFile::encodeName(FileName).toStdString(), tour.HacBase, tour.TourInfo, tour.BikerInfo,
                       false, tour.Calc);
    } catch (const std::exception& e) {
        // The type of the exception picks the pair of lists. Name and message are appended in
        // step, because the warnings match them by index.
        tour.Unreadable = dynamic_cast<const ETourUnreadable*>(&e) != nullptr;
        (tour.Unreadable ? unreadableFiles_ : failedFiles_) << FileName;
        (tour.Unreadable ? unreadableMessages_ : failureMessages_) << ErrorText(e);
        try {
            log_.Log("Exception_ExtractTURFile_" + Operation.toStdString(), e.what());
        } catch (const std::exception& logError) {
            // The log cannot be written: the error must not get lost.
            messages_.SetStatusText(StatusPanelError, QString::fromStdString(EnsureUtf8(logError.what())));
        }
    }
    return tour;
}

void TTourSlots::TakeTour(TTourSlot& Slot, TReadTour&& Tour) {
    // A fresh array: a window that shares the old one keeps what it shows
    // until it is filled again.
    Slot.HacBase = std::move(Tour.HacBase);
    Slot.TourInfo = std::move(Tour.TourInfo);
    Slot.BikerInfo = std::move(Tour.BikerInfo);
    Slot.CalcSettings = Tour.Calc;
    // The flag and the backup belong to the tour just replaced. If they stayed, the next restoring
    // Swap would write the old tour's samples into the new one.
    Slot.SamplesMirrored = false;
    Slot.MirrorBackup = THacBase();
}

// Unreadable is tested first, so such a file brings no jogging message as well; its own warning
// comes when the command scope ends.
bool TTourSlots::Refuse(const TReadTour& Tour) { return Tour.Unreadable || RefuseJogging(Tour); }

bool TTourSlots::RefuseJogging(const TReadTour& Tour) {
    if (Tour.TourInfo.RecMode != RecModeJogging) return false;
    messages_.ShowMessage(TMessageKind::Information, slottext::JoggingRefused);
    return true;
}

TRiderPulse TTourSlots::ReadPulse(const TBikerInfo& BikerInfo) {
    try {
        return ReadRiderPulse(iniPath_, BikerInfo);
    } catch (const std::exception& e) {
        messages_.SetStatusText(StatusPanelError, ErrorText(e));
        // A faulty configuration does not stop the load: the series are built with default pulse
        // values and the status panel gives the reason.
        return TRiderPulse{};
    }
}

void TTourSlots::CompletePulseKeys(const TBikerInfo& BikerInfo) {
    try {
        CompleteRiderPulseKeys(iniPath_, BikerInfo);
    } catch (const std::exception& e) {
        // The tour's series are already drawn at this point, so a failure here only goes to the
        // status panel.
        messages_.SetStatusText(StatusPanelError, ErrorText(e));
    }
}

bool TTourSlots::DoLoadRefTUR(const QString& FileName, bool AddToRecent) {
    RaiseIfMissing(FileName, QStringLiteral("DoLoadRefTUR"));
    TLoadCommandScope command(*this);

    // Read and checked before anything of the open tours is touched: a
    // refused tour leaves them as they were.
    TReadTour tour = ReadTour(FileName, QStringLiteral("DoLoadRefTUR"));
    if (Refuse(tour)) return false;

    // The new reference tour arrives in its recorded direction, so the next Swap has to mirror it,
    // not restore it.
    Mirrored = false;
    // Below 10 no reference tour counts as loaded, and the charts are unzoomed whatever the option
    // says. ShowRefTour repeats this test once the new series are drawn.
    if (LoadState < kLoadStateRef || view_.LoadOptions().UnzoomAfterLoad) view_.UnzoomAll();

    view_.ClearAllViews();
    view_.ClearMoveUndoList();
    {
        // The slot still holds the old tour here; without the flag the change handlers would work
        // on it while the edits are reset.
        TFlagScope updating(WhatIfUpdating);
        view_.ResetWhatIfEdits();
    }

    TakeTour(Ref(), std::move(tour));
    // Must follow TakeTour: the view takes the rider entries from the tour now in the slot. The
    // slot is named because LoadState does not count it yet.
    RefreshOptions(TSlotId::Ref);

    if (AddToRecent) {
        try {
            view_.RememberRefFile(FileName);
        } catch (const std::exception&) {
            // The recent-file menu is a convenience; the load goes on.
        }
    }
    ShowRefTour();
    return true;
}

// Shared by the reference load and Swap, so it clears the views itself and rebuilds everything
// from the slot. It ends with LoadState 10, which drops the comparison tours in both cases.
void TTourSlots::ShowRefTour() {
    TTourSlot& ref = Ref();
    view_.ClearAllViews();
    // After a Swap the visible copies still run in the old direction, so they are taken anew from
    // the slot.
    ref.CopyToVisible();
    // The loads refuse tours of the jogging mode before they get here.
    RefRecMode = ref.TourInfo.RecMode;

    const TRiderPulse pulse = ReadPulse(ref.BikerInfo);
    // Filled before BuildSlotSeries, which draws the marker rows from this list.
    RefMarkers.clear();
    for (const THacSet& set : ref.HacBase)
        if (!set.MarkerText.empty()) RefMarkers.push_back(set);
    view_.BuildSlotSeries(TSlotId::Ref, pulse);

    view_.SetRiderName(TSlotId::Ref, FromTour(RiderDisplayName(ref.BikerInfo)));
    CompletePulseKeys(ref.BikerInfo);
    {
        // The block ends the flag before RunWhatIfHandlers below; while it is set the handlers
        // return at once and would leave their results uncomputed.
        TFlagScope updating(WhatIfUpdating);
        view_.SetRiderWeight(TSlotId::Ref, TotalWeight(ref.BikerInfo));
    }

    view_.FillSummaryPage();
    view_.SetProfileTitle(IsBlankName(ref.TourInfo.TourName) ? slottext::NoTourName
                                                             : FromTour(ref.TourInfo.TourName));

    view_.RunWhatIfHandlers();
    // Not on the very first load: the markers follow the toggle of a tour
    // that was already on screen.
    if (LoadState >= kLoadStateRef && view_.IsMaxToggleDown(TSlotId::Ref)) view_.ShowExtremeMarkers(TSlotId::Ref);

    // The old state is kept because the unzoom test below needs it after LoadState has been
    // overwritten: from 0 the charts are always unzoomed, from 30 only if the option asks for it.
    const int previous = LoadState;
    LoadState = kLoadStateRef;
    const TSlotLoadOptions options = view_.LoadOptions();
    if (previous < kLoadStateRef || options.UnzoomAfterLoad) view_.UnzoomAll();

    view_.ShowDifficultyStars();

    // The comparison tours are gone from the screen, so only the reference
    // tour has a shift here.
    TSlotsChange change{TSlotsChange::RefShown, TSlotId::Ref, LoadState, {}};
    change.Shifts[0] = ShiftOffsets(TShiftBase::HacBase)[0];
    events_.SlotsChanged.Notify(change);

    view_.RepaintStatusBar();
    AnalysisRefreshed = false;
}

bool TTourSlots::DoLoadAdd1TUR(const QString& FileName) { return DoLoadAddTUR(TSlotId::Add1, FileName); }
bool TTourSlots::DoLoadAdd2TUR(const QString& FileName) { return DoLoadAddTUR(TSlotId::Add2, FileName); }

// Both comparison slots take the same path; they differ in the LoadState they reach and in a
// second options refresh for comparison tour 1.
bool TTourSlots::DoLoadAddTUR(TSlotId Id, const QString& FileName) {
    const bool first = Id == TSlotId::Add1;
    const QString operation = first ? QStringLiteral("DoLoadAdd1TUR") : QStringLiteral("DoLoadAdd2TUR");
    RaiseIfMissing(FileName, operation);
    TLoadCommandScope command(*this);

    TReadTour tour = ReadTour(FileName, operation);
    if (Refuse(tour)) return false;

    // Only this slot's series go; the reference tour and the other comparison tour stay drawn.
    view_.ClearSlotSeries(Id);
    view_.HideHeartRateTitle();

    TTourSlot& slot = Slot(Id);
    TakeTour(slot, std::move(tour));
    slot.CopyToVisible();
    RefreshOptions(Id);

    view_.BuildSlotSeries(Id, ReadPulse(slot.BikerInfo));

    view_.SetRiderName(Id, FromTour(RiderDisplayName(slot.BikerInfo)));
    CompletePulseKeys(slot.BikerInfo);
    {
        TFlagScope updating(WhatIfUpdating);
        view_.SetRiderWeight(Id, TotalWeight(slot.BikerInfo));
    }
    view_.SetEnergyLabel(Id, EnergyText(slot.TourInfo.dCED), EnergyHint(slot.TourInfo.dCED));

    const int slotState = first ? kLoadStateAdd1 : kLoadStateAdd2;
    // LoadState still has its old value, which tells whether this slot already had a tour on
    // screen. Extreme markers are thus redrawn when a tour is replaced, not on the slot's first
    // load.
    if (LoadState >= slotState && view_.IsMaxToggleDown(Id)) view_.ShowExtremeMarkers(Id);

    if (first) {
        // Replacing comparison tour 1 while tour 2 is loaded keeps 30; lowering it to 20 would
        // drop tour 2.
        if (LoadState < kLoadStateAdd1) LoadState = kLoadStateAdd1;
    } else {
        // 30 counts comparison tour 1 as loaded too, so that tour has to be there already.
        LoadState = kLoadStateAdd2;
    }

    // Sent after LoadState is raised, since ShiftOffsets passes over slots that LoadState does not
    // count and would report 0 for the new tour.
    events_.SlotsChanged.Notify({TSlotsChange::AddLoaded, Id, LoadState, ShiftOffsets(TShiftBase::HacBase)});

    if (first) RefreshOptions(Id);
    if (view_.LoadOptions().UnzoomAfterLoad) view_.UnzoomAll();
    AnalysisRefreshed = false;
    return true;
}

TShiftOffsets TTourSlots::ShiftOffsets(TShiftBase Base) const {
    TShiftOffsets shifts{};
    // The reference slot is looked at from 0 on, where an empty slot simply gives 0. At -10, while
    // a sort-order window is open, all three shifts stay 0.
    const int needed[3] = {kLoadStateNone, kLoadStateAdd1, kLoadStateAdd2};
    for (TSlotId id : kAllSlots) {
        const int i = SlotIndex(id);
        if (LoadState < needed[i]) continue;
        const TTourSlot& slot = Slot(id);
        const THacBase& samples = Base == TShiftBase::HacBase ? slot.HacBase : slot.VisibleHacBase;
        const std::optional<double> firstX = view_.FirstProfileX(id);
        // A profile that starts at x = 5 with a first sample at distance 2 has a shift of 3.
        if (firstX && !samples.empty()) shifts[i] = *firstX - samples[0].dDistance;
    }
    return shifts;
}

// Takes the tours off from the end: 30 becomes 20, and a second call makes it 10. At any other
// state it returns without touching anything.
void TTourSlots::DeleteAdd() {
    TSlotId deleted;
    if (LoadState == kLoadStateAdd1) {
        deleted = TSlotId::Add1;
        LoadState = kLoadStateRef;
    } else if (LoadState == kLoadStateAdd2) {
        deleted = TSlotId::Add2;
        LoadState = kLoadStateAdd1;
    } else {
        return;
    }
    // LoadState has already gone down, so the shifts sent below leave the deleted slot at 0. They
    // are measured from the visible samples, as a section may have replaced the whole tour since
    // the load.
    view_.ClearSlotSeries(deleted);
    // The slot's data stay in memory but no longer count as loaded.
    events_.SlotsChanged.Notify(
        {TSlotsChange::AddDeleted, deleted, LoadState, ShiftOffsets(TShiftBase::VisibleHacBase)});
    view_.UpdateSystemState();
    view_.Repaint();
    PointerReset = true;
    AnalysisRefreshed = false;
    if (view_.LoadOptions().UnzoomAfterLoad) view_.UnzoomAll();
}

void TTourSlots::AssignAddFileName(TSlotId Id, const QString& FileName) {
    Slot(Id).FileName = FileName;
    view_.SetAddFileNameText(Id, QStringLiteral("Datei: ") + QFileInfo(FileName).fileName(),
                             QStringLiteral("Datei: ") + FileName);
}

void TTourSlots::ClearUnloadedFileNames(int State) {
    // The state 20 clears only the second name, 10 clears both.
    if (State < kLoadStateAdd2) Add2().FileName.clear();
    if (State < kLoadStateAdd1) Add1().FileName.clear();
}

void TTourSlots::Reload() {
    if (!messages_.Confirm(slottext::ReloadQuestion)) return;
    TLoadCommandScope command(*this);
    try {
        // Loading the reference tour drops the comparison tours and their
        // file names, so they are taken first.
        const int previous = LoadState;
        const QString add1 = Add1().FileName;
        const QString add2 = Add2().FileName;
        if (view_.LoadOptions().UnzoomAfterLoad) view_.UnzoomAll();
        // The slot's own FileName can be passed by reference, because TakeTour replaces the
        // records but leaves that field alone.
        const bool refLoaded = DoLoadRefTUR(Ref().FileName, true);
        view_.UpdateSystemState();
        const std::pair<TSlotId, QString> adds[] = {{TSlotId::Add1, add1}, {TSlotId::Add2, add2}};
        for (const auto& [id, file] : adds) {
            // The saved state decides, since the reference load has set LoadState to 10. From 20,
            // tour 1 is loaded again and the loop ends at tour 2.
            if (!refLoaded || previous < (id == TSlotId::Add1 ? kLoadStateAdd1 : kLoadStateAdd2)) break;
            // A refused tour 1 also ends the loop; loading tour 2 after it would set 30 and count
            // slot 1 as loaded.
            if (!DoLoadAddTUR(id, file)) break;
            AddDialogFileName = file;
            AssignAddFileName(id, file);
            view_.UpdateSystemState();
        }
    } catch (const std::exception& e) {
        // Reached, for instance, when a file has vanished; tours reloaded before that stay. The
        // command scope lies outside the try block, so its collected warnings follow this message.
        messages_.ShowMessage(TMessageKind::Warning,
                              slottext::ReloadFailed + ErrorText(e));
    }
}

void TTourSlots::Swap() {
    // Without a reference tour there is nothing to mirror; showing the empty
    // slot would count it as loaded.
    if (LoadState < kLoadStateRef) return;
    view_.UnzoomAll();
    // Each loaded slot is mirrored once and gets its own samples back; a
    // tour loaded while the view was mirrored was never mirrored and stays
    // as it is.
    for (TSlotId id : kAllSlots) {
        // A deleted comparison tour may still have its samples in the slot; it is passed over.
        if (!SlotLoaded(LoadState, id)) continue;
        if (Mirrored)
            UnmirrorSlot(Slot(id));
        else
            MirrorSlot(Slot(id));
    }
    // Changed only after the loop, which needs the old direction for each slot, and before
    // ShowRefTour, so that the redraw runs with the new one.
    Mirrored = !Mirrored;
    ShowRefTour();
}
