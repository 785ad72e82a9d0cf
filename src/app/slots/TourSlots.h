#pragma once
// The three tour slots and the operations that fill, empty and rebuild them:
// loading a reference or comparison tour, deleting the last comparison tour,
// reloading everything and mirroring the profile. The steps run in a fixed
// order because later steps read what earlier ones showed (the shift of a
// slot is read back from its profile series). The main window is reached
// only through ITourSlotView, messages through IMessageSink; other windows
// follow through Events().
#include <QString>
#include <array>
#include <vector>

#include "app/settings/ErrorLog.h"
#include "app/settings/Messages.h"
#include "app/slots/TourSlot.h"
#include "app/slots/TourSlotView.h"

// Texts of the slot operations.
namespace slottext {
inline const QString JoggingRefused = QStringLiteral(
    "Es werden keine TUR-Dateien unterstützt, die im\"Jogging-Modus\" aufgezeichnet wurden!");
inline const QString ReloadQuestion =
    QStringLiteral("Alle derzeit geöffneten Touren neu laden?\r\n\r\nWirklich fortfahren?");
inline const QString ReloadFailed = QStringLiteral("Neuladen fehlgeschlagen!\r\nUrsache:\r\n");
inline const QString NoTourName = QStringLiteral("<Tourname n.a.>");
// A file the reader could not read completely: the user is told which and why.
QString ReadFailureWarning(const QStringList& FileNames, const QStringList& Messages);
QString ReadFailureStatus(const QString& FileName, const QString& Message);
// Files that are no readable tour (header or data block damaged): not loaded.
QString UnreadableWarning(const QStringList& FileNames, const QStringList& Messages);
// A value of the configuration file out of range: the options stop there.
QString OptionsFailureWarning(const QString& IniPath, const QString& Message);
}  // namespace slottext

class TTourSlots;

// Marks one load command: reader errors of its loads are told to the user
// once, when the outermost command ends.
class TLoadCommandScope {
public:
    explicit TLoadCommandScope(TTourSlots& Slots);
    ~TLoadCommandScope();
    TLoadCommandScope(const TLoadCommandScope&) = delete;
    TLoadCommandScope& operator=(const TLoadCommandScope&) = delete;

private:
    TTourSlots& slots_;
};

class TTourSlots {
public:
    // IniPath: the configuration file that holds the riders' pulse keys.
    TTourSlots(ITourSlotView& View, IMessageSink& Messages, const TErrorLog& Log, QString IniPath);

    TTourSlot& Slot(TSlotId Id) { return slots_[SlotIndex(Id)]; }
    const TTourSlot& Slot(TSlotId Id) const { return slots_[SlotIndex(Id)]; }
    TTourSlot& Ref() { return Slot(TSlotId::Ref); }
    TTourSlot& Add1() { return Slot(TSlotId::Add1); }
    TTourSlot& Add2() { return Slot(TSlotId::Add2); }
    const TTourSlot& Ref() const { return Slot(TSlotId::Ref); }
    const TTourSlot& Add1() const { return Slot(TSlotId::Add1); }
    const TTourSlot& Add2() const { return Slot(TSlotId::Add2); }

    // Notices for the windows that follow the tours.
    TSessionEvents& Events() { return events_; }

    // --- shared state of the main window ------------------------------------
    int LoadState = kLoadStateNone;
    bool Mirrored = false;
    // Reference samples that carry a marker text, in sample order.
    std::vector<THacSet> RefMarkers;
    // Set while the program itself sets the what-if edits; their change
    // handlers then return at once.
    bool WhatIfUpdating = false;
    // Cleared by every load and delete; the next UpdateSystemState gives the
    // open analysis windows the tour data once and sets it again.
    bool AnalysisRefreshed = true;
    // Set at the end of every load command and delete: the next update of
    // the additional information window fits its height once.
    bool PointerReset = false;
    // Recording mode of the reference tour, for the visible-range refilter.
    uint8_t RefRecMode = RecModeUnknown;
    // File names of the two open dialogs (odMain, odAdd): where they open.
    QString RefDialogFileName;
    QString AddDialogFileName;

    // --- load operations ---------------------------------------------------
    // Raise ERovanta ("Angegebene Datei ... konnte nicht gefunden werden!")
    // when the file does not exist. Reader errors go to the error log and
    // are told to the user once per load command. A file whose header or
    // data block cannot be read, and a tour of the jogging mode, are refused
    // before anything of the open tours is touched; after a fault behind the
    // data block the slot shows what was read. True when the tour was taken
    // into the slot; then the caller sets the slot's FileName.
    bool DoLoadRefTUR(const QString& FileName, bool AddToRecent);
    bool DoLoadAdd1TUR(const QString& FileName);
    bool DoLoadAdd2TUR(const QString& FileName);
    // Rebuilds everything that shows the reference tour; LoadState 10.
    void ShowRefTour();

    // --- commands ----------------------------------------------------------
    // actDeleteAdd: removes comparison tour 2, else comparison tour 1.
    void DeleteAdd();
    // actReload: asks, then loads every open tour again.
    void Reload();
    // actSwap: mirrors the profile (or restores it) and shows the reference.
    void Swap();

    // The options could not be read completely (a value out of range): told
    // once when the current load command ends, or at once outside one.
    void RecordOptionsFailure(const QString& Message);

    // A comparison slot was loaded from FileName by a command: its file
    // name and its file-name text ("Datei: " + name, hint "Datei: " + path).
    void AssignAddFileName(TSlotId Slot, const QString& FileName);
    // UpdateSystemState: below 30 the Add2 file name is cleared, below 20
    // the Add1 file name.
    void ClearUnloadedFileNames(int State);

    // Shift of each slot that LoadState counts as loaded: the first x of its
    // profile series minus the first distance of Base (HacBase after loads,
    // VisibleHacBase after a delete); 0 when either is empty.
    enum class TShiftBase { HacBase, VisibleHacBase };
    TShiftOffsets ShiftOffsets(TShiftBase Base) const;

    // Energy label of a comparison rider: CED in kJ, hint in kcal.
    static QString EnergyText(double dCED);
    static QString EnergyHint(double dCED);

private:
    friend class TLoadCommandScope;
    struct TReadTour {
        THacBase HacBase;
        TTourInfo TourInfo;
        TBikerInfo BikerInfo;
        TCalcSettings Calc;  // the values the tour was read with
        bool Unreadable = false;  // no readable tour: refused as a whole
    };
    bool DoLoadAddTUR(TSlotId Id, const QString& FileName);
    // Reads into fresh records; a reader error is logged and remembered for
    // the report of the load command.
    TReadTour ReadTour(const QString& FileName, const QString& Operation);
    static void TakeTour(TTourSlot& Slot, TReadTour&& Tour);
    void RefreshOptions(TSlotId ReadSlot);
    bool RefuseJogging(const TReadTour& Tour);
    // A file that is no readable tour, or a tour of the jogging mode, is not
    // taken; the open tours stay as they are.
    bool Refuse(const TReadTour& Tour);
    void ReportReadFailures();
    TRiderPulse ReadPulse(const TBikerInfo& BikerInfo);
    void CompletePulseKeys(const TBikerInfo& BikerInfo);

    ITourSlotView& view_;
    IMessageSink& messages_;
    const TErrorLog& log_;
    QString iniPath_;
    std::array<TTourSlot, 3> slots_;
    TSessionEvents events_;
    int loadCommandDepth_ = 0;
    QStringList failedFiles_, failureMessages_;
    QStringList unreadableFiles_, unreadableMessages_;
    QString optionsFailure_;
};
