// The sort-order window of a slot's file list in the real main window:
// LoadState -10 while it is open and back afterwards, the commands it
// leaves enabled, every order re-sorting the list, the command closing it,
// the order kept at close, and what it looks like under its button.
#include <QAbstractButton>
#include <QPainter>
#include <QToolButton>

#include "app/settings/IniFile.h"
#include "app/shell/StatisticsRows.h"
#include "app/shell/StatusBar.h"
#include "main/MainWindowFixture.h"
#include "windows/SortOrderForm/TURSortOrderForm.h"

using shell::TCmd;

namespace {

class SortOrderWindowTest : public TMainWindowTest {
protected:
    std::unique_ptr<TfrmMain> w;
    QString A, B, C;

    // Three tours whose tour dates, file dates, tour names and file names
    // each give another order.
    void WriteTours() {
        struct TSpec {
            QString File;
            const char* TourName;
            const char* StartDate;
            int AgeDays;  // of the file
        };
        const TSpec specs[3] = {{QStringLiteral("a.tur"), "Zeta", "01.05.2024", 20},
                                {QStringLiteral("b.tur"), "Alpha", "01.04.2024", 10},
                                {QStringLiteral("c.tur"), "Mitte", "01.06.2024", 30}};
        QString* paths[3] = {&A, &B, &C};
        for (int i = 0; i < 3; ++i) {
            turgen::TurFileSpec tour = turgen::MakeSyntheticTour(120, static_cast<unsigned>(i + 1));
            tour.TourName = specs[i].TourName;
            tour.StartDate = specs[i].StartDate;
            *paths[i] = Write(specs[i].File, tour);
            QFile f(*paths[i]);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-specs[i].AgeDays),
                                      QFileDevice::FileModificationTime));
        }
    }

    TfrmTURSortOrder* SortWindow() const {
        for (TfrmTURSortOrder* s : w->findChildren<TfrmTURSortOrder*>())
            if (s->isVisible()) return s;
        return nullptr;
    }
    QToolButton* ToolButtonOf(QAction* Action) const {
        for (QObject* o : Action->associatedObjects())
            if (auto* b = qobject_cast<QToolButton*>(o); b && b->isVisible()) return b;
        return nullptr;
    }
};

}  // namespace

TEST_F(SortOrderWindowTest, EveryChoiceSortsTheListAndLoadStateComesBack) {
    WriteTours();
    w = Start({A});
    ASSERT_EQ(w->Slots().LoadState, 10);
    ASSERT_EQ(w->Slots().Ref().TURFileList, (QStringList{B, A, C})) << "by tour date at start";

    struct TChoice {
        TTURSortOrder Order;
        QStringList Expected;
    };
    const TChoice choices[] = {
        {tsoFileDate, {C, A, B}},    // oldest file first
        {tsoTURName, {B, C, A}},     // Alpha, Mitte, Zeta
        {tsoFileName, {A, B, C}},
        {tsoTourDate, {B, A, C}},    // April, May, June
    };
    for (const TChoice& choice : choices) {
        w->Actions()[TCmd::SortRef]->trigger();
        TfrmTURSortOrder* sort = SortWindow();
        ASSERT_NE(sort, nullptr);
        EXPECT_EQ(w->Slots().LoadState, -10);
        const shell::TSystemState& st = w->SystemState();
        EXPECT_TRUE(st[TCmd::SortRef].Enabled);
        EXPECT_FALSE(st[TCmd::LoadRef].Enabled) << "most commands wait";
        EXPECT_FALSE(st[TCmd::NextFile].Enabled);
        EXPECT_FALSE(st[TCmd::ShowHR].Enabled) << "view switches need S >= 0";
        EXPECT_EQ(st.SortImage[0], shell::kSortImageOpen);
        EXPECT_TRUE(w->Actions()[TCmd::PreviousFile]->isVisible());

        sort->Button(choice.Order)->click();
        EXPECT_EQ(w->Slots().Ref().SortOrder, choice.Order);
        EXPECT_EQ(w->Slots().Ref().TURFileList, choice.Expected) << int(choice.Order);
        EXPECT_EQ(w->StatusPanels()->PanelText(2), QStringLiteral("Tour -/-"));
        EXPECT_EQ(w->Slots().LoadState, 10);
        QApplication::processEvents();
        EXPECT_EQ(SortWindow(), nullptr) << "closed after the choice";
        EXPECT_TRUE(w->SystemState()[TCmd::LoadRef].Enabled);
        EXPECT_EQ(w->SystemState().SortImage[0], shell::kSortImageClosed);
    }

    // The order is written when the window closes.
    w->Actions()[TCmd::SortRef]->trigger();
    SortWindow()->Button(tsoFileName)->click();
    w.reset();
    EXPECT_EQ(TIniFile(ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath)
                  .ReadInteger(QStringLiteral("TURSORTORDER"), QStringLiteral("SortBy"), -1),
              tsoFileName);
}

