// The mouse on the four charts, offscreen, with events as the window system
// sends them: wheel zoom and its limits, Total and opt. Zoom on known tours,
// the drag rectangle, panning and the right click, moving curves and undo,
// the crosshair with its snap, and the handlers' sender checks. Expected
// ranges come from the toolkit's own pixel conversion, not from the code
// under test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <qcustomplot.h>

#include "ChartsTestApp.h"
#include "SampleTours.h"
#include "app/charts/widgets/ChartInteraction.h"
#include "app/charts/widgets/ChartOverlay.h"
#include "app/charts/widgets/MainCharts.h"
#include "data/RovantaError.h"

using namespace charttest;

namespace {

// CleanTour with a power that rises by 3 W per data set (200 to 500 W).
THacBase RisingPowerTour(int n) {
    THacBase::Sets sets;
    // The sets lie 0.1 km and 1 m apart, so 101 of them end at 10 km and 400 m.
    for (int i = 0; i < n; ++i) sets.push_back(Set(0.1 * i, 300 + i, 1.0, true, 150, true, 100 + 3 * i, 60, 40));
    return THacBase(std::move(sets));
}

// Drives real chart widgets through synthetic mouse and wheel events and reads the results back
// from the plots' axes, the overlay and the interaction object. The helpers deliver events
// synchronously; Settle is needed where a test depends on a redraw that is still queued.
class ChartInteractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        charts.resize(1100, 860);
        TChartVisibility v;
        v.HR = v.Power = v.Fitness = true;
        charts.SetHRChartWishes({true, true});
        charts.ApplyVisibility(v);
        charts.show();
        // The source reads the member at each call, so a test can change the load state in the
        // middle.
        interaction.SetLoadStateSource([this] { return loadState; });
        // Reference 0..10 km at 300..400 m; comparison tour 1 0..8 km at
        // 300..380 m, moved to 3..11 km.
        charts.ShowSlot(SlotRef, ref, TourInfo("Referenz", "A", "B"), Biker(), options, 190, 55);
        charts.ShowSlot(SlotAdd1, add1, TourInfo("Vergleich", "C", "D"), Biker(), options, 190, 55);
        // With the shift of 3 km the two tours together span 0 to 11 km, the full range that the
        // tests start from.
        charts.SetShiftOffset(SlotAdd1, 3);
        charts.ResetZoom();
        Settle();
    }
    // Lets queued work run first and replots afterwards, so that ranges and pixel conversions read
    // next belong to the latest state.
    void Settle() {
        QApplication::processEvents();
        charts.ReplotNow();
    }
    QCustomPlot* Plot(TChartId id) const { return charts.Chart(id); }
    QCPRange Km(TChartId id = ctMain) const { return Plot(id)->xAxis->range(); }
    // Rounds to whole pixels as a mouse position would be. A test that needs the exact value must
    // convert the pixel back instead of reusing km.
    QPoint PixelOf(TChartId id, double km, double value) const {
        return QPoint(int(std::lround(Plot(id)->xAxis->coordToPixel(km))),
                      int(std::lround(Plot(id)->yAxis->coordToPixel(value))));
    }

    // button is the one that caused the event, buttons those held after it: a press includes its
    // own button, a release no longer does, and a move has no causing button.
    void Send(TChartId id, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(type, QPointF(pos), QPointF(Plot(id)->mapToGlobal(pos)), button, buttons, mods);
        QApplication::sendEvent(Plot(id), &e);
    }
    void Press(TChartId id, QPoint pos, Qt::MouseButton b, Qt::MouseButtons held, Qt::KeyboardModifiers m = {}) {
        Send(id, QEvent::MouseButtonPress, pos, b, held, m);
    }
    void Move(TChartId id, QPoint pos, Qt::MouseButtons held = Qt::NoButton) {
        Send(id, QEvent::MouseMove, pos, Qt::NoButton, held);
    }
    void Release(TChartId id, QPoint pos, Qt::MouseButton b, Qt::MouseButtons stillHeld = Qt::NoButton) {
        Send(id, QEvent::MouseButtonRelease, pos, b, stillHeld);
    }
    // Only the vertical angle delta is filled in; 120 is one notch of a usual wheel, positive when
    // turned away from the user.
    void Wheel(TChartId id, QPoint pos, int delta, Qt::KeyboardModifiers mods) {
        QWheelEvent e(QPointF(pos), QPointF(Plot(id)->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Plot(id), &e);
    }
    QPoint Centre(TChartId id) const { return Plot(id)->axisRect()->rect().center(); }

    // Members are built in the order of declaration. This one has to stay above charts, because a
    // widget cannot be created before the application object exists.
    struct TAppFirst {
        TAppFirst() { EnsureApp(); }
    } appFirst;
    THacBase ref = RisingPowerTour(101), add1 = CleanTour(81);
    TChartSeriesOptions options;
    TMainCharts charts;
    // Refers to charts, so it is declared after it and destroyed before it.
    TChartInteraction interaction{charts};
    int loadState = 20;
};

