// The tour data windows of the two comparison tours in the real main window:
// opened and closed by the "Info..." toggles, filled with their tour, placed
// at their rider panel, released with their toggle when a comparison tour is
// deleted, filled again when another tour comes into the slot, and the
// pause details over the pause rows.
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>

#include "app/common/ScreenPlacement.h"
#include "app/shell/HintController.h"
#include "app/shell/WhatIfStrip.h"
#include "app/slots/TourSlots.h"
#include "WindowTestFixture.h"
#include "windows/TourDataForm/TourDataForm.h"

namespace {

// Holds the rider still for Count records from record From on; the rest of
// the ride follows later.
void Stop(turgen::TurFileSpec& Tour, size_t From, size_t Count) {
    std::vector<turgen::TurRecord>& r = Tour.Records;
    for (size_t i = r.size() - 1; i >= From + Count; --i) r[i].Distance10m = r[i - Count].Distance10m;
    for (size_t i = From; i < From + Count; ++i) r[i].Distance10m = r[From - 1].Distance10m;
}

class TourDataWindowTest : public TWindowTest {
protected:

    void StartThree() {
        // Comparison tour 1 has a pause of 7 min and a short stop of 1 min.
        turgen::TurFileSpec stops = turgen::MakeSyntheticTour(500, 7);
        stops.TourName = "Vergleich A";
        stops.LastName = "Zweiter";
        stops.Notes = {"Pause am See", "Gegenwind"};
        Stop(stops, 150, 21);
        Stop(stops, 350, 3);
        w = Start({Tour("Referenz", 400, 3, "Erster"), Write(QStringLiteral("Vergleich A.tur"), stops),
                   Tour("Vergleich B", 300, 11, "Dritter")});
        ASSERT_EQ(w->Slots().LoadState, kLoadStateAdd2);
    }
    QToolButton* Info(int Slot) const { return w->WhatIf()->Riders[static_cast<size_t>(Slot)].btnInfo; }
    TfrmTourData* Window(TSlotId Slot) const {
        return qobject_cast<TfrmTourData*>(w->Windows().WindowOf(TfrmTourData::WindowId(Slot)));
    }
    // The main window at 1024 x 700 with the tour data windows painted at
    // their rider panels, kept on a screen of the main window's size.
    QImage Screen(const QString& Name, std::initializer_list<TfrmTourData*> Windows) {
        QImage shot = Shot(*w, Name, QSize(1024, 700));
        QPainter p(&shot);
        for (TfrmTourData* tool : Windows) {
            const QImage image = tool->grab().toImage();
            const QPoint corner = Info(SlotIndex(tool->Slot()))->parentWidget()->mapTo(w.get(), QPoint(0, 0));
            const QPoint at = KeepOnScreen(QRect(corner, image.size()), QRect(QPoint(0, 0), shot.size()));
            p.fillRect(QRect(at - QPoint(1, 1), image.size() + QSize(2, 2)), Qt::darkGray);
            p.drawImage(at, image);
        }
        p.end();
        shot.save(ScreenshotPath(Name));
        return shot;
    }
};

}  // namespace

TEST_F(TourDataWindowTest, EachInfoToggleOpensTheDataOfItsTour) {
    StartThree();
    Info(1)->click();
    Info(2)->click();
    QApplication::processEvents();
    TfrmTourData* one = Window(TSlotId::Add1);
    TfrmTourData* two = Window(TSlotId::Add2);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_TRUE(Info(1)->isChecked());
    EXPECT_TRUE(Info(2)->isChecked());

    for (TfrmTourData* d : {one, two}) {
        const TTourSlot& slot = w->Slots().Slot(d->Slot());
        const TTourDataTexts expected = TourDataTexts(slot.HacBase, slot.TourInfo, slot.BikerInfo);
        EXPECT_EQ(d->windowTitle(), expected.Caption);
        ASSERT_EQ(d->List()->count(), TourDataRowCount);
        for (int i = 0; i < TourDataRowCount; ++i) EXPECT_EQ(d->List()->item(i)->text(), expected.Rows[i]) << i;
        EXPECT_EQ(d->Notes()->toPlainText(), QString(expected.Notes).replace(QStringLiteral("\r\n"), "\n"));
        // At the top-left corner of its rider panel, kept on the screen.
        const QWidget* panel = Info(SlotIndex(d->Slot()))->parentWidget();
        const QPoint corner = panel->mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(d->frameGeometry().topLeft(),
                  KeepOnScreen(QRect(corner, d->frameGeometry().size()), d->screen()->geometry()));
    }
    EXPECT_EQ(one->windowTitle(), QStringLiteral("Vergleich A"));
    EXPECT_TRUE(one->Notes()->toPlainText().startsWith(QStringLiteral("Pause am See\nGegenwind")));
    EXPECT_EQ(two->Notes()->toPlainText(), QStringLiteral("<keine Notizen>"));
    EXPECT_EQ(two->windowTitle(), QStringLiteral("Vergleich B"));
    EXPECT_EQ(one->Colour(), QColor(0xF9, 0xCA, 0x77));
    EXPECT_EQ(two->Colour(), QColor(0xCE, 0xF4, 0xFF));
    // The list is drawn in the tour's colour; the first row (even index) 25
    // darker in each of red, green and blue: #E0B15E.
    const QImage list = one->List()->viewport()->grab().toImage();
    EXPECT_EQ(list.pixelColor(list.width() - 3, 22).rgb(), QColor(0xF9, 0xCA, 0x77).rgb()) << "row 1";
    EXPECT_EQ(list.pixelColor(list.width() - 3, 7).rgb(), QColor(0xE0, 0xB1, 0x5E).rgb()) << "row 0";

    Screen(QStringLiteral("tour-data-windows-1024x700.png"), {one, two});
    one->grab().save(ScreenshotPath(QStringLiteral("tour-data-add1.png")));
    two->grab().save(ScreenshotPath(QStringLiteral("tour-data-add2.png")));

    // At most one per slot: opening again raises the one there is.
    EXPECT_EQ(w->Windows().Open(TfrmTourData::WindowId(TSlotId::Add1)), one);
    EXPECT_EQ(w->findChildren<TfrmTourData*>().size(), 2);
}

