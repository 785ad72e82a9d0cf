#pragma once
// Fakes and fixtures for the tests of the slot operations and the load
// commands: a view that records every call in order, a dialog that answers
// with prepared selections, and TUR files written into a temporary folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "support/RecordingMessageSink.h"
#include "app/settings/ErrorLog.h"
#include "data/RovantaError.h"
#include "app/settings/IniFile.h"
#include "app/slots/LoadCommands.h"
#include "app/slots/TourSlots.h"
#include "turgen/TurWriter.h"

// A clock that stands still, so that log keys are known.
class TFixedClock : public ITickClock {
public:
    uint64_t Ticks = 4711;
    uint64_t TickCount() const override { return Ticks; }
};

// Records every call that changes the screen as one line of text. The
// profile series of a slot starts at the slot's first distance plus Shift,
// as a moved curve would.
class TRecordingSlotView : public ITourSlotView {
public:
    QStringList Calls;
    TSlotLoadOptions Options;
    std::array<bool, 3> MaxToggle{false, false, false};
    std::array<double, 3> Shift{0, 0, 0};
    std::array<std::optional<double>, 3> ProfileFirstX;
    std::map<int, QString> RiderName, EnergyText, EnergyHint, FileLine, FileHint;
    std::map<int, int> RiderWeight;
    std::map<int, TRiderPulse> Pulse;
    QString ProfileTitle;
    TShiftOffsets LastShifts{};
    int RefreshOptionsCalls = 0;
    TTourSlots* Slots = nullptr;
    // RefreshOptions raises this text when set.
    std::string RefreshOptionsError;

    static QString Name(TSlotId s) {
        return s == TSlotId::Ref ? QStringLiteral("Ref") : s == TSlotId::Add1 ? QStringLiteral("Add1")
                                                                               : QStringLiteral("Add2");
    }
    void Log(const QString& call) { Calls << call; }
    // The calls recorded since the last Take().
    QStringList Take() {
        QStringList out = Calls;
        Calls.clear();
        return out;
    }
    QString Updating() const { return Slots && Slots->WhatIfUpdating ? QStringLiteral(" (updating)") : QString(); }

    TSlotLoadOptions LoadOptions() const override { return Options; }
    void RefreshOptions(TSlotId) override {
        ++RefreshOptionsCalls;
        Log("RefreshOptions");
        if (!RefreshOptionsError.empty()) throw ERovanta(RefreshOptionsError);
    }
    void UnzoomAll() override { Log("UnzoomAll"); }
    void ClearAllViews() override {
        Log("ClearAllViews");
        ProfileFirstX = {};
        ProfileTitle.clear();
    }
    void ClearMoveUndoList() override { Log("ClearMoveUndoList"); }
    void ResetWhatIfEdits() override { Log("ResetWhatIfEdits" + Updating()); }
    void ClearSlotSeries(TSlotId s) override {
        Log("ClearSlotSeries " + Name(s));
        ProfileFirstX[SlotIndex(s)].reset();
    }
    void HideHeartRateTitle() override { Log("HideHeartRateTitle"); }
    void BuildSlotSeries(TSlotId s, const TRiderPulse& p) override {
        Log(QStringLiteral("BuildSlotSeries %1 %2/%3").arg(Name(s)).arg(p.MaxPuls).arg(p.Ruhepuls));
        Pulse[SlotIndex(s)] = p;
        const THacBase& samples = Slots->Slot(s).HacBase;
        if (!samples.empty()) ProfileFirstX[SlotIndex(s)] = samples[0].dDistance + Shift[SlotIndex(s)];
    }
    std::optional<double> FirstProfileX(TSlotId s) const override { return ProfileFirstX[SlotIndex(s)]; }
    void SetProfileTitle(const QString& t) override {
        Log("SetProfileTitle " + t);
        ProfileTitle = t;
    }
    void FillSummaryPage() override { Log("FillSummaryPage"); }
    void ShowDifficultyStars() override { Log("ShowDifficultyStars"); }
    bool IsMaxToggleDown(TSlotId s) const override { return MaxToggle[SlotIndex(s)]; }
    void ShowExtremeMarkers(TSlotId s) override { Log("ShowExtremeMarkers " + Name(s)); }
    void SetRiderName(TSlotId s, const QString& n) override {
        Log("SetRiderName " + Name(s) + " " + n);
        RiderName[SlotIndex(s)] = n;
    }
    void SetRiderWeight(TSlotId s, int w) override {
        Log(QStringLiteral("SetRiderWeight %1 %2").arg(Name(s)).arg(w) + Updating());
        RiderWeight[SlotIndex(s)] = w;
    }
    void SetEnergyLabel(TSlotId s, const QString& t, const QString& h) override {
        Log("SetEnergyLabel " + Name(s));
        EnergyText[SlotIndex(s)] = t;
        EnergyHint[SlotIndex(s)] = h;
    }
    void RunWhatIfHandlers() override { Log("RunWhatIfHandlers"); }
    void SetAddFileNameText(TSlotId s, const QString& line, const QString& hint) override {
        Log("SetAddFileNameText " + Name(s));
        FileLine[SlotIndex(s)] = line;
        FileHint[SlotIndex(s)] = hint;
    }
    // The notices for the other windows, in the same record.
    void SlotsChanged(const TSlotsChange& c) {
        const char* kinds[] = {"RefShown", "AddLoaded", "AddDeleted"};
        Log(QStringLiteral("SlotsChanged %1 %2 %3").arg(kinds[c.Kind], Name(c.Slot)).arg(c.LoadState));
        LastShifts = c.Shifts;
    }
    void RememberRefFile(const QString& f) override { Log("RememberRefFile " + QFileInfo(f).fileName()); }
    // Like the window: the file names of slots that no longer count go.
    void UpdateSystemState() override {
        Log("UpdateSystemState");
        if (Slots) Slots->ClearUnloadedFileNames(Slots->LoadState);
    }
    void RepaintStatusBar() override { Log("RepaintStatusBar"); }
    void Repaint() override { Log("Repaint"); }
};

