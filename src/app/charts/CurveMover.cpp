/*
 * Drags a slot's curves by pointer differences and records each drag so that it can be taken back.
 * Grab opens an undo entry, MoveTo passes on each step, and Release turns the entry into the total
 * distance, which Undo applies negated. Dragging and undoing both go through Move, so the charts
 * and the registered listeners shift alike.
 */
#include "app/charts/CurveMover.h"

#include "app/charts/SeriesBuilders.h"

void MoveLinkedSeries(TChartSet& set, int slot, double dx, double dy) {
    if (dx != 0)
        for (auto& chart : set.Charts)
            for (TChartSeries& s : chart)
                if (s.Slot == slot) ShiftSeries(s, dx);
    if (dy != 0)
        for (int index : {sr::ProfileOf(slot), sr::MarkerOf(slot), sr::MarkerInfosOf(slot)})
            for (TSeriesPoint& p : set.Series(ctMain, index).Points) p.Y += dy;
}

void TCurveMover::Move(int slot, double dx, double dy) {
    if (dx == 0 && dy == 0) return;
    moveCharts_(slot, dx, dy);
    // Listeners receive a km shift only, so a purely vertical move is not announced here.
    if (dx != 0) LinkedSeries.Notify(slot, dx);
}

void TCurveMover::Grab(int slot, double x, double y) {
    if (grabbed_) EndGrab();
    undo_.push_back(TMoveUndoEntry{slot, x, y, false});
    slot_ = slot;
    x0_ = xl_ = x;
    y0_ = yl_ = y;
    grabbed_ = true;
    GrabChanged.Notify(slot, true);
}

bool TCurveMover::MoveTo(double x, double y) {
    if (!grabbed_) return false;
    const double dx = x - xl_, dy = y - yl_;
    if (dx == 0 && dy == 0) return false;
    xl_ = x;
    yl_ = y;
    Move(slot_, dx, dy);
    Moved.Notify();
    return true;
}

void TCurveMover::Release() {
    if (!grabbed_) return;
    // The grab's own entry is the newest one: undo waits while a grab lasts.
    TMoveUndoEntry& e = undo_.back();
    // Grabbed at km 5 and released at km 7.5, the entry gets 2.5 and Undo later moves by -2.5.
    e.Dx = xl_ - x0_;
    e.Dy = yl_ - y0_;
    e.Completed = true;
    EndGrab();
}

bool TCurveMover::AbandonCheck(bool rightButtonHeld) {
    if (!grabbed_ || rightButtonHeld) return false;
    EndGrab();
    undo_.clear();
    return true;
}

void TCurveMover::Undo(int loadState) {
    if (grabbed_ || undo_.empty()) return;
    // A copy, because pop_back would leave a reference dangling.
    const TMoveUndoEntry e = undo_.back();
    undo_.pop_back();
    if (e.Completed && SlotLoaded(loadState, e.Slot)) Move(e.Slot, -e.Dx, -e.Dy);
    Moved.Notify();
}

void TCurveMover::Clear() {
    if (grabbed_) EndGrab();
    undo_.clear();
}

void TCurveMover::EndGrab() {
    grabbed_ = false;
    GrabChanged.Notify(slot_, false);
}
