// The window host: one registration gives a window everything it follows,
// an opener opens and closes it with its check, and a window that closes is
// heard of no more.
#include <QAction>
#include <QPointer>
#include <QToolButton>

#include "app/charts/CurveMover.h"
#include "app/charts/widgets/ChartInteraction.h"
#include "app/shell/WindowHost.h"
#include "main/MainWindowFixture.h"

namespace {

// A window that counts what it heard.
class TCountingWindow : public QWidget {
public:
    struct TCounts {
        int AfterDraw = 0, Slots = 0, Options = 0, Moved = 0, State = 0;
        TRedrawCauses LastCauses;
    };
    TCountingWindow(shell::TWindowHost& Host, TCounts& Counts, const QString& OpenedBy)
        : QWidget(Host.Context().MainWindow, Qt::Tool) {
        shell::TWindowHooks hooks;
        hooks.Stage = TCascadeStage::AnalysisWindows;
        hooks.AfterDraw = [&Counts](TRedrawCauses c) {
            ++Counts.AfterDraw;
            Counts.LastCauses = c;
        };
        hooks.SlotsChanged = [&Counts](const TSlotsChange&) { ++Counts.Slots; };
        hooks.OptionsChanged = [&Counts] { ++Counts.Options; };
        hooks.CurvesMoved = [&Counts] { ++Counts.Moved; };
        hooks.SystemState = [&Counts](int, bool) { ++Counts.State; };
        hooks.CommandInputs = [](shell::TCommandInputs& in) { in.SortWindowSlot = 1; };
        hooks.OpenedBy = OpenedBy;
        link_ = Host.Register(*this, std::move(hooks));
    }

private:
    std::unique_ptr<shell::TWindowLink> link_;
};

class WindowHostTest : public TMainWindowTest {};

}  // namespace

TEST_F(WindowHostTest, AnOpenedWindowFollowsEverythingAndIsHeardOfNoMoreOnceClosed) {
    auto w = Start({Tour("Runde", 300, 2, "Muster")});
    shell::TWindowHost& host = w->Windows();
    TCountingWindow::TCounts counts;
    QAction open(QStringLiteral("Zählfenster..."));
    open.setCheckable(true);
    QPointer<QWidget> window;
    host.AddOpener(QStringLiteral("zaehler"), &open, [&](const shell::TWindowContext&) {
        window = new TCountingWindow(host, counts, QStringLiteral("zaehler"));
        return window.data();
    });

    open.trigger();  // checks the action: opens
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(host.IsOpen(QStringLiteral("zaehler")));
    EXPECT_EQ(w->SystemState()[shell::TCmd::SortAdd1].Enabled, true);
    EXPECT_EQ(w->SystemState()[shell::TCmd::SortRef].Enabled, false) << "its command inputs count";

    w->Charts()->Cascade().NoteCause(TRedrawCause::FrameDrag);
    w->Charts()->ReplotNow();
    QApplication::processEvents();
    EXPECT_EQ(counts.AfterDraw, 1);
    EXPECT_TRUE(counts.LastCauses.Only(TRedrawCause::FrameDrag));
    w->Slots().Events().OptionsChanged.Notify();
    w->Slots().Events().SlotsChanged.Notify({});
    w->Interaction()->Mover().Moved.Notify();
    w->UpdateSystemState();
    EXPECT_EQ(counts.Options, 1);
    EXPECT_EQ(counts.Slots, 1);
    EXPECT_EQ(counts.Moved, 1);
    EXPECT_GE(counts.State, 1);

    // Closed by its user: released, the opener unchecked, nothing heard.
    window->close();
    QApplication::processEvents();
    EXPECT_FALSE(window) << "released when it closed";
    EXPECT_FALSE(open.isChecked());
    EXPECT_FALSE(host.IsOpen(QStringLiteral("zaehler")));
    EXPECT_EQ(w->SystemState()[shell::TCmd::SortRef].Enabled, true);
    const TCountingWindow::TCounts before = counts;
    w->Slots().Events().OptionsChanged.Notify();
    w->Charts()->ReplotNow();
    QApplication::processEvents();
    EXPECT_EQ(counts.Options, before.Options);
    EXPECT_EQ(counts.AfterDraw, before.AfterDraw);

    // Opened again and closed by its opener; a toggle button works alike.
    open.trigger();
    ASSERT_TRUE(window);
    open.trigger();
    QApplication::processEvents();
    EXPECT_FALSE(window);
    QToolButton toggle;
    toggle.setCheckable(true);
    host.AddOpener(QStringLiteral("knopf"), &toggle, [&](const shell::TWindowContext&) {
        window = new TCountingWindow(host, counts, QStringLiteral("knopf"));
        return window.data();
    });
    toggle.click();
    ASSERT_TRUE(window);
    EXPECT_TRUE(toggle.isChecked());
    window->close();
    QApplication::processEvents();
    EXPECT_FALSE(toggle.isChecked());
}

// A window still open when the main window goes is released with it and
// reaches nothing that is gone.
TEST_F(WindowHostTest, AWindowOpenAtTheEndGoesWithTheMainWindow) {
    auto w = Start({Tour("Runde", 300, 2, "Muster")});
    TCountingWindow::TCounts counts;
    QPointer<QWidget> window = new TCountingWindow(w->Windows(), counts, QString());
    window->show();
    w.reset();
    EXPECT_FALSE(window);
}
