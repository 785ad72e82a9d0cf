// The main window's statistics of the visible range, the marker list's
// block, "->Sektion" and the rider strip's what-if questions, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <qcustomplot.h>

#include "app/MainForm.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/shell/InfoPage.h"
#include "app/shell/StatisticsRows.h"
#include "app/shell/StatusBar.h"
#include "app/shell/WhatIfStrip.h"
#include "support/RecordingMessageSink.h"
#include "support/Screenshots.h"
#include "turgen/TurWriter.h"

using shell::TCmd;

namespace {

class StatisticsWindowTest : public ::testing::Test {
protected:
    QTemporaryDir Config, Tours;
    TRecordingMessageSink Boxes;
    std::unique_ptr<TfrmMain> W;

    void SetUp() override { qputenv("ROVANTA_CONFIG_DIR", Config.path().toUtf8()); }
    void TearDown() override
    {
        W.reset();
        qunsetenv("ROVANTA_CONFIG_DIR");
    }

    QString Write(const QString& name, const turgen::TurFileSpec& tour)
    {
        const QString path = Tours.filePath(name);
        turgen::WriteTurFile(QFile::encodeName(path).toStdString(), tour);
        return path;
    }
    // A steady ride at 36 km/h, 200 m per data set, 66 min 20 s in all, with
    // markers at 10 km (1000 s) and 25 km (2500 s).
    QString MarkedTour()
    {
        turgen::TurFileSpec tour;
        tour.TourName = "Markierte Runde";
        for (int i = 0; i < 200; ++i)
            tour.Records.push_back({i * 20, i * 20, 400, 140, 85, 18});
        tour.Markers = {{1000, "Br\xfc" "cke;1"}, {2500, "Kirche;2"}};
        return Write(QStringLiteral("Markiert.tur"), tour);
    }
    // A synthetic ride; HeartRate, when given, is every record's heart rate.
    QString Synthetic(const QString& name, int samples, unsigned seed, const std::string& rider, int heartRate = 0)
    {
        turgen::TurFileSpec tour = turgen::MakeSyntheticTour(samples, seed);
        tour.TourName = name.toStdString();
        tour.LastName = rider;
        if (heartRate > 0)
            for (turgen::TurRecord& r : tour.Records)
                r.HeartRate = static_cast<uint8_t>(heartRate);
        return Write(name + QStringLiteral(".tur"), tour);
    }
    void Start(const QStringList& params)
    {
        W = std::make_unique<TfrmMain>(params);
        W->SetMessageBoxes(&Boxes);
        W->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        W->resize(1366, 820);
        W->show();
        W->MyIdle();
        Settle();
    }
    // Replots, the after-draw step and the idle refilter have run.
    static void Settle()
    {
        for (int i = 0; i < 6; ++i)
            QApplication::processEvents();
    }
    void Zoom(double lower, double upper)
    {
        W->Charts()->SetKmRange(lower, upper);
        Settle();
    }
    QString Panel(int slot, shell::TStatPanel p) const { return W->StatisticsRows()->Rows[slot].Panels[p]->text(); }
    QString Hint(int slot, shell::TStatPanel p) const
    {
        return W->StatisticsRows()->Rows[slot].Panels[p]->toolTip();
    }
    QImage Shot(const QString& name)
    {
        // The restored geometry follows the (small) offscreen screen.
        W->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        W->resize(1366, 820);
        Settle();
        W->Charts()->ReplotNow();
        const QImage shot = W->grab().toImage();
        shot.save(ScreenshotPath(name));
        return shot;
    }
};

// "00:45:20 h" in seconds.
int Seconds(const QString& time)
{
    const QStringList parts = time.section(u' ', 0, 0).split(u':');
    return parts.size() == 3 ? parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt() : -1;
}

// The leading number of a panel text ("1.234 kJ", "187 W").
double Number(const QString& text) { return QLocale().toDouble(text.section(u' ', 0, 0)); }

}  // namespace