// The open window marks the order in force; its command closes it again
// without a choice; the order already in force changes nothing.
TEST_F(SortOrderWindowTest, TheCommandClosesItAndTheSameOrderChangesNothing) {
    WriteTours();
    w = Start({A});
    w->Actions()[TCmd::SortRef]->trigger();
    TfrmTURSortOrder* sort = SortWindow();
    ASSERT_NE(sort, nullptr);
    EXPECT_TRUE(sort->Button(tsoTourDate)->isChecked());
    EXPECT_EQ(sort->RememberedLoadState(), 10);
    w->Actions()[TCmd::SortRef]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(SortWindow(), nullptr);
    EXPECT_EQ(w->Slots().LoadState, 10);
    EXPECT_EQ(w->Slots().Ref().SortOrder, tsoTourDate);

    w->StatusPanels()->SetPanelText(2, QStringLiteral("unberührt"));
    w->Actions()[TCmd::SortRef]->trigger();
    SortWindow()->Button(tsoTourDate)->click();
    EXPECT_EQ(w->Slots().LoadState, 10);
    EXPECT_EQ(w->Slots().Ref().TURFileList, (QStringList{B, A, C}));
    EXPECT_EQ(w->StatusPanels()->PanelText(2), QStringLiteral("unberührt")) << "nothing re-sorted";
}

// A comparison slot's window sorts that slot's list; the reference list
// stays; while it is open only its own command is enabled.
TEST_F(SortOrderWindowTest, AComparisonSlotSortsItsOwnList) {
    WriteTours();
    w = Start({A, B});
    ASSERT_EQ(w->Slots().LoadState, 20);
    w->Actions()[TCmd::SortAdd1]->trigger();
    TfrmTURSortOrder* sort = SortWindow();
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->Slot(), 1);
    EXPECT_FALSE(w->SystemState()[TCmd::SortRef].Enabled);
    EXPECT_TRUE(w->SystemState()[TCmd::SortAdd1].Enabled);
    EXPECT_TRUE(w->Actions()[TCmd::SortAdd1]->isVisible()) << "the remembered state counts";
    sort->Button(tsoTURName)->click();
    EXPECT_EQ(w->Slots().Add1().TURFileList, (QStringList{B, C, A}));
    EXPECT_EQ(w->Slots().Ref().TURFileList, (QStringList{B, A, C}));
    EXPECT_EQ(w->Slots().LoadState, 20);
}

// Under its tool button, and how it looks over the main window at 1024 x 700.
TEST_F(SortOrderWindowTest, OpensUnderItsButton) {
    WriteTours();
    w = Start({A});
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(1024, 700);
    QApplication::processEvents();
    QToolButton* button = ToolButtonOf(w->Actions()[TCmd::SortRef]);
    ASSERT_NE(button, nullptr);
    w->Actions()[TCmd::SortRef]->trigger();
    TfrmTURSortOrder* sort = SortWindow();
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->width(), 180);
    EXPECT_EQ(sort->pos(), button->mapToGlobal(QPoint(0, button->height() + 2)));

    QImage scene = w->grab().toImage();
    QPainter p(&scene);
    p.drawImage(w->mapFromGlobal(sort->pos()), sort->grab().toImage());
    p.end();
    scene.save(ScreenshotPath(QStringLiteral("sort-order-1024x700.png")));
    sort->grab().save(ScreenshotPath(QStringLiteral("sort-order-window.png")));
    sort->Button(tsoFileDate)->click();
}
