// Moving a tour's curves and undoing it: which series move, the undo entries
// a grab leaves, the order of undos, abandoned grabs, and the registration of
// the analysis windows' series.
#include <gtest/gtest.h>

#include "app/charts/CurveMover.h"

namespace {

// Every series of the set gets a few points that tell the slot and series apart.
TChartSet FilledSet() {
    TChartSet set;
    for (int c = 0; c < ChartCount; ++c)
        for (size_t i = 0; i < set.Charts[c].size(); ++i) {
            TChartSeries& s = set.Charts[c][i];
            for (int p = 0; p < 6; ++p)
                s.Add(0.37 * p + 0.1 * s.Slot, 100 * c + 10 * double(i) + p * 1.3, Qt::black);
        }
    return set;
}

// Series of the slot whose y follows the altitude shift.
bool OnAltitudeAxis(TChartId chart, int index, int slot) {
    return chart == ctMain &&
           (index == sr::ProfileOf(slot) || index == sr::MarkerOf(slot) || index == sr::MarkerInfosOf(slot));
}

class CurveMoverTest : public ::testing::Test {
protected:
    TChartSet set = FilledSet();
    const TChartSet before = set;
    TCurveMover mover{[this](int slot, double dx, double dy) { MoveLinkedSeries(set, slot, dx, dy); }};

    // One drag of Slot from (X0, Y0) through the given positions.
    void Drag(int slot, double x0, double y0, std::initializer_list<std::pair<double, double>> path) {
        mover.Grab(slot, x0, y0);
        for (const auto& [x, y] : path) mover.MoveTo(x, y);
        mover.Release();
    }
    double Shift(int slot) const {
        return set.Series(ctMain, sr::ProfileOf(slot)).Points[0].X - before.Series(ctMain, sr::ProfileOf(slot)).Points[0].X;
    }
};

}  // namespace

TEST_F(CurveMoverTest, AMoveShiftsEveryLinkedSeriesAndUndoRestoresThem) {
    Drag(SlotAdd1, 3.0, 400, {{3.5, 410}, {3.5, 410}, {4.25, 405}});
    ASSERT_EQ(mover.UndoList().size(), 1u);
    EXPECT_EQ(mover.UndoList()[0], (TMoveUndoEntry{SlotAdd1, 1.25, 5, true}));

    for (int c = 0; c < ChartCount; ++c)
        for (size_t i = 0; i < set.Charts[c].size(); ++i) {
            const TChartSeries& now = set.Charts[c][i];
            const TChartSeries& was = before.Charts[c][i];
            const bool moved = now.Slot == SlotAdd1;
            const bool lifted = OnAltitudeAxis(TChartId(c), int(i), SlotAdd1);
            for (size_t p = 0; p < now.Points.size(); ++p) {
                EXPECT_NEAR(now.Points[p].X, was.Points[p].X + (moved ? 1.25 : 0), 1e-12) << now.Name.toStdString();
                EXPECT_NEAR(now.Points[p].Y, was.Points[p].Y + (lifted ? 5 : 0), 1e-12) << now.Name.toStdString();
            }
        }
    EXPECT_EQ(set.Series(ctHR, SlotRef).Points, before.Series(ctHR, SlotRef).Points) << "other slots untouched";

    mover.Undo(30);
    EXPECT_TRUE(mover.UndoList().empty());
    for (int c = 0; c < ChartCount; ++c)
        for (size_t i = 0; i < set.Charts[c].size(); ++i)
            for (size_t p = 0; p < set.Charts[c][i].Points.size(); ++p) {
                EXPECT_NEAR(set.Charts[c][i].Points[p].X, before.Charts[c][i].Points[p].X, 1e-12);
                EXPECT_NEAR(set.Charts[c][i].Points[p].Y, before.Charts[c][i].Points[p].Y, 1e-12);
            }
}

TEST_F(CurveMoverTest, TheReferenceMovesItsTrendLinesToo) {
    Drag(SlotRef, 1, 300, {{0.5, 290}});
    for (TChartId c : {ctHR, ctPower})
        EXPECT_NEAR(set.Series(c, 3).Points[2].X, before.Series(c, 3).Points[2].X - 0.5, 1e-12)
            << set.Series(c, 3).Name.toStdString();
    EXPECT_NEAR(set.Series(ctMain, sr::MarkerInfosRef).Points[1].Y, before.Series(ctMain, sr::MarkerInfosRef).Points[1].Y - 10,
                1e-12);
    EXPECT_EQ(set.Series(ctMain, sr::SlopeRef).Points[1].Y, before.Series(ctMain, sr::SlopeRef).Points[1].Y)
        << "the slope keeps its values";
}