// The rows follow every zoom: the distance of each tour's data sets within
// the range, the comparison tours' differences in their hints.
TEST_F(StatisticsWindowTest, ThreeToursZoomedFillAllThreeRows)
{
    // Every record of a tour with the same heart rate: 130, 140, 150 bpm.
    const int heartRates[3] = {130, 140, 150};
    Start({Synthetic("A-Runde", 400, 1, "Alber", heartRates[0]), Synthetic("B-Runde", 380, 2, "Berg", heartRates[1]),
           Synthetic("C-Runde", 420, 3, "Corda", heartRates[2])});
    ASSERT_EQ(W->Slots().LoadState, 30);
    Zoom(5, 20);
    std::array<double, 3> km{};
    for (int s = 0; s < 3; ++s) {
        // The data sets between 5 and 20 km, read from the tour itself.
        const THacBase& hac = W->Slots().Slot(kAllSlots[s]).HacBase;
        double first = -1, last = -1;
        for (const THacSet& set : hac) {
            if (set.dDistance >= 5 && first < 0)
                first = set.dDistance;
            if (set.dDistance <= 20)
                last = set.dDistance;
        }
        km[s] = last - first;
        EXPECT_EQ(Panel(s, shell::spDist), QLocale().toString(km[s], 'f', 2) + " km") << s;
        EXPECT_EQ(Panel(s, shell::spAveHR), QStringLiteral("%1 bpm").arg(heartRates[s])) << "the refilter ran for slot " << s;
        // The energy of the range: its average power over its ride time at
        // 23 % (the average power shown to the watt: 0.5 W * t / 230 of slack).
        const int t = Seconds(Panel(s, shell::spRideTime));
        ASSERT_GT(t, 0) << Panel(s, shell::spRideTime).toStdString();
        const double energy = Number(Panel(s, shell::spAvePower)) * t / 0.23 / 1000;
        const QString shown = W->WhatIf()->Riders[s].lbEnergy->text();
        ASSERT_TRUE(shown.endsWith(" kJ")) << shown.toStdString();
        EXPECT_NEAR(Number(shown), energy, 0.5 * t / 230 + 0.5) << s;
    }
    for (int s : {1, 2}) {
        const double delta = km[s] - km[0];
        const QString sign = delta > 0 ? "+" : delta < 0 ? "-" : "";
        EXPECT_EQ(Hint(s, shell::spDist), "Distanz (" + sign + QLocale().toString(std::abs(delta), 'f', 2) + " km)");
        EXPECT_TRUE(Hint(s, shell::spMaxHR).contains("\nbei Kilometer: ")) << Hint(s, shell::spMaxHR).toStdString();
    }
    // The share of the reference's data sets in view, counted in the tour.
    const THacBase& ref = W->Slots().Ref().HacBase;
    const auto inView = std::count_if(ref.begin(), ref.end(),
                                      [](const THacSet& set) { return set.dDistance >= 5 && set.dDistance <= 20; });
    EXPECT_EQ(W->Actions().stZoom->text(),
              QLocale().toString(100.0 * static_cast<double>(inView) / static_cast<double>(ref.size()), 'f', 0) + " %");
    EXPECT_EQ(W->Actions().stZoom->toolTip(), QString::fromUtf8("sichtbarer Anteil der Fahrzeit"));
    EXPECT_TRUE(Hint(0, shell::spMaxPower).startsWith("Maximale Leistung bei Kilometer: "));
    // Comparison rider 1 weighs 10 kg more: its powers, its power curve and
    // its row follow; the reference stays as it was.
    TTourSlot& add1 = W->Slots().Add1();
    const double refPower = Pges(W->Slots().Ref().HacBase[50]);
    const QString rowPower = Panel(1, shell::spAvePower);
    const int total = add1.BikerInfo.BikerWeight + add1.BikerInfo.MaterialWeight;
    W->WhatIf()->Riders[1].sedWeight->setValue(total + 10);
    Settle();
    EXPECT_EQ(add1.BikerInfo.BikerWeight + add1.BikerInfo.MaterialWeight, total + 10);
    const TChartSeries& power1 = W->Charts()->Series().Series(ctPower, SlotAdd1);
    EXPECT_EQ(power1.Points[60].Y, std::max(0.0, Pges(add1.HacBase[60])));
    EXPECT_NE(Panel(1, shell::spAvePower), rowPower);
    EXPECT_EQ(Pges(W->Slots().Ref().HacBase[50]), refPower);

    // A toggle of the rider strip stays down (lowered) once clicked: "Marke"
    // of comparison tour 1 shows its markers.
    W->WhatIf()->Riders[1].btnMarker->click();
    EXPECT_TRUE(W->Charts()->Series().Series(ctMain, sr::MarkerAdd1).Active);
    Shot(QStringLiteral("statistik-drei-touren-gezoomt.png"));
}