TEST_F(TourDataWindowTest, TheToggleAndTheWindowCloseEachOther) {
    StartThree();
    Info(1)->click();
    QPointer<TfrmTourData> one = Window(TSlotId::Add1);
    ASSERT_TRUE(one);
    Info(1)->click();  // up: released
    QApplication::processEvents();
    EXPECT_FALSE(one);
    EXPECT_FALSE(Info(1)->isChecked());

    Info(1)->click();
    one = Window(TSlotId::Add1);
    ASSERT_TRUE(one);
    one->close();  // its close request: released, the toggle goes up
    QApplication::processEvents();
    EXPECT_FALSE(one);
    EXPECT_FALSE(Info(1)->isChecked());
}

TEST_F(TourDataWindowTest, DeletingAComparisonTourReleasesItsToggleAndItsWindow) {
    StartThree();
    Info(1)->click();
    Info(2)->click();
    QPointer<TfrmTourData> one = Window(TSlotId::Add1);
    QPointer<TfrmTourData> two = Window(TSlotId::Add2);
    ASSERT_TRUE(one && two);

    w->Actions()[shell::TCmd::DeleteAdd]->trigger();
    QApplication::processEvents();
    ASSERT_EQ(w->Slots().LoadState, kLoadStateAdd1);
    EXPECT_FALSE(two) << "comparison tour 2 is gone";
    EXPECT_FALSE(Info(2)->isChecked());
    EXPECT_TRUE(one);
    EXPECT_TRUE(Info(1)->isChecked());

    w->Actions()[shell::TCmd::DeleteAdd]->trigger();
    QApplication::processEvents();
    ASSERT_EQ(w->Slots().LoadState, kLoadStateRef);
    EXPECT_FALSE(one);
    EXPECT_FALSE(Info(1)->isChecked());
}

TEST_F(TourDataWindowTest, AnotherTourInTheSlotFillsTheWindowAgain) {
    StartThree();
    Info(2)->click();
    TfrmTourData* two = Window(TSlotId::Add2);
    ASSERT_TRUE(two);
    const QString before = two->List()->item(5)->text();
    // Another tour of another length: another distance row.
    ASSERT_TRUE(w->Slots().DoLoadAdd2TUR(Tour("Nachschub", 900, 21, "Vierter")));
    QApplication::processEvents();
    ASSERT_EQ(Window(TSlotId::Add2), two) << "the same window";
    EXPECT_EQ(two->windowTitle(), QStringLiteral("Nachschub"));
    const TTourSlot& slot = w->Slots().Add2();
    EXPECT_EQ(two->List()->item(5)->text(),
              TourDataTexts(slot.HacBase, slot.TourInfo, slot.BikerInfo).Rows[5]);
    EXPECT_NE(two->List()->item(5)->text(), before);
}

TEST_F(TourDataWindowTest, ThePauseRowsShowThePauseDetails) {
    StartThree();
    Info(1)->click();
    TfrmTourData* one = Window(TSlotId::Add1);
    ASSERT_TRUE(one);
    one->activateWindow();
    QApplication::processEvents();
    auto* hints = one->findChild<shell::THintController*>();
    ASSERT_NE(hints, nullptr) << "the program's hints over the window";
    QListWidget* list = one->List();
    const auto moveToRow = [&](int row) {
        const QRect cell = list->visualItemRect(list->item(row));
        hints->PointerMoved(list->viewport()->mapTo(one, cell.center()));
        hints->ShowPauseOver();
    };

    moveToRow(2);
    ASSERT_TRUE(hints->HintShown());
    EXPECT_FALSE(hints->Shown().Extended);
    EXPECT_EQ(hints->Shown().Text, QStringLiteral("Klicken für weitere Informationen"));

    const TTourInfo& tour = w->Slots().Add1().TourInfo;
    ASSERT_GE(tour.PauseCount, 1);
    ASSERT_GE(tour.StillStands.size(), 1u);
    for (int row : {8, 9}) {
        moveToRow(row);
        ASSERT_TRUE(hints->HintShown()) << row;
        EXPECT_TRUE(hints->Shown().Extended);
        EXPECT_EQ(hints->Shown().HideTimeout, 8000);
        EXPECT_EQ(hints->Shown().Text, PauseDetailsHint(tour, w->Options().MinPauseTimeDiff)) << row;
    }
    QImage screen = one->grab().toImage();
    hints->HintWindow()->grab().save(ScreenshotPath(QStringLiteral("tour-data-pause-hint.png")));

    // New options reach the window: the minutes of a pause.
    w->Windows().Context().ChangeOptions([](TOptions& o) { o.MinPauseTimeDiff = 600; });
    moveToRow(3);
    moveToRow(8);
    EXPECT_TRUE(hints->Shown().Text.contains(QStringLiteral("Standzeit länger als 10 min")));
}
