// The extreme-value markers in the real window: hovering over a statistics
// row shows that rider's markers with "autom. min./max. Punkte", moving over
// the window's surface takes them away again, the "max" toggles pin them,
// and accepted options make the shown ones anew.
#include <QMouseEvent>
#include <QToolButton>

#include "app/shell/StatisticsRows.h"
#include "app/shell/WhatIfStrip.h"
#include "app/shell/WindowHost.h"
#include "MainWindowFixture.h"

using shell::TCmd;

namespace {

class ExtremeMarkersWindowTest : public TMainWindowTest {
protected:
    std::unique_ptr<TfrmMain> w;

    void OpenThree() {
        w = Start({Tour("Eins", 500, 3, "Alber"), Tour("Zwei", 450, 5, "Brand"), Tour("Drei", 400, 7, "Conrad")});
        ASSERT_EQ(w->Slots().LoadState, 30);
    }
    const TChartSeries& Markers(int Slot) const {
        return w->Charts()->Series().Series(ctMain, sr::MarkerInfosOf(Slot));
    }
    QToolButton* Max(int Slot) const { return w->WhatIf()->Riders[static_cast<size_t>(Slot)].btnMax; }
    void MoveOver(QWidget* Widget) {
        const QPoint at(Widget->width() / 2, Widget->height() / 2);
        QMouseEvent move(QEvent::MouseMove, at, Widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Widget, &move);
    }
};

}  // namespace

TEST_F(ExtremeMarkersWindowTest, HoverShowsARidersMarkersAndTheWindowSurfaceTakesThemAway) {
    OpenThree();
    if (!w->Actions()[TCmd::AddMinMax]->isChecked()) w->Actions()[TCmd::AddMinMax]->trigger();
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(Markers(s).Active) << "active while the option is on";
    w->ExtremeMarkersLeave();
    MoveOver(w->StatisticsRows()->Rows[2].Row);
    EXPECT_FALSE(Markers(2).IsEmpty());
    EXPECT_TRUE(Markers(0).IsEmpty());
    EXPECT_TRUE(Markers(1).IsEmpty());
    // Every marker sits on the rider's profile as drawn.
    const auto& profile = w->Charts()->Series().Series(ctMain, sr::ProfileAdd2).Points;
    for (const TSeriesPoint& m : Markers(2).Points) {
        const auto on = std::find_if(profile.begin(), profile.end(),
                                     [&](const TSeriesPoint& p) { return p.X == m.X && p.Y == m.Y; });
        EXPECT_NE(on, profile.end()) << m.Label.toStdString();
    }
    MoveOver(w->WhatIf()->imgLogo);
    EXPECT_TRUE(Markers(2).IsEmpty()) << "the logo is a leaving surface";

    // A pressed toggle keeps its rider's markers, whatever the pointer does.
    Max(1)->click();
    ASSERT_FALSE(Markers(1).IsEmpty());
    const auto pinned = Markers(1).Points;
    MoveOver(w->WhatIf()->imgLogo);
    MoveOver(w->StatisticsRows()->Rows[1].Row);
    EXPECT_EQ(Markers(1).Points, pinned);
}

TEST_F(ExtremeMarkersWindowTest, TogglesPinTheMarkersOfEachRiderAndOptionsMakeThemAnew) {
    OpenThree();
    if (w->Actions()[TCmd::AddMinMax]->isChecked()) w->Actions()[TCmd::AddMinMax]->trigger();
    for (int s = 0; s < 3; ++s) {
        EXPECT_FALSE(Markers(s).Active);
        Max(s)->click();
        EXPECT_TRUE(Markers(s).Active);
        EXPECT_FALSE(Markers(s).IsEmpty());
    }
    const QImage shot = Shot(*w, QStringLiteral("extreme-markers-three-riders.png"), QSize(1366, 768));
    // The label background of the markers shows.
    EXPECT_GT(CountColour(shot, qRgb(0xB7, 0x00, 0x5B)), 200);

    // Only the highest heart rate is wanted now: every shown series follows.
    w->Windows().Context().ChangeOptions([](TOptions& o) {
        o.ShowMaxPower = o.ShowMaxSlope = o.ShowMaxHeight = o.ShowMaxSpeed = o.ShowMaxCadence = false;
        o.ShowMaxTemp = o.ShowMinTemp = false;
    });
    for (int s = 0; s < 3; ++s) {
        ASSERT_FALSE(Markers(s).IsEmpty());
        for (const TSeriesPoint& m : Markers(s).Points) EXPECT_TRUE(m.Label.endsWith(" bpm")) << m.Label.toStdString();
    }
    // Released toggles: the markers are no longer drawn.
    Max(0)->click();
    EXPECT_FALSE(Markers(0).Active);
}