TEST_F(StatisticsWindowTest, ARangeWithoutDataSetsShowsPlaceholdersAndTellsWhy)
{
    Start({MarkedTour()});
    W->WhatIf()->sedWeightChange->setValue(3);
    Settle();
    EXPECT_EQ(W->WhatIf()->lbHdWeightChange->text(), " erfordert");
    Zoom(10.05, 10.15);  // between two data sets
    EXPECT_EQ(Panel(0, shell::spDist), "---,-- km");
    EXPECT_EQ(Panel(0, shell::spAveHR), "--- bpm");
    EXPECT_EQ(Panel(0, shell::spMaxSlope), "--,- %");
    EXPECT_EQ(Hint(0, shell::spUphill), "Gesamthöhenmeter");
    EXPECT_EQ(W->StatusPanels()->PanelText(1), "keinen Darstellungsbereich gefunden");
    EXPECT_EQ(W->WhatIf()->lbWeightChange->text(), "--,- W");
    EXPECT_EQ(W->WhatIf()->lbMoreWatts->text(), " --:--:-- h");
}

// Markers at 10 and 25 km of a 39.8 km tour: section after section, each
// with its distance, time and speed over the range's statistics.
TEST_F(StatisticsWindowTest, SectionAfterSectionWithF6)
{
    Start({MarkedTour()});
    ASSERT_EQ(W->Slots().LoadState, 10);
    const struct {
        double Lower, Upper;
        const char *Dist, *Time;
    } steps[] = {
        {0, 10, "10,00 km", "00:16:40 h"},
        {10, 25, "15,00 km", "00:25:00 h"},
        {25, 39.8, "14,80 km", "00:24:40 h"},  // 3980 s of riding - 2500 s
        {0, 10, "10,00 km", "00:16:40 h"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Dist);
        W->Actions()[TCmd::FindNextSection]->trigger();
        Settle();
        const TValueRange km = W->Charts()->KmRange();
        EXPECT_NEAR(km.Lower, s.Lower, 1e-9);
        EXPECT_NEAR(km.Upper, s.Upper, 1e-9);
        EXPECT_EQ(Panel(0, shell::spDist), s.Dist);
        EXPECT_EQ(Panel(0, shell::spRideTime), s.Time);
        EXPECT_EQ(Panel(0, shell::spAveSpeed), "36,0 km/h");
    }
    EXPECT_TRUE(Boxes.Boxes.empty());
    // The next redraw shows the range's statistics again.
    Zoom(0, 39.8);
    EXPECT_EQ(Panel(0, shell::spDist), "39,80 km");
}

TEST_F(StatisticsWindowTest, ABlockOfMarkerRowsAndTheChartFollowEachOther)
{
    Start({MarkedTour()});
    QTreeWidget* list = W->findChild<QTreeWidget*>("lbxMarker");
    QTextEdit* info = W->findChild<QTextEdit*>("reInfo");
    ASSERT_TRUE(list && info);
    // The rows start, Brücke, Kirche, finish, from the same markers as the
    // marker series.
    ASSERT_EQ(list->topLevelItemCount(), 4);
    W->Pages()->setCurrentIndex(0);
    Settle();
    const auto click = [&](std::initializer_list<int> rows) {
        list->clearSelection();
        for (int r : rows)
            list->topLevelItem(r)->setSelected(true);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &release);
        Settle();
    };
    click({0, 2});
    EXPECT_TRUE(info->toPlainText().isEmpty()) << "rows 0 and 2 are no block";
    click({1, 2});
    const QString text = info->toPlainText();
    EXPECT_TRUE(text.startsWith("Gesamtkilometer:\t15,00 km\nGesamthöhenmeter:\t0 hm\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Nettofahrzeit des Teilstücks:\t\t00:25:00 h")) << text.toStdString();
    EXPECT_TRUE(text.contains("Durchschnittsgeschwindigkeit:\t36,0 km/h"));
    EXPECT_TRUE(text.contains("Durschnittlicher Puls:\t\t140 bpm"));
    // Labels with one or two tabs: every value starts in the same column,
    // right of the widest label.
    QList<qreal> valueStarts;
    qreal widestLabelEnd = 0;
    for (QTextBlock block = info->document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0) continue;
        const qsizetype value = line.lastIndexOf(u'\t') + 1;
        const QTextLine laidOut = block.layout()->lineAt(0);
        widestLabelEnd = std::max(widestLabelEnd, laidOut.cursorToX(tab));
        valueStarts.append(laidOut.cursorToX(value));
    }
    ASSERT_EQ(valueStarts.size(), 10);
    for (qreal x : valueStarts) EXPECT_EQ(x, valueStarts.front());
    EXPECT_GT(valueStarts.front(), widestLabelEnd);
    Shot(QStringLiteral("statistik-block.png"));

    // To the chart page: the charts show the block.
    W->Pages()->setCurrentIndex(1);
    Settle();
    EXPECT_EQ(W->Charts()->KmRange(), (TValueRange{10, 25}));
    EXPECT_EQ(Panel(0, shell::spDist), "15,00 km");
    // A view the markers frame comes back as the block.
    Zoom(9.8, 25.2);
    W->Pages()->setCurrentIndex(0);
    Settle();
    EXPECT_TRUE(!list->topLevelItem(0)->isSelected() && list->topLevelItem(1)->isSelected() &&
                list->topLevelItem(2)->isSelected() && !list->topLevelItem(3)->isSelected());
    W->Pages()->setCurrentIndex(1);
    Settle();
    Zoom(5, 30);
    W->Pages()->setCurrentIndex(0);
    Settle();
    EXPECT_TRUE(list->selectedItems().isEmpty()) << "5 .. 30 km is no block";
}