void ExpectRange(const QCPRange& r, double lower, double upper, double tolerance = 1e-9) {
    EXPECT_NEAR(r.lower, lower, tolerance);
    EXPECT_NEAR(r.upper, upper, tolerance);
}

}  // namespace

TEST_F(ChartInteractionTest, GeometryIsTheChartsOwnPixelMapping) {
    // A range other than the full one, so that a mapping which ignored the zoom would not pass.
    charts.SetKmRange(1.5, 7.25);
    Settle();
    for (TChartId id : {ctMain, ctPower}) {
        const TPlotGeometry g = charts.Geometry(id);
        for (double km : {1.5, 3.3, 7.25}) EXPECT_NEAR(g.PixelX(km), Plot(id)->xAxis->coordToPixel(km), 1e-9);
        // The centre of the current range is a valid value on either chart, whatever its scale.
        const double v = Plot(id)->yAxis->range().center();
        EXPECT_NEAR(g.PixelY(v), Plot(id)->yAxis->coordToPixel(v), 1e-9);
        EXPECT_NEAR(g.KmAt(300), Plot(id)->xAxis->pixelToCoord(300), 1e-9);
        EXPECT_NEAR(g.ValueAt(100), Plot(id)->yAxis->pixelToCoord(100), 1e-9);
        EXPECT_NEAR(g.RightValueAt(100), Plot(id)->yAxis2->pixelToCoord(100), 1e-9);
    }
}

TEST_F(ChartInteractionTest, CtrlWheelZoomsTheKmRangeAboutThePointerWithinItsLimits) {
    ExpectRange(Km(), 0, 11);
    // 150 px left of the centre, so that zooming about the middle of the chart would give other
    // numbers than zooming about the pointer.
    const QPoint at(Centre(ctHR).x() - 150, Centre(ctHR).y());
    const double c = Plot(ctHR)->xAxis->pixelToCoord(at.x());
    // With c = 4 the range becomes 0.12 to 10.79: its width is 10.67, and 3.88 / 10.67 equals 4 /
    // 11, the pointer's old share of the width.
    Wheel(ctHR, at, 120, Qt::ControlModifier);
    // 0.97 of 11 km about c: c keeps its pixel.
    for (TChartId id : {ctMain, ctHR, ctPower, ctFitness}) ExpectRange(Km(id), c - c * 0.97, c - c * 0.97 + 11 * 0.97);
    // Zooming out multiplies by 1.03, which does not undo 0.97 exactly: 11 km becomes 10.67 and
    // then about 10.99 km.
    Wheel(ctHR, at, -120, Qt::ControlModifier);
    const double lower = c - c * 0.97;
    ExpectRange(Km(), c - (c - lower) * 1.03, c - (c - lower) * 1.03 + 11 * 0.97 * 1.03);

    // In until the width falls below 0.1 km, out until it passes 100 km (ten
    // times the reference tour's 10 km).
    for (int i = 0; i < 400; ++i) Wheel(ctMain, Centre(ctMain), 120, Qt::ControlModifier);
    // A step is taken as long as the width is not yet below 0.1 km, so the last one ends between
    // 0.097 and 0.1. From 11 km this takes about 155 steps, and 400 leave ample room.
    EXPECT_LT(Km().size(), 0.1);
    EXPECT_GE(Km().size(), 0.1 * 0.97);
    for (int i = 0; i < 400; ++i) Wheel(ctMain, Centre(ctMain), -120, Qt::ControlModifier);
    // The same at the other end: the last step starts at 100 km or less and ends at 103 km at
    // most, after about 235 steps.
    EXPECT_GT(Km().size(), 100);
    EXPECT_LE(Km().size(), 100 * 1.03);
    EXPECT_EQ(Km(ctFitness), Km());

    // Without Ctrl or Shift, or without a tour, the wheel changes nothing.
    const QCPRange before = Km();
    Wheel(ctMain, Centre(ctMain), 120, Qt::NoModifier);
    loadState = 0;
    Wheel(ctMain, Centre(ctMain), 120, Qt::ControlModifier);
    EXPECT_EQ(Km(), before);
}

