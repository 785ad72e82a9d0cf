#pragma once
// Moving a tour's curves with the mouse ("Verschieben") and undoing it
// ("Rückgängig"). A grab on a profile series starts an undo entry; every
// move shifts all linked series of the slot; the release completes the
// entry. The chart series are moved through a callback, the series of
// analysis windows through their own registration, so this state is tested
// without any chart.
#include <functional>
#include <vector>

#include "app/charts/ChartSeries.h"
#include "app/common/Notifier.h"

// One move of a slot's curves. While the grab lasts Dx and Dy hold the start
// position (km, m); the release turns them into the distance moved.
struct TMoveUndoEntry {
    int Slot = SlotRef;
    double Dx = 0;
    double Dy = 0;
    bool Completed = false;
    bool operator==(const TMoveUndoEntry&) const = default;
};

// Moves the linked series of Slot within the four charts: every point of
// every series of the slot by Dx along the km axis; the profile, its markers
// and its extreme-value markers (the ones on the altitude axis) also by Dy.
void MoveLinkedSeries(TChartSet& Set, int Slot, double Dx, double Dy);

class TCurveMover {
public:
    // Moves the slot's chart series (MoveLinkedSeries and a redraw).
    using TMoveCharts = std::function<void(int Slot, double Dx, double Dy)>;
    explicit TCurveMover(TMoveCharts MoveCharts) : moveCharts_(std::move(MoveCharts)) {}

    // Analysis windows register here the km shift of their line series of a
    // slot; it runs with every move and undo of that slot's curves.
    TNotifier<int, double> LinkedSeries;
    // After every move and undo (the zoom window refills from it).
    TNotifier<> Moved;
    // A grab starts (true) or ends (false): the slot's curve and rider panel
    // are highlighted while it lasts.
    TNotifier<int, bool> GrabChanged;

    // Right-button press on the slot's profile series at (X, Y) in its values.
    void Grab(int Slot, double X, double Y);
    bool Grabbed() const { return grabbed_; }
    int GrabbedSlot() const { return slot_; }

    // Pointer at (X, Y) with the right button held: the curves follow the
    // difference to the last position. False when nothing moved.
    bool MoveTo(double X, double Y);

    // Right-button release: the grab's entry gets the distance moved and is
    // complete. Without a grab nothing changes.
    void Release();

    // A mouse move without the right button while a series is grabbed (the
    // release happened where no chart saw it): the grab ends, the moves stay,
    // and the whole undo list is emptied. True when that happened.
    bool AbandonCheck(bool RightButtonHeld);

    // "Rückgängig": the newest entry is removed; its move is taken back when
    // its slot is still loaded (LoadState 10, 20, 30) and the entry was
    // completed (an entry without release holds a start position, not a
    // distance). Nothing happens while a grab lasts.
    void Undo(int LoadState);
    bool CanUndo() const { return !undo_.empty(); }
    const std::vector<TMoveUndoEntry>& UndoList() const { return undo_; }
    // Loading a reference tour empties the list (and ends a grab).
    void Clear();

private:
    void Move(int Slot, double Dx, double Dy);
    void EndGrab();

    TMoveCharts moveCharts_;
    std::vector<TMoveUndoEntry> undo_;
    bool grabbed_ = false;
    int slot_ = SlotRef;
    double x0_ = 0, y0_ = 0, xl_ = 0, yl_ = 0;
};