// The whole ride takes 66 min; 0 .. 8 km only 13 min 20 s.
TEST_F(StatisticsWindowTest, TheRideTimeChangeIsClippedAndComesBack)
{
    Start({MarkedTour()});
    shell::TWhatIfStrip* strip = W->WhatIf();
    strip->sedTimeChange->setValue(50);
    Settle();
    EXPECT_EQ(strip->lbHdTimeChange->text(), " spart");
    // Every data set rides at 10 m/s on the flat with 85 kg: 244.0125 W of air
    // and 42.52635 W of rolling, 286.53885 W. The work of 3980 s spread over
    // 50 min more, 6980 s, saves 286.53885 * 3000 / 6980 = 123.15 W.
    EXPECT_EQ(strip->lbTimeChange->text(), "123,2 W");
    Zoom(0, 8);
    EXPECT_EQ(strip->sedTimeChange->value(), 13);
    EXPECT_EQ(strip->sedTimeChange->maximum(), 13);
    EXPECT_EQ(W->StatusPanels()->PanelText(1), "Angabe für \"WhatIf\"-Zeit wird angepasst!");
    W->Actions()[TCmd::Unzoom]->trigger();
    Settle();
    EXPECT_EQ(strip->sedTimeChange->value(), 50);
    EXPECT_EQ(strip->sedTimeChange->minimum(), -59);
    EXPECT_EQ(W->StatusPanels()->PanelText(1), "originale Angabe für \"WhatIf\"-Zeit wieder eingetragen!");
}

TEST_F(StatisticsWindowTest, ResetWeightsAndFocusOfTheRiderStrip)
{
    Start({MarkedTour()});
    shell::TWhatIfStrip* strip = W->WhatIf();
    strip->sedWeightChange->setValue(-5);
    strip->sedMoreWatts->setValue(20);
    Settle();
    // At 10 m/s one kilogram rolls with 10 * 0.0051 * 9.81 W.
    EXPECT_EQ(strip->lbHdWeightChange->text(), " spart");
    EXPECT_EQ(strip->lbWeightChange->text(), "2,5 W");
    EXPECT_EQ(strip->lbHdMoreWatts->text(), " spart");
    ASSERT_TRUE(W->Actions()[TCmd::ZeroWhatIf]->isEnabled());
    Shot(QStringLiteral("statistik-was-waere-wenn.png"));

    W->Actions()[TCmd::ZeroWhatIf]->trigger();
    Settle();
    for (QSpinBox* e : {strip->sedWeightChange, strip->sedTimeChange, strip->sedMoreWatts})
        EXPECT_EQ(e->value(), 0);
    EXPECT_EQ(strip->lbWeightChange->text(), "--,- W");
    EXPECT_EQ(strip->lbTimeChange->text(), "--,- W");
    EXPECT_EQ(strip->lbMoreWatts->text(), "--:--:-- h");
    EXPECT_TRUE(strip->lbHdWeightChange->text().isEmpty());
    EXPECT_FALSE(W->Actions()[TCmd::ZeroWhatIf]->isEnabled());

    // 90 kg in all: the rider weighs 80 kg, the power grows by the rolling
    // resistance of 5 kg at 10 m/s.
    const double before = Pges(W->Slots().Ref().HacBase[100]);
    strip->Riders[0].sedWeight->setValue(90);
    Settle();
    EXPECT_EQ(W->Slots().Ref().BikerInfo.BikerWeight, 80);
    EXPECT_NEAR(Pges(W->Slots().Ref().HacBase[100]) - before, 5 * 10 * 0.0051 * 9.81, 1e-9);
    EXPECT_EQ(W->Charts()->Series().Series(ctPower, SlotRef).Points[100].Y, Pges(W->Slots().Ref().HacBase[100]));

    // The two questions changed with their arrows only give the focus away.
    W->activateWindow();
    QApplication::setActiveWindow(W.get());
    strip->sedMoreWatts->setFocus(Qt::MouseFocusReason);
    Settle();
    EXPECT_FALSE(strip->sedMoreWatts->hasFocus());
    EXPECT_TRUE(W->Pages()->hasFocus());
}