// Open dialogs that answer with prepared selections: each selection is
// offered to the can-close check in turn until one passes; none left is a
// cancel.
class TScriptedDialogs : public ILoadCommandView {
public:
    std::deque<QStringList> Selections;
    QStringList Calls;
    QString OpenedAt;
    bool Busy = false;

    bool RunOpenDialog(TDialog Dialog, const QString& FileName,
                       const std::function<bool(const QStringList&)>& CanClose, QStringList& Selected) override {
        Calls << (Dialog == TDialog::Ref ? QStringLiteral("RunOpenDialog Ref") : QStringLiteral("RunOpenDialog Add"));
        OpenedAt = FileName;
        while (!Selections.empty()) {
            QStringList s = Selections.front();
            Selections.pop_front();
            if (CanClose(s)) {
                Selected = s;
                return true;
            }
        }
        return false;
    }
    void StartOpenTimer() override { Calls << "StartOpenTimer"; }
    void StopOpenTimer() override { Calls << "StopOpenTimer"; }
    void SetBusyCursor() override { Busy = true; }
    void RestoreCursor() override { Busy = false; }
    void ResetStatusBar() override { Calls << "ResetStatusBar"; }
};

// A short tour: Samples records 20 s apart, 100 m each, over a small hill,
// with a steady heart rate and markers at the given samples.
inline turgen::TurFileSpec SmallTour(const std::string& Name, int Samples = 30,
                                     std::vector<int> MarkerSamples = {}) {
    turgen::TurFileSpec tourFile;
    tourFile.TourName = Name;
    for (int i = 0; i < Samples; ++i) {
        turgen::TurRecord r;
        r.TimeSecs = i * 20;
        r.Distance10m = i * 10;
        r.Altitude = static_cast<int16_t>(300 + (i < Samples / 2 ? i * 3 : (Samples - i) * 3));
        r.HeartRate = static_cast<uint8_t>(120 + i % 7);
        r.Cadence = 80;
        r.Temperature = 18;
        tourFile.Records.push_back(r);
    }
    for (int m : MarkerSamples) tourFile.Markers.push_back({m * 20 + 5, "Marke " + std::to_string(m)});
    return tourFile;
}

// A temporary folder for tours, the INI file and the error log.
struct TSlotTestEnv {
    QTemporaryDir Dir;
    TFixedClock Clock;
    TErrorLog Log{Path("rovanta.log"), Clock};
    TRecordingMessageSink Messages;
    TRecordingSlotView View;
    TTourSlots Slots{View, Messages, Log, Path("rovanta.ini")};

    TSlotTestEnv() {
        View.Slots = &Slots;
        Slots.Events().SlotsChanged.Subscribe([this](const TSlotsChange& c) { View.SlotsChanged(c); });
        qputenv("ROVANTA_CONFIG_DIR", Dir.path().toUtf8());
    }
    QString Path(const QString& name) const { return Dir.filePath(name); }
    QString Write(const QString& name, const turgen::TurFileSpec& tourFile) const {
        const QString p = Path(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        turgen::WriteTurFile(p.toStdString(), tourFile);
        return p;
    }
    QString WriteText(const QString& name, const QByteArray& text) const {
        const QString p = Path(name);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return p;
    }
    TIniFile Ini() const { return TIniFile(Path("rovanta.ini")); }
    TIniFile LogFile() const { return TIniFile(Path("rovanta.log")); }
};
