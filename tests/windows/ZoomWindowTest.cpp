// The zoom window in the real main window: it shows itself when the view is
// zoomed in by more than a tenth, its frame follows the visible range, and
// dragging the frame pans the charts until the frame leaves the overview.
#include <QMouseEvent>
#include <QToolButton>
#include <qcustomplot.h>

#include "app/settings/IniFile.h"
#include "WindowTestFixture.h"
#include "windows/ZoomWindow/ZoomMainForm.h"

namespace {

class ZoomWindowTest : public TWindowTest {
protected:
    TfrmZoomMain* zoom = nullptr;

    void Open(const QStringList& Params) {
        w = Start(Params);
        zoom = w->findChild<TfrmZoomMain*>();
        ASSERT_NE(zoom, nullptr);
    }
    TValueRange Km() const { return w->Charts()->KmRange(); }
    double TourLength() const {
        const auto& p = w->Charts()->Series().Series(ctMain, sr::Profile).Points;
        return p.back().X;
    }
    // Takes the frame at From and moves the pointer through To, then lets
    // the charts redraw.
    void Drag(QPoint From, std::initializer_list<QPoint> To) {
        TZoomFrame* frame = zoom->Frame();
        QMouseEvent press(QEvent::MouseButtonPress, From, frame->mapToGlobal(From), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(frame, &press);
        for (QPoint p : To) {
            QMouseEvent move(QEvent::MouseMove, p, frame->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(frame, &move);
        }
        Settle();
    }
};

}  // namespace

TEST_F(ZoomWindowTest, ShowsItselfOnlyWhenMoreThanATenthIsCutOff) {
    Open({Tour("Huegel", 600, 4, "Berg")});
    Settle();
    EXPECT_FALSE(zoom->isVisible()) << "the whole tour is in view";
    const double length = TourLength();
    w->Charts()->SetKmRange(0.05 * length, length);
    Settle();
    EXPECT_FALSE(zoom->isVisible()) << "only a twentieth cut off";
    w->Charts()->SetKmRange(0.3 * length, 0.6 * length);
    Settle();
    ASSERT_TRUE(zoom->isVisible());
    EXPECT_TRUE(zoom->Frame()->isVisible());
    // The frame covers the km range shown, within the overview's pixels.
    const QCPAxis* x = zoom->Chart()->xAxis;
    const QRect frame = zoom->Frame()->geometry();
    EXPECT_NEAR(frame.left(), x->coordToPixel(0.3 * length), 1);
    EXPECT_NEAR(frame.left() + frame.width(), x->coordToPixel(0.6 * length), 1);
    // The overview sits at the top right of the screen, 15 px from its edge.
    const QRect screen = w->screen()->geometry();
    EXPECT_EQ(zoom->geometry().right(), screen.right() - 15);

    w->Actions()[shell::TCmd::Unzoom]->trigger();
    Settle();
    EXPECT_FALSE(zoom->isVisible()) << "back to the whole tour";
}

TEST_F(ZoomWindowTest, DraggingTheFramePansTheChartsUntilItLeavesTheOverview) {
    Open({Tour("Huegel", 600, 4, "Berg")});
    const double length = TourLength();
    w->Charts()->SetKmRange(0.3 * length, 0.5 * length);
    Settle();
    ASSERT_TRUE(zoom->isVisible());
    const QCPAxis* x = zoom->Chart()->xAxis;
    const double kmPerPixel = x->pixelToCoord(1) - x->pixelToCoord(0);
    const TValueRange before = Km();
    // The first move only takes hold, the second one moves 12 px right.
    Drag({5, 5}, {{6, 5}, {18, 5}});
    const TValueRange after = Km();
    EXPECT_NEAR(after.Lower - before.Lower, 12 * kmPerPixel, 1e-6);
    EXPECT_NEAR(after.Upper - before.Upper, 12 * kmPerPixel, 1e-6);
    EXPECT_TRUE(zoom->isVisible()) << "a redraw by the frame itself does not hide the overview";
    EXPECT_TRUE(zoom->Frame()->isVisible());
    // The frame dragged far beyond the overview's left edge goes.
    const int left = zoom->Frame()->geometry().left();
    Drag({5, 5}, {{6, 5}, {5 - left - 40, 5}});
    EXPECT_FALSE(zoom->Frame()->isVisible());
    EXPECT_NEAR(Km().Lower, after.Lower, 1e-6) << "the range stays where the frame left it";
}

TEST_F(ZoomWindowTest, DoNotShowAgainHidesItAndWritesTheOption) {
    Open({Tour("Huegel", 600, 4, "Berg")});
    const double length = TourLength();
    w->Charts()->SetKmRange(0.3 * length, 0.5 * length);
    Settle();
    ASSERT_TRUE(zoom->isVisible());
    QImage shot = Shot(*w, QStringLiteral("zoom-window-main.png"));
    zoom->grab().save(ScreenshotPath(QStringLiteral("zoom-window.png")));
    zoom->HideButton()->click();
    EXPECT_FALSE(zoom->isVisible());
    EXPECT_FALSE(w->Options().AutoZoomWindow);
    const TIniFile ini(ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath);
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("APPLICATION"), QStringLiteral("AutoZoomWindow"), true));
    w->Charts()->SetKmRange(0.1 * length, 0.2 * length);
    Settle();
    EXPECT_FALSE(zoom->isVisible()) << "the option is off";
}
