// The summary page in the main window: the block statistics of the demo
// tour and the line of the recording interval.
#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTreeWidget>

#include "MainWindowFixture.h"
#include "app/shell/InfoPage.h"

namespace {

class SummaryPageWindowTest : public TMainWindowTest {};

}  // namespace

// A block of all rows is the whole tour: its temperature is the summary's,
// though the stops of the tour (an inn and four short ones) are gone from
// its samples.
TEST_F(SummaryPageWindowTest, TheWholeTourAsABlockHasTheTemperatureOfTheSummary)
{
    auto w = Start({QStringLiteral(ROVANTA_SOURCE_DIR "/src/resources/demo/Alpenpass.tur")});
    ASSERT_EQ(w->Slots().LoadState, 10);
    w->Pages()->setCurrentWidget(w->InfoPage());
    QApplication::processEvents();
    QTreeWidget* list = w->InfoPage()->lbxMarker;
    ASSERT_EQ(list->topLevelItemCount(), 8);
    for (int r = 0; r < list->topLevelItemCount(); ++r) list->topLevelItem(r)->setSelected(true);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &release);
    QApplication::processEvents();

    EXPECT_EQ(w->InfoPage()->pnTemp->text().toStdString(), "16,3 °C");
    const QString text = w->InfoPage()->reInfo->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("\nDurschnittliche Temperatur:\t\t16,3 °C\n"))) << text.toStdString();
    Shot(*w, QStringLiteral("block-whole-demo-tour.png"), QSize(1024, 700));
}

// A 20-s ride of 300 records with one step of 40 s (a record lost) or with
// four of them: a single odd step is no news, four are more than 1 % of the
// 299 steps.
TEST_F(SummaryPageWindowTest, ATwentySecondTourNamesItsIntervalOnlyForManyOddSteps)
{
    const struct {
        int LongSteps;
        const char* Line;
        const char* Shot;
    } cases[] = {{1, "", "summary-20s-one-odd-step.png"},
                 {4, "Aufzeichnungsintervall: 20 s (angenommen, 4 Zeitschritte weichen ab)",
                  "summary-20s-four-odd-steps.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.LongSteps);
        turgen::TurFileSpec tourFile;
        int32_t time = 0;
        for (int i = 0; i < 300; ++i) {
            if (i > 0) time += i % 50 == 0 && i / 50 <= c.LongSteps ? 40 : 20;
            tourFile.Records.push_back({time, 10 * i, 400, 130, 80, 18});
        }
        auto w = Start({Write(QStringLiteral("odd-steps-%1.tur").arg(c.LongSteps), tourFile)});
        ASSERT_EQ(w->Slots().LoadState, 10);
        w->Pages()->setCurrentWidget(w->InfoPage());
        Shot(*w, QString::fromUtf8(c.Shot), QSize(1024, 700));
        EXPECT_EQ(w->InfoPage()->lbSampleInterval->isVisible(), *c.Line != 0);
        if (*c.Line) {
            EXPECT_EQ(w->InfoPage()->lbSampleInterval->text().toStdString(), c.Line);
        }
    }
}