TEST_F(ChartInteractionTest, ShiftWheelZoomsTheLeftAxisUntilTotal) {
    const QCPRange before = Plot(ctPower)->yAxis->range();
    // 10 px below the centre, so that the fixed point of the zoom is the pointer's value and not
    // the middle of the axis.
    const QPoint at(Centre(ctPower).x(), Centre(ctPower).y() + 10);
    const double c = Plot(ctPower)->yAxis->pixelToCoord(at.y());
    Wheel(ctPower, at, 120, Qt::ShiftModifier);
    // The same formula as for the km range, but with a lower end that need not be 0: the distance
    // from c down to it shrinks to 97 percent.
    const double lower = c - (c - before.lower) * 0.97;
    ExpectRange(Plot(ctPower)->yAxis->range(), lower, lower + before.size() * 0.97);
    EXPECT_EQ(Plot(ctPower)->yAxis2->range(), Plot(ctPower)->yAxis->range()) << "both axes show one scale";
    ExpectRange(Km(), 0, 11);
    // A redraw keeps the zoom; Total ends it.
    charts.SetHRChartWishes({true, true});
    charts.ApplyOptions(options);
    Settle();
    ExpectRange(Plot(ctPower)->yAxis->range(), lower, lower + before.size() * 0.97);
    // Both modifiers together zoom both directions in one step, which the next two lines check on
    // the main chart.
    Wheel(ctMain, Centre(ctMain), 120, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_LT(Km().size(), 11);
    EXPECT_LT(Plot(ctMain)->yAxis->range().size(), 100);
    interaction.Unzoom();
    Settle();
    ExpectRange(Km(), 0, 11);
    ExpectRange(Plot(ctPower)->yAxis->range(), before.lower, before.upper);
    ExpectRange(Plot(ctMain)->yAxis->range(), 300, 400);
}

TEST_F(ChartInteractionTest, CommonZoomShowsTheSharedKmAndAllAltitudes) {
    interaction.CommonZoom();
    Settle();
    // The reference covers 0 to 10 km and the shifted comparison 3 to 11 km, so they share 3 to 10
    // km.
    ExpectRange(Km(), 3, 10);
    ExpectRange(Plot(ctMain)->yAxis->range(), 300, 400);
    ExpectRange(Km(ctPower), 3, 10);
    // Moved away from the reference: the gap between the two tours.
    charts.SetShiftOffset(SlotAdd1, 15);
    interaction.CommonZoom();
    Settle();
    // Shifted by 15 km the comparison covers 15 to 23 km. Nothing is shared any more, and the
    // range runs from the reference's end at 10 to the comparison's start at 15.
    ExpectRange(Km(), 10, 15);
    interaction.Unzoom();
    Settle();
    ExpectRange(Km(), 0, 23);
}

TEST_F(ChartInteractionTest, DragRectangleZoomsInAndBackOut) {
    const QRect plot = Plot(ctMain)->axisRect()->rect();
    const QPoint from = plot.topLeft() + QPoint(100, 40), to = plot.topLeft() + QPoint(400, 150);
    const double km0 = Plot(ctMain)->xAxis->pixelToCoord(from.x()), km1 = Plot(ctMain)->xAxis->pixelToCoord(to.x());
    // Pixels grow downwards, so the lower altitude comes from the rectangle's bottom edge and the
    // upper one from its top.
    const double alt0 = Plot(ctMain)->yAxis->pixelToCoord(to.y()), alt1 = Plot(ctMain)->yAxis->pixelToCoord(from.y());
    Press(ctMain, from, Qt::LeftButton, Qt::LeftButton);
    Move(ctMain, to, Qt::LeftButton);
    // ASSERT rather than EXPECT, because the next line dereferences the rectangle.
    ASSERT_TRUE(charts.Overlay(ctMain)->ZoomRect());
    EXPECT_EQ(*charts.Overlay(ctMain)->ZoomRect(), QRect(from, to));
    Release(ctMain, to, Qt::LeftButton);
    EXPECT_FALSE(charts.Overlay(ctMain)->ZoomRect());
    Settle();
    ExpectRange(Km(), km0, km1);
    ExpectRange(Km(ctHR), km0, km1);
    ExpectRange(Plot(ctMain)->yAxis->range(), alt0, alt1);

    // Against the direction: back to the whole tours.
    Press(ctMain, to, Qt::LeftButton, Qt::LeftButton);
    // No move is sent in between: the direction follows from the press and release positions
    // alone, here up and to the left.
    Release(ctMain, from, Qt::LeftButton);
    Settle();
    ExpectRange(Km(), 0, 11);
    ExpectRange(Plot(ctMain)->yAxis->range(), 300, 400);

    // Not while the race animation pauses zooming.
    interaction.SetZoomAllowed(false);
    // The range is the full one before this drag, so any zoom that slipped through would show.
    Press(ctMain, from, Qt::LeftButton, Qt::LeftButton);
    Release(ctMain, to, Qt::LeftButton);
    Settle();
    ExpectRange(Km(), 0, 11);
}

TEST_F(ChartInteractionTest, RightClickOpensTheMenuAndRightDragPans) {
    int menus = 0;
    QObject::connect(&interaction, &TChartInteraction::PopupRequested, [&](TChartId id, QPoint) {
        EXPECT_EQ(id, ctPower);
        ++menus;
    });
    const QPoint p = Centre(ctPower);
    Press(ctPower, p, Qt::RightButton, Qt::RightButton);
    Move(ctPower, p + QPoint(1, -1), Qt::RightButton);
    Release(ctPower, p + QPoint(1, -1), Qt::RightButton);
    EXPECT_EQ(menus, 1);
    ExpectRange(Km(), 0, 11);  // a click does not pan

    Press(ctPower, p, Qt::RightButton, Qt::RightButton);
    // Released 2 px away without a move event, so the distance is taken from the release position.
    // It must not pan either, as the exact range expected further down starts from the full one.
    Release(ctPower, p + QPoint(2, 0), Qt::RightButton);
    EXPECT_EQ(menus, 1) << "2 px of movement is no click";

    // Dragging right by 100 px moves the km range left by 100 px worth.
    const double kmPerPixel = Km().size() / Plot(ctPower)->axisRect()->width();
    const QCPRange value = Plot(ctPower)->yAxis->range();
    Press(ctPower, p, Qt::RightButton, Qt::RightButton);
    // Two moves in a row check that each one pans by its own part. Counting the second from the
    // press point again would add up to 150 px instead of 100.
    Move(ctPower, p + QPoint(50, 0), Qt::RightButton);
    Move(ctPower, p + QPoint(100, 0), Qt::RightButton);
    Release(ctPower, p + QPoint(100, 0), Qt::RightButton);
    EXPECT_EQ(menus, 1);
    // With a plot 1000 px wide, for example, a pixel is 0.011 km and the range becomes -1.1 to 9.9
    // km. Panning may thus go beyond the start of the tours.
    ExpectRange(Km(), -100 * kmPerPixel, 11 - 100 * kmPerPixel, 1e-6);
    ExpectRange(Km(ctMain), Km(ctPower).lower, Km(ctPower).upper);
    ExpectRange(Plot(ctPower)->yAxis->range(), value.lower, value.upper, 1e-6);
}

TEST_F(ChartInteractionTest, GrabbedCurveMovesWithAllItsSeriesAndUndoRestoresThem) {
    // A copy of all series, against which both the move and its undo are compared.
    const TChartSet before = charts.Series();
    double windowShift = 0;  // an analysis window's Add1 curve
    interaction.Mover().LinkedSeries.Subscribe([&](int slot, double dx) {
        if (slot == SlotAdd1) windowShift += dx;
    });
    // Comparison tour 1 at 8 km (5 km of its own) lies over the reference area.
    const THacSet& s = add1[50];
    // The reference is at 380 m there, so the grab point also lies inside its filled area; the
    // comparison's curve has to win.
    const QPoint grab = PixelOf(ctMain, s.dDistance + 3, s.Altitude);
    Press(ctMain, grab, Qt::RightButton, Qt::RightButton);
    EXPECT_FALSE(interaction.Mover().Grabbed()) << "move mode is off";
    Release(ctMain, grab, Qt::RightButton);

    interaction.SetMoveMode(true);
    Press(ctMain, grab, Qt::RightButton, Qt::RightButton);
    ASSERT_TRUE(interaction.Mover().Grabbed());
    EXPECT_EQ(interaction.Mover().GrabbedSlot(), SlotAdd1);
    // A grabbed curve is marked in yellow with a pen width of 3; the release must bring back its
    // own colour and width.
    EXPECT_EQ(charts.Series().Series(ctMain, sr::ProfileAdd1).Color, QColor(Qt::yellow));
    EXPECT_EQ(charts.Series().Series(ctMain, sr::ProfileAdd1).PenWidth, 3);
    const QPoint to = grab + QPoint(-60, -160);
    // dx and dy have to be worked out before the move, since the altitude axis rescales during it
    // and the same pixels would then mean other values. Going left and up makes dx negative and dy
    // positive.
    const double dx = Plot(ctMain)->xAxis->pixelToCoord(to.x()) - Plot(ctMain)->xAxis->pixelToCoord(grab.x());
    const double dy = Plot(ctMain)->yAxis->pixelToCoord(to.y()) - Plot(ctMain)->yAxis->pixelToCoord(grab.y());
    Move(ctMain, to, Qt::RightButton);
    // While it moves, the altitude axis scales itself to the moved curve:
    // reference 300 .. 400 m, the comparison 300 .. 380 m lifted by dy.
    ExpectRange(Plot(ctMain)->yAxis->range(), std::min(300.0, 300 + dy), std::max(400.0, 380 + dy), 1e-9);
    Release(ctMain, to, Qt::RightButton);
    EXPECT_FALSE(interaction.Mover().Grabbed());
    EXPECT_EQ(charts.Series().Series(ctMain, sr::ProfileAdd1).Color, QColor(0xAD, 0xA0, 0x01));
    EXPECT_EQ(charts.Series().Series(ctMain, sr::ProfileAdd1).PenWidth, 2);
    // The whole drag is one undo entry that holds the total shift.
    ASSERT_EQ(interaction.Mover().UndoList().size(), 1u);
    EXPECT_NEAR(interaction.Mover().UndoList()[0].Dx, dx, 1e-9);
    EXPECT_NEAR(interaction.Mover().UndoList()[0].Dy, dy, 1e-9);
    EXPECT_NEAR(windowShift, dx, 1e-12);
    // The new shift adds to the 3 km from SetUp instead of replacing them.
    EXPECT_NEAR(charts.ShiftOffset(SlotAdd1), 3 + dx, 1e-9);
    // The tour's series on the other charts follow in km only. Set 7 stands for the rest here,
    // while the undo check below goes through every point.
    for (TChartId c : {ctHR, ctPower, ctFitness})
        EXPECT_NEAR(charts.Series().Series(c, SlotAdd1).Points[7].X, before.Series(c, SlotAdd1).Points[7].X + dx, 1e-9);
    EXPECT_NEAR(charts.Series().Series(ctMain, sr::ProfileAdd1).Points[7].Y, add1[7].Altitude + dy, 1e-9);
    // Compared exactly, because the reference must not be touched at all.
    EXPECT_EQ(charts.Series().Series(ctMain, sr::Profile).Points, before.Series(ctMain, sr::Profile).Points);

    interaction.Undo();
    EXPECT_FALSE(interaction.Mover().CanUndo());
    // Undo reports the opposite shift to subscribers, so the running sum returns to zero.
    EXPECT_NEAR(windowShift, 0, 1e-12);
    for (int c = 0; c < ChartCount; ++c)
        for (size_t i = 0; i < before.Charts[c].size(); ++i) {
            const auto& now = charts.Series().Charts[c][i].Points;
            const auto& was = before.Charts[c][i].Points;
            // Stops before the loop indexes both lists with one counter. The points are then
            // compared within a tolerance, as adding and subtracting a shift can leave rounding
            // errors.
            ASSERT_EQ(now.size(), was.size());
            for (size_t p = 0; p < now.size(); ++p) {
                EXPECT_NEAR(now[p].X, was[p].X, 1e-9);
                EXPECT_NEAR(now[p].Y, was[p].Y, 1e-9);
            }
        }
}

TEST_F(ChartInteractionTest, CrosshairMeasuresFromItsStartPointAndSnaps) {
    QList<QPoint> moved;
    int ended = 0;
    QObject::connect(&interaction, &TChartInteraction::CrosshairMoved, [&](TChartId, QPoint p) { moved << p; });
    QObject::connect(&interaction, &TChartInteraction::CrosshairEnded, [&] { ++ended; });
    const QPoint start = Centre(ctHR), to = start + QPoint(80, -10);
    // The crosshair's target has to lie inside the plot area for the steps below to mean anything.
    ASSERT_TRUE(Plot(ctHR)->axisRect()->rect().contains(to));
    Press(ctHR, start, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(interaction.Crosshair().Active) << "Ctrl starts the crosshair";
    Release(ctHR, start, Qt::LeftButton);

    Press(ctHR, start, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    // A reference to the live state, so the later checks see each event's effect without fetching
    // it again.
    const TCrosshair& xh = interaction.Crosshair();
    ASSERT_TRUE(xh.Active);
    EXPECT_EQ(xh.Chart, ctHR);
    EXPECT_EQ(xh.Start, start);
    EXPECT_NEAR(xh.X0, Plot(ctHR)->xAxis->pixelToCoord(start.x()), 1e-9);
    EXPECT_NEAR(xh.Y0, Plot(ctHR)->yAxis->pixelToCoord(start.y()), 1e-9);
    EXPECT_TRUE(charts.Overlay(ctHR)->Crosshair().StartMark);
    EXPECT_EQ(Plot(ctHR)->cursor().shape(), Qt::CrossCursor);

    Move(ctHR, to, Qt::LeftButton);  // Ctrl may be let go
    EXPECT_EQ(xh.Current, to);
    EXPECT_NEAR(xh.X, Plot(ctHR)->xAxis->pixelToCoord(to.x()), 1e-9);
    // Exactly one entry: the press that starts the crosshair does not report a move.
    EXPECT_EQ(moved, QList<QPoint>{to});
    EXPECT_EQ(charts.Overlay(ctHR)->Crosshair().Current, to);
    EXPECT_EQ(charts.Overlay(ctHR)->Crosshair().Label, CrosshairStartLabel(ctHR, xh.X0, xh.Y0));
    const QCPRange km = Km();
    Move(ctHR, to + QPoint(40, 0), Qt::LeftButton);
    EXPECT_EQ(Km(), km) << "no zoom rectangle, no panning while the crosshair is on";

    // A right press while left is held sets a new start point.
    Press(ctHR, to, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_TRUE(xh.Active);
    EXPECT_EQ(xh.Start, to);
    Release(ctHR, to, Qt::RightButton, Qt::LeftButton);
    Release(ctHR, to, Qt::LeftButton);
    EXPECT_FALSE(xh.Active);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(charts.Overlay(ctHR)->Crosshair().Current, UnsetPoint);
    EXPECT_NE(Plot(ctHR)->cursor().shape(), Qt::CrossCursor);

    // With snap on the reference tour the crosshair sits on its heart-rate
    // curve (150 bpm throughout); the first point it reaches is the start.
    interaction.SetSnap(true, SlotRef);
    const QPoint near = PixelOf(ctHR, 4.02, 150) + QPoint(0, 6);
    Press(ctHR, near, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(xh.Start, UnsetPoint);
    EXPECT_FALSE(charts.Overlay(ctHR)->Crosshair().StartMark);
    Move(ctHR, near + QPoint(1, 0), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(xh.Y, 150);
    EXPECT_NEAR(xh.X, 4.0, 1e-9);  // the nearest data set, 0.1 km apart
    EXPECT_EQ(xh.Start, xh.Current);
    EXPECT_EQ(xh.Current, PixelOf(ctHR, 4.0, 150));
    EXPECT_DOUBLE_EQ(xh.Y0, 150);
    Release(ctHR, near, Qt::LeftButton);
}

TEST_F(ChartInteractionTest, EachMoveHandlerBelongsToItsChart) {
    EXPECT_NO_THROW(interaction.ctHRMouseMove(Plot(ctHR), Centre(ctHR), Qt::NoButton));
    try {
        interaction.ctHRMouseMove(Plot(ctMain), Centre(ctMain), Qt::NoButton);
        FAIL() << "no error";
    } catch (const ERovanta& e) {
        EXPECT_STREQ(e.what(), "ctHR als Sender erwartet!");
    }
    EXPECT_THROW(interaction.ctMainMouseMove(Plot(ctFitness), QPoint(), Qt::NoButton), ERovanta);
    EXPECT_THROW(interaction.ctPowerMouseMove(nullptr, QPoint(), Qt::NoButton), ERovanta);
    EXPECT_THROW(interaction.ctFitnessMouseMove(Plot(ctPower), QPoint(), Qt::NoButton), ERovanta);
}

TEST_F(ChartInteractionTest, OneWheelStepRunsTheCascadeOnce) {
    QApplication::processEvents();
    const int runs = charts.Cascade().Runs();
    Wheel(ctMain, Centre(ctMain), 120, Qt::ControlModifier);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(charts.Cascade().Runs(), runs + 1);
}