TEST_F(CurveMoverTest, AnalysisWindowsRegisterTheirSeriesOnce) {
    // A window that keeps the km shift of its Add1 and Add2 curves.
    double windowShift[SlotCount] = {};
    const auto token = mover.LinkedSeries.Subscribe([&](int slot, double dx) { windowShift[slot] += dx; });
    Drag(SlotAdd2, 5, 300, {{6, 300}, {7.5, 310}});
    EXPECT_DOUBLE_EQ(windowShift[SlotAdd2], 2.5);
    EXPECT_DOUBLE_EQ(windowShift[SlotAdd1], 0);
    Drag(SlotAdd2, 5, 300, {{5, 320}});  // altitude only: the window's curves stay
    EXPECT_DOUBLE_EQ(windowShift[SlotAdd2], 2.5);
    mover.Undo(30);
    mover.Undo(30);
    EXPECT_NEAR(windowShift[SlotAdd2], 0, 1e-12);
    mover.LinkedSeries.Unsubscribe(token);  // the window closed
    Drag(SlotAdd2, 5, 300, {{6, 300}});
    EXPECT_NEAR(windowShift[SlotAdd2], 0, 1e-12);
}

TEST_F(CurveMoverTest, UndoTakesBackTheMovesInReverseOrder) {
    Drag(SlotAdd1, 2, 300, {{3, 300}});
    Drag(SlotAdd1, 4, 300, {{6, 300}});
    EXPECT_NEAR(Shift(SlotAdd1), 3, 1e-12);
    mover.Undo(20);
    EXPECT_NEAR(Shift(SlotAdd1), 1, 1e-12);
    mover.Undo(20);
    EXPECT_NEAR(Shift(SlotAdd1), 0, 1e-12);
    mover.Undo(20);  // empty list: nothing
    EXPECT_NEAR(Shift(SlotAdd1), 0, 1e-12);
}

TEST_F(CurveMoverTest, UndoOfASlotNoLongerLoadedOnlyRemovesTheEntry) {
    Drag(SlotAdd2, 2, 300, {{3, 300}});
    int moves = 0;
    mover.Moved.Subscribe([&] { ++moves; });
    mover.Undo(20);  // comparison tour 2 was deleted
    EXPECT_TRUE(mover.UndoList().empty());
    EXPECT_NEAR(Shift(SlotAdd2), 1, 1e-12);
    EXPECT_EQ(moves, 1) << "the zoom window refills after every undo";
}

TEST_F(CurveMoverTest, AnAbandonedGrabKeepsItsMoveAndEmptiesTheList) {
    std::vector<std::pair<int, bool>> highlights;
    mover.GrabChanged.Subscribe([&](int slot, bool on) { highlights.emplace_back(slot, on); });
    Drag(SlotAdd1, 2, 300, {{3, 300}});
    mover.Grab(SlotRef, 1, 300);
    mover.MoveTo(1.5, 300);
    EXPECT_FALSE(mover.AbandonCheck(true)) << "the right button is still held";
    EXPECT_TRUE(mover.Grabbed());
    EXPECT_TRUE(mover.AbandonCheck(false));
    EXPECT_FALSE(mover.Grabbed());
    EXPECT_TRUE(mover.UndoList().empty());
    EXPECT_NEAR(Shift(SlotRef), 0.5, 1e-12);
    EXPECT_NEAR(Shift(SlotAdd1), 1, 1e-12);
    EXPECT_FALSE(mover.AbandonCheck(false)) << "nothing grabbed";
    const std::vector<std::pair<int, bool>> want{{SlotAdd1, true}, {SlotAdd1, false}, {SlotRef, true}, {SlotRef, false}};
    EXPECT_EQ(highlights, want);
}

TEST_F(CurveMoverTest, OnlyCompletedEntriesAreUndoneAndNotWhileAGrabLasts) {
    mover.Grab(SlotAdd1, 2, 300);
    mover.MoveTo(4, 300);
    mover.Undo(30);
    EXPECT_EQ(mover.UndoList().size(), 1u) << "undo waits for the release";
    // A second grab before a release leaves the first entry without its
    // distance: it holds the start position (2 km), which must not be undone.
    mover.Grab(SlotAdd1, 4, 300);
    mover.MoveTo(5, 300);
    mover.Release();
    ASSERT_EQ(mover.UndoList().size(), 2u);
    EXPECT_FALSE(mover.UndoList()[0].Completed);
    mover.Undo(30);
    EXPECT_NEAR(Shift(SlotAdd1), 2, 1e-12);
    mover.Undo(30);
    EXPECT_NEAR(Shift(SlotAdd1), 2, 1e-12) << "the entry without release went without moving";
    EXPECT_TRUE(mover.UndoList().empty());

    // A release without a grab leaves the newest entry as it was.
    Drag(SlotAdd1, 2, 300, {{3, 300}});
    mover.Release();
    EXPECT_EQ(mover.UndoList().back(), (TMoveUndoEntry{SlotAdd1, 1, 0, true}));
    mover.Clear();
    EXPECT_FALSE(mover.CanUndo());
}
