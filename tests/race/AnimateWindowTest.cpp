// The race-mode window in the real main window, its race timed by a clock
// whose time jumps: opened by "Animation...", its layout for one and three
// riders, the commands and the main window's command states while the race
// runs or is paused, a race to its end, the ranking and the riders on the
// profile chart, the time-lapse field, rewind, the display switches and
// their settings, the values marked in the open distribution windows, a
// start that fails, and closing the window or the program in mid-race.
#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <qcustomplot.h>

#include "app/charts/widgets/MainCharts.h"
#include "app/settings/IniFile.h"
#include "app/slots/TourSlots.h"
#include "main/MainWindowFixture.h"
#include "race/HACThreads.h"
#include "race/RaceFakes.h"
#include "race/widgets/AnimateForm.h"
#include "race/widgets/ChartRiders.h"
#include "race/widgets/RankingArea.h"
#include "race/widgets/TimeFactorEdit.h"
#include "turgen/SteadyRide.h"
#include "windows/DistributionForm/DistributionForms.h"
#include "windows/HeartRateZoneForm/HRRangesForm.h"
#include "windows/LeistungsGewichtForm/WKgForm.h"

using shell::TCmd;

namespace {

class AnimateWindowTest : public TMainWindowTest {
protected:
    std::unique_ptr<TfrmMain> w;

    // An hour's ride at Kmh recorded every Interval s.
    QString Ride(const QString& Name, int Interval, double Kmh, const std::string& Rider, int StopSecs = 0) {
        turgen::TurFileSpec f = turgen::MakeSteadyRide(Interval, Kmh, 1, StopSecs);
        f.TourName = Name.toStdString();
        f.LastName = Rider;
        f.FirstName = "Tom";
        return Write(Name + ".tur", f);
    }
    // Ref 25 km/h, Add1 faster, Add2 slower, all at 20 s.
    void StartThree() {
        w = Start({Ride("Ref", 20, 25, "Berger"), Ride("Add1", 20, 30, "Huber"), Ride("Add2", 20, 20, "Maier")});
        ASSERT_EQ(w->Slots().LoadState, 30);
        Settle();
    }
    void Settle() {
        w->Charts()->ReplotNow();
        QApplication::processEvents();
    }
    TfrmAnimate* OpenRace() {
        w->Actions()[TCmd::Animation]->trigger();
        QApplication::processEvents();
        return qobject_cast<TfrmAnimate*>(w->Windows().WindowOf(shell::CommandWindowId(TCmd::Animation)));
    }
    // Runs the event loop until Done holds; false after ten seconds.
    static bool Until(const std::function<bool()>& Done) {
        QTimer watchdog;
        watchdog.start(50);
        QElapsedTimer limit;
        limit.start();
        while (!Done()) {
            if (limit.elapsed() > 10000) return false;
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }
    bool Enabled(TCmd Cmd) const { return w->Actions()[Cmd]->isEnabled(); }
    // Three riders at factor 10 000 on a fake clock that runs on by itself,
    // Steps steps into the race; null when it did not get there.
    TfrmAnimate* RaceUnderWay(int Steps) {
        StartThree();
        TfrmAnimate* race = OpenRace();
        if (!race) return nullptr;
        race->SetClock(std::make_shared<TFakeRaceClock>());
        race->TimeFactorEdit()->SetText(QStringLiteral("10000"));
        race->actStart->trigger();
        return Until([race, Steps] { return race->StepsTaken() >= Steps; }) ? race : nullptr;
    }
};

// One interval of 20 s at factor 100 in the fake clock's microseconds.
constexpr int64_t kStep100 = 200'000;

}  // namespace

TEST_F(AnimateWindowTest, OpensOnceFromItsCommandWithAnAreaPerRider) {
    StartThree();
    TfrmAnimate* race = OpenRace();
    ASSERT_TRUE(race);
    EXPECT_TRUE(w->Actions()[TCmd::Animation]->isChecked());
    EXPECT_EQ(race->windowTitle().toStdString(), "Race-Mode");
    EXPECT_TRUE(race->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(race->minimumWidth(), 868);
    EXPECT_EQ(race->maximumHeight(), 250);
    EXPECT_EQ(race->RankingArea()->height(), 80);
    EXPECT_EQ(race->DataArea()->height(), 90);
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(race->Display(slot)->isVisible()) << slot;
    EXPECT_EQ(race->Display(1)->NameLabel()->text().toStdString(), "Huber T.");
    // Defaults of "ANIMATION": factor 100, the data area shown.
    EXPECT_EQ(race->TimeFactorEdit()->Text().toStdString(), "100");
    EXPECT_FALSE(race->actVisible->isChecked());
    EXPECT_EQ(race->RaceTimeLabel()->text().toStdString(), "00 : 00 : 00 h");
    EXPECT_EQ(race->RaceTimeLabel()->toolTip().toStdString(), "Zeit ab Animationsstart");
    EXPECT_EQ(race->TimeFactorEdit()->toolTip().toStdString(),
              "Tour wird um eingetragenen (positiven) Faktor SCHNELLER animiert");
    EXPECT_EQ(race->Display(0)->Value(arHeartRate).toStdString(), "--- bpm");
    // Opened once: asked again, the same window.
    EXPECT_EQ(w->Windows().Open(shell::CommandWindowId(TCmd::Animation)), race);
    EXPECT_EQ(w->findChildren<TfrmAnimate*>().size(), 1);
    // The open window disables loading, saving, printing and navigation.
    for (TCmd c : {TCmd::LoadRef, TCmd::SaveScript, TCmd::Print, TCmd::Reload}) EXPECT_FALSE(Enabled(c));
    EXPECT_TRUE(Enabled(TCmd::ShowHR));
    EXPECT_TRUE(Enabled(TCmd::Animation)) << "its command closes it again";
}

TEST_F(AnimateWindowTest, WithOnlyRefTheRankingAreaHasNoHeightAndOneFrameShows) {
    WriteIni("[ANIMATION]\nTimeFactor=250\nactVisible=1\n");
    w = Start({Ride("Ref", 20, 25, "Berger")});
    Settle();
    TfrmAnimate* race = OpenRace();
    ASSERT_TRUE(race);
    EXPECT_EQ(race->RankingArea()->height(), 0);
    EXPECT_TRUE(race->Display(0)->isVisible());
    EXPECT_FALSE(race->Display(1)->isVisible());
    EXPECT_FALSE(race->Display(2)->isVisible());
    EXPECT_EQ(race->TimeFactorEdit()->Text().toStdString(), "250");
    // "Ausblenden" from the settings: the data area 1 px high.
    EXPECT_TRUE(race->actVisible->isChecked());
    EXPECT_EQ(race->DataArea()->height(), 1);
    race->actVisible->trigger();
    QApplication::processEvents();
    EXPECT_EQ(race->DataArea()->height(), 90);
}

TEST_F(AnimateWindowTest, CommandsFollowStartPauseContinueAndStop) {
    StartThree();
    TfrmAnimate* race = OpenRace();
    ASSERT_TRUE(race);
    auto clock = std::make_shared<TFakeRaceClock>(/*AutoAdvance=*/false);
    race->SetClock(clock);
    const auto enabled = [race] {
        return std::array<bool, 5>{race->actStart->isEnabled(), race->actPause->isEnabled(),
                                   race->actStartPause->isEnabled(), race->actStop->isEnabled(),
                                   race->actRewind->isEnabled()};
    };
    using TE = std::array<bool, 5>;  // Start, Pause, StartPause, Stop, Rewind
    EXPECT_EQ(enabled(), (TE{true, false, false, false, false}));

    race->actStart->trigger();
    ASSERT_TRUE(Until([race] { return race->StepsTaken() >= 1; })) << "the start positions";
    EXPECT_TRUE(race->StartOn());
    EXPECT_TRUE(race->actStart->isChecked());
    EXPECT_EQ(enabled(), (TE{false, true, false, true, true}));
    // Running (R): the analysis commands and "Animation..." itself wait.
    EXPECT_FALSE(Enabled(TCmd::Animation));
    EXPECT_FALSE(Enabled(TCmd::Cadence));
    EXPECT_FALSE(Enabled(TCmd::MoveMode));
    EXPECT_TRUE(Enabled(TCmd::ShowHR));
    // Greyed frames and a blinking "REPLAY" while it runs.
    EXPECT_TRUE(race->Display(0)->Greyed());

    race->actPause->trigger();
    EXPECT_EQ(enabled(), (TE{false, false, true, true, true}));
    EXPECT_TRUE(race->Thread()->Paused());
    // Paused (P): the view toggles and zooming wait too.
    EXPECT_FALSE(Enabled(TCmd::ShowHR));
    EXPECT_FALSE(Enabled(TCmd::Unzoom));
    EXPECT_FALSE(w->SystemState().ZoomAllowed);
    EXPECT_FALSE(race->Display(0)->Greyed());

    race->actStartPause->trigger();
    EXPECT_EQ(enabled(), (TE{false, true, false, true, true}));
    EXPECT_FALSE(race->Thread()->Paused());
    EXPECT_TRUE(Enabled(TCmd::ShowHR));

    race->actStop->trigger();
    EXPECT_EQ(enabled(), (TE{true, false, false, false, false}));
    EXPECT_FALSE(race->Thread());
    EXPECT_FALSE(race->RiderImage(0));
    EXPECT_TRUE(Enabled(TCmd::Animation));
    EXPECT_TRUE(Enabled(TCmd::Cadence));
    EXPECT_FALSE(race->Display(0)->Greyed());
}

// A race of the whole tours at factor 10000; the window stops by itself
// after the last step.
TEST_F(AnimateWindowTest, ARaceRunsToItsEndAndStopsByItself) {
    w = Start({Ride("Ref", 20, 25, "Berger"), Ride("Add1", 20, 30, "Huber")});
    Settle();
    TfrmAnimate* race = OpenRace();
    ASSERT_TRUE(race);
    race->SetClock(std::make_shared<TFakeRaceClock>());
    race->TimeFactorEdit()->SetText(QStringLiteral("10000"));
    race->actStart->trigger();
    ASSERT_TRUE(race->Thread());
    const int stepCount = race->Thread()->StepCount();
    // Add1 rides 30 km in the hour: both tours are in view, 180 steps each.
    EXPECT_EQ(stepCount, 180);
    ASSERT_TRUE(Until([race] { return !race->StartOn(); }));
    // The start positions and steps 0 .. StepCount.
    EXPECT_EQ(race->StepsTaken(), stepCount + 2);
    EXPECT_EQ(race->LastStep().Step, stepCount);
    EXPECT_FALSE(race->Thread());
    EXPECT_FALSE(race->RiderImage(0));
    EXPECT_TRUE(race->actStart->isEnabled());
    // Ref rode until its last but one sample: 179 steps of 20 s.
    EXPECT_EQ(race->RaceTimeLabel()->text().toStdString(), "00 : 59 : 40 h");
    EXPECT_TRUE(Enabled(TCmd::Animation));
}

TEST_F(AnimateWindowTest, TheRankingAndTheRidersOnTheProfileFollowTheSteps) {
    StartThree();
    TfrmAnimate* race = OpenRace();
    ASSERT_TRUE(race);
    auto clock = std::make_shared<TFakeRaceClock>(/*AutoAdvance=*/false);
    race->SetClock(clock);
    race->actStart->trigger();
    ASSERT_TRUE(Until([race] { return race->StepsTaken() >= 1; }));
    race->FlushDisplay();
    // At the start everybody is level: one panel with all three.
    EXPECT_EQ(race->RankingArea()->Layout().Count, 1);
    EXPECT_EQ(race->RankingArea()->RidersOf(0), (std::vector<int>{0, 1, 2}));
    // 30 steps of 20 s: Ref (25 km/h) at about 4.2 km, Add1 (30 km/h) at
    // 5 km, where Ref is 36 samples on: 6 samples (120 s) ahead; Add2
    // (20 km/h) at 3.3 km, Ref's sample 24: 120 s behind.
    for (int s = 0; s < 30; ++s) {
        clock->Advance(kStep100);
        ASSERT_TRUE(Until([race, s] { return race->LastStep().Step == s; })) << s;
    }
    race->FlushDisplay();
    const TRanking& r = race->RankingArea()->Ranking();
    EXPECT_EQ(r.Rank, (std::array<int, 3>{1, 0, 2}));
    EXPECT_NEAR(r.Lead[1], 120, 20);
    EXPECT_NEAR(r.Lead[2], -120, 20);
    const TRankLayout& l = race->RankingArea()->Layout();
    ASSERT_EQ(l.Count, 3);
    // The leader's panel at the right edge, the others to its left.
    EXPECT_EQ(l.Panels[0].right(), race->RankingArea()->width() - 1);
    EXPECT_LT(l.Panels[1].right(), l.Panels[0].left());
    // 29 steps of 20 s for Ref: the race time.
    EXPECT_EQ(race->RaceTimeLabel()->text().toStdString(), "00 : 09 : 40 h");
    EXPECT_EQ(race->Display(0)->Value(arPos), RiderTexts(0, race->LastStep().Riders[0], w->Slots().Ref().HacBase).Pos);
    EXPECT_EQ(race->Display(1)->Value(arPos).left(2).toStdString(), "+ ");
    EXPECT_EQ(race->Display(2)->Value(arPos).left(2).toStdString(), "- ");
    EXPECT_EQ(race->Display(0)->Value(arHeartRate).toStdString(), "130 bpm");
    EXPECT_EQ(race->Display(0)->Value(arCadence).toStdString(), "85 rpm");

    // Each picture stands on its tour's profile curve, centred on the
    // rider's km.
    QCustomPlot* chart = w->Charts()->Chart(ctMain);
    for (int slot = 0; slot < 3; ++slot) {
        TChartRiderImage* image = race->RiderImage(slot);
        ASSERT_TRUE(image) << slot;
        EXPECT_EQ(image->parentWidget(), chart);
        EXPECT_TRUE(image->isVisible()) << slot;
        const TRiderStep& rider = race->LastStep().Riders[static_cast<size_t>(slot)];
        const QPoint foot(image->x() + image->width() / 2, image->y() + image->height() - 1);
        EXPECT_NEAR(foot.x(), chart->xAxis->coordToPixel(rider.ChartKm), 1) << slot;
        EXPECT_NEAR(foot.y(), chart->yAxis->coordToPixel(rider.ChartAltitude), 1) << slot;
        // That km is where the tour's curve is on the chart.
        const TChartSeries& curve = w->Charts()->Series().Series(ctMain, sr::ProfileOf(slot));
        const auto at = std::find_if(curve.Points.begin(), curve.Points.end(),
                                     [&](const TSeriesPoint& p) { return std::fabs(p.X - rider.ChartKm) < 1e-9; });
        ASSERT_NE(at, curve.Points.end()) << slot;
        EXPECT_DOUBLE_EQ(at->Y, rider.ChartAltitude) << slot;
    }
    // Zoomed away from the riders, the pictures hide at the next step.
    w->Charts()->SetKmRange(20, 30);
    Settle();
    clock->Advance(kStep100);
    ASSERT_TRUE(Until([race] { return race->LastStep().Step == 30; }));
    race->FlushDisplay();
    EXPECT_FALSE(race->RiderImage(0)->isVisible());
    race->close();
}

TEST_F(AnimateWindowTest, AFactorThatIsNoPositiveNumberIsMarkedAndCountsAsOne) {
    StartThree();
    TfrmAnimate* race = OpenRace();
    ASSERT_TRUE(race);
    race->SetClock(std::make_shared<TFakeRaceClock>(false));
    race->actStart->trigger();
    ASSERT_TRUE(race->Thread());
    TTimeFactorEdit* edit = race->TimeFactorEdit();
    const struct {
        const char* Text;
        bool Marked;
        int Factor;
    } cases[] = {{"0", true, 1}, {"250", false, 250}, {"abc", true, 1}, {"-5", true, 1}, {"20000", false, 10000}};
    for (const auto& c : cases) {
        edit->SetText(QString::fromLatin1(c.Text));
        EXPECT_EQ(edit->Marked(), c.Marked) << c.Text;
        EXPECT_EQ(edit->palette().color(QPalette::Base) == QColor(Qt::yellow), c.Marked) << c.Text;
        // The running race takes the factor at once.
        EXPECT_EQ(race->Thread()->TimeFactor(), c.Factor) << c.Text;
    }
    // The arrows step by 100 within 1 .. 10000.
    edit->SetText(QStringLiteral("1"));
    edit->stepUp();
    EXPECT_EQ(edit->Text().toStdString(), "101");
    edit->SetText(QStringLiteral("9950"));
    edit->stepUp();
    EXPECT_EQ(edit->Text().toStdString(), "10000");
    race->actStop->trigger();
}

TEST_F(AnimateWindowTest, RewindStartsANewRaceFromTheFirstSample) {
    StartThree();
    TfrmAnimate* race = OpenRace();
    ASSERT_TRUE(race);
    auto clock = std::make_shared<TFakeRaceClock>(false);
    race->SetClock(clock);
    race->actStart->trigger();
    ASSERT_TRUE(Until([race] { return race->StepsTaken() >= 1; })) << "the start positions";
    for (int s = 0; s < 5; ++s) {
        clock->Advance(kStep100);
        ASSERT_TRUE(Until([race, s] { return race->LastStep().Step == s; }));
    }
    EXPECT_EQ(race->StepsTaken(), 6);
    ASSERT_TRUE(race->actRewind->isEnabled());
    race->actRewind->trigger();
    ASSERT_TRUE(race->Thread());
    // A new race: its first delivery is the start positions.
    ASSERT_TRUE(Until([race] { return race->StepsTaken() >= 1; }));
    EXPECT_EQ(race->StepsTaken(), 1);
    EXPECT_EQ(race->LastStep().Step, -1);
    race->FlushDisplay();
    EXPECT_EQ(race->RaceTimeLabel()->text().toStdString(), "00 : 00 : 00 h");
    EXPECT_DOUBLE_EQ(race->LastStep().Riders[0].Distance, w->Slots().Ref().HacBase[0].dDistance);
    EXPECT_TRUE(race->StartOn());
    race->actStop->trigger();
}

TEST_F(AnimateWindowTest, DisplaySwitchesHideRowsAndAreKeptWithTheOptions) {
    StartThree();
    TfrmAnimate* race = OpenRace();
    ASSERT_TRUE(race);
    const QStringList menu = [race] {
        QStringList texts;
        for (QAction* a : race->ContextActions()) texts << a->text();
        return texts;
    }();
    EXPECT_EQ(menu.join(QLatin1Char('|')).toStdString(), "Ort|Höhe|Geschwindigkeit|Puls|Leistung|Alle ein|Alle aus|Ausblenden");
    // All six on (the options' defaults): "Alle ein" has nothing to do.
    EXPECT_FALSE(race->actShowAll->isEnabled());
    EXPECT_TRUE(race->actHideAll->isEnabled());
    race->actDisp[arHeartRate]->trigger();
    EXPECT_FALSE(race->Display(2)->RowShown(arHeartRate));
    EXPECT_TRUE(race->Display(2)->RowShown(arPower));
    EXPECT_TRUE(race->actShowAll->isEnabled());
    race->actHideAll->trigger();
    for (int row = 0; row < arCount; ++row) EXPECT_FALSE(race->Display(0)->RowShown(TAnimRow(row)));
    EXPECT_FALSE(race->actHideAll->isEnabled());
    race->actDisp[arCadence]->trigger();
    race->actDisp[arPos]->trigger();
    race->TimeFactorEdit()->SetText(QStringLiteral("400"));
    race->actVisible->trigger();

    // Closed: the main window keeps the switches, the file the window's keys.
    race->close();
    QApplication::processEvents();
    EXPECT_FALSE(w->Actions()[TCmd::Animation]->isChecked());
    EXPECT_TRUE(w->Options().actDispCadence);
    EXPECT_TRUE(w->Options().actDispPos);
    EXPECT_FALSE(w->Options().actDispHRate);
    EXPECT_FALSE(w->Options().actDispSpeed);
    const TIniFile ini(ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath);
    EXPECT_EQ(ini.ReadInteger("ANIMATION", "TimeFactor", 0), 400);
    EXPECT_TRUE(ini.ReadBool("ANIMATION", "actVisible", false));
    EXPECT_FALSE(ini.ReadBool("ANIMATION", "actDispHeight", true));
    EXPECT_TRUE(ini.ReadBool("ANIMATION", "actDispCadence", false));
    // The default time base is the pure ride time.
    EXPECT_EQ(ini.ReadInteger("ANIMATION", "UsePureRideTime", 9), 0);

    // Opened again: the switches and the factor as they were left.
    race = OpenRace();
    ASSERT_TRUE(race);
    EXPECT_EQ(race->TimeFactorEdit()->Text().toStdString(), "400");
    EXPECT_TRUE(race->actDisp[arCadence]->isChecked());
    EXPECT_FALSE(race->actDisp[arSpeed]->isChecked());
    EXPECT_EQ(race->DataArea()->height(), 1);
}

TEST_F(AnimateWindowTest, TheTimeBaseOfTheOptionsDecidesTheRideTime) {
    WriteIni("[ANIMATION]\nUsePureRideTime=1\n");
    w = Start({Ride("Ref", 20, 25, "Berger", 120)});
    Settle();
    TfrmAnimate* race = OpenRace();
    ASSERT_TRUE(race);
    EXPECT_FALSE(race->UsePureRideTime());
    TOptions o = w->Options();
    o.UsePureRideTime = 0;
    race->ApplyOptions(o);
    EXPECT_TRUE(race->UsePureRideTime());
    // While a race runs a new time base waits for the next start.
    race->SetClock(std::make_shared<TFakeRaceClock>(false));
    race->actStart->trigger();
    o.UsePureRideTime = 1;
    race->ApplyOptions(o);
    EXPECT_TRUE(race->UsePureRideTime());
    race->actStop->trigger();
    race->ApplyOptions(o);
    EXPECT_FALSE(race->UsePureRideTime());
}

// Cadence 85 rpm and 130 bpm (zone KB of a rider with 185 and 55 bpm),
// speed 25 km/h (24,9 or 25,2 in 10-m steps).
TEST_F(AnimateWindowTest, TheOpenAnalysisWindowsMarkEachRidersValue) {
    StartThree();
    for (TCmd c : {TCmd::Cadence, TCmd::Speed, TCmd::HRRanges, TCmd::WKg}) w->Actions()[c]->trigger();
    QApplication::processEvents();
    auto* cadence = w->findChildren<TfrmCadence*>().front();
    auto* speed = w->findChildren<TfrmSpeed*>().front();
    auto* zones = w->findChildren<TfrmHRRanges*>().front();
    auto* wkg = w->findChildren<TfrmWKg*>().front();
    TfrmAnimate* race = OpenRace();
    ASSERT_TRUE(race);
    auto clock = std::make_shared<TFakeRaceClock>(false);
    race->SetClock(clock);
    race->actStart->trigger();
    EXPECT_TRUE(wkg->Evaluation().RaceMode()) << "the gauges give way to the race bars";
    for (int s = 0; s < 3; ++s) {
        clock->Advance(kStep100);
        ASSERT_TRUE(Until([race, s] { return race->LastStep().Step == s; }));
    }
    race->FlushDisplay();
    for (int slot = 0; slot < 3; ++slot) {
        const int index = race->LastStep().Riders[static_cast<size_t>(slot)].SampleIndex;
        const THacSet& sample = w->Slots().Slot(static_cast<TSlotId>(slot)).HacBase[static_cast<size_t>(index)];
        EXPECT_EQ(cadence->Model().Highlights().Last(slot), 85) << slot;
        EXPECT_EQ(speed->Model().Highlights().Last(slot), std::round(sample.dSpeed * 10) / 10) << slot;
        EXPECT_EQ(zones->Evaluation().Slot(slot).LastHighlighted, 130) << slot;
        EXPECT_DOUBLE_EQ(wkg->Evaluation().Slot(slot).LastKm, sample.dDistance) << slot;
    }
    EXPECT_TRUE(cadence->Model().Highlights().Active());
    // The race stops: the marks go, the gauges come back.
    race->actStop->trigger();
    EXPECT_FALSE(cadence->Model().Highlights().Active());
    EXPECT_FALSE(speed->Model().Highlights().Last(0));
    EXPECT_FALSE(wkg->Evaluation().RaceMode());
}

TEST_F(AnimateWindowTest, AStartThatCannotReadTheToursIsReported) {
    const QString ref = Ride("Ref", 20, 25, "Berger");
    w = Start({ref});
    Settle();
    TfrmAnimate* race = OpenRace();
    ASSERT_TRUE(race);
    // The file went away after loading.
    ASSERT_TRUE(QFile::remove(ref));
    race->actStart->trigger();
    ASSERT_FALSE(Boxes.Texts.isEmpty());
    EXPECT_EQ(Boxes.Texts.back().toStdString(),
              "Thread konnte nicht gestartet werden!\r\nTAnimateThread.Create()\r\nungültiger Ref-Fahrtdateiname");
    EXPECT_FALSE(race->StartOn());
    EXPECT_FALSE(race->Thread());
    EXPECT_FALSE(race->RiderImage(0));
    EXPECT_TRUE(race->actStart->isEnabled());
    EXPECT_TRUE(w->Charts()->Chart(ctMain)->findChildren<TChartRiderImage*>().isEmpty());
}

// Curves without points: the race starts unshifted after telling why.
TEST_F(AnimateWindowTest, AStartWithoutTheProfileCurveTellsItAndRacesUnshifted) {
    w = Start({Ride("Ref", 20, 25, "Berger")});
    Settle();
    TfrmAnimate* race = OpenRace();
    ASSERT_TRUE(race);
    race->SetClock(std::make_shared<TFakeRaceClock>(false));
    w->Charts()->ClearAll();
    race->actStart->trigger();
    ASSERT_FALSE(Boxes.Texts.isEmpty());
    EXPECT_EQ(Boxes.Texts.back().toStdString(), "Fehler in actStartExecute()\r\nFehler:\r\nno Ref-HacBase or series!");
    EXPECT_TRUE(race->StartOn());
    ASSERT_TRUE(Until([race] { return race->StepsTaken() >= 1; }));
    EXPECT_DOUBLE_EQ(race->LastStep().Riders[0].ChartKm, w->Slots().Ref().HacBase[0].dDistance);
    race->actStop->trigger();
}

// New tours in mid-race (a reload from a script, the command line): the
// race of the old ones ends and the window shows the new riders.
TEST_F(AnimateWindowTest, NewToursEndTheRaceOfTheOldOnes) {
    TfrmAnimate* race = RaceUnderWay(10);
    ASSERT_TRUE(race);
    const QString other = Ride("Other", 5, 22, "Schulz");
    ASSERT_TRUE(w->Slots().DoLoadRefTUR(other, false));
    w->Slots().Ref().FileName = other;
    w->UpdateSystemState();
    QApplication::processEvents();
    EXPECT_FALSE(race->StartOn());
    EXPECT_FALSE(race->Thread());
    EXPECT_TRUE(w->Charts()->Chart(ctMain)->findChildren<TChartRiderImage*>().isEmpty());
    EXPECT_EQ(race->LoadState(), 10);
    EXPECT_EQ(race->Display(0)->NameLabel()->text().toStdString(), "Schulz T.");
    EXPECT_EQ(race->Display(0)->Value(arPos).toStdString(), "--,-- km");
    EXPECT_EQ(race->RankingArea()->height(), 0);
    EXPECT_TRUE(Enabled(TCmd::Animation));
    // The new tour races in steps of its own 5 s.
    race->actStart->trigger();
    ASSERT_TRUE(race->Thread());
    EXPECT_EQ(race->Thread()->StepSeconds(), 5);
    race->actStop->trigger();
}

// Closing in mid-race, while a step waits for the main thread: the worker
// ends, nothing of the race stays on the chart.
TEST_F(AnimateWindowTest, ClosingTheWindowInMidRaceEndsTheRace) {
    TfrmAnimate* race = RaceUnderWay(20);
    ASSERT_TRUE(race);
    QPointer<TfrmAnimate> gone = race;
    race->close();
    QApplication::processEvents();
    EXPECT_FALSE(gone);
    EXPECT_FALSE(w->Actions()[TCmd::Animation]->isChecked());
    EXPECT_TRUE(Enabled(TCmd::Animation));
    EXPECT_TRUE(Enabled(TCmd::LoadRef));
    EXPECT_TRUE(w->Charts()->Chart(ctMain)->findChildren<TChartRiderImage*>().isEmpty());
    // Later events of the race find no window.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The program ends in mid-race, with the real clock and a step every 2 ms.
TEST_F(AnimateWindowTest, QuittingTheProgramInMidRaceEndsTheRace) {
    StartThree();
    TfrmAnimate* race = OpenRace();
    ASSERT_TRUE(race);
    race->TimeFactorEdit()->SetText(QStringLiteral("10000"));
    race->actStart->trigger();
    ASSERT_TRUE(race->Thread());
    ASSERT_TRUE(Until([race] { return race->StepsTaken() >= 3; }));
    w.reset();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// A race in progress with three riders over hills, main window and race
// window at 1024 x 700, for a person to look at.
TEST_F(AnimateWindowTest, ScreenshotOfARaceInProgress) {
    // One hilly route; the comparison riders 8 % faster and 7 % slower.
    const auto rider = [this](const char* Name, double Pace, const std::string& LastName) {
        turgen::TurFileSpec f = turgen::MakeSyntheticTour(360, 3);
        for (turgen::TurRecord& r : f.Records) r.Distance10m = static_cast<int32_t>(r.Distance10m * Pace);
        f.TourName = Name;
        f.LastName = LastName;
        return Write(QString::fromLatin1(Name) + ".tur", f);
    };
    w = Start({rider("Ref", 1, "Berger"), rider("Add1", 1.08, "Huber"), rider("Add2", 0.93, "Maier")});
    ASSERT_EQ(w->Slots().LoadState, 30);
    Shot(*w, QStringLiteral("race_before_1024x700.png"), QSize(1024, 700));
    TfrmAnimate* race = OpenRace();
    ASSERT_TRUE(race);
    auto clock = std::make_shared<TFakeRaceClock>(false);
    race->SetClock(clock);
    race->actStart->trigger();
    for (int s = 0; s < 150; ++s) {
        clock->Advance(kStep100);
        ASSERT_TRUE(Until([race, s] { return race->LastStep().Step == s; }));
    }
    race->actPause->trigger();
    race->FlushDisplay();
    const QImage main = Shot(*w, QStringLiteral("race_main_1024x700.png"), QSize(1024, 700));
    EXPECT_EQ(main.width(), 1024);
    // The riders stand on the profile chart, re-placed for its new size.
    QCustomPlot* chart = w->Charts()->Chart(ctMain);
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(race->RiderImage(slot));
        EXPECT_TRUE(chart->rect().contains(race->RiderImage(slot)->geometry())) << slot;
        const TRiderStep& rider = race->LastStep().Riders[static_cast<size_t>(slot)];
        const QPoint foot = race->RiderImage(slot)->geometry().center() + QPoint(0, race->RiderImage(slot)->height() / 2);
        EXPECT_NEAR(foot.y(), chart->yAxis->coordToPixel(rider.ChartAltitude), 2) << slot;
    }
    race->resize(868, race->height());
    QApplication::processEvents();
    const QImage window = race->grab().toImage();
    window.save(ScreenshotPath(QStringLiteral("race_window.png")));
    // Both in one picture, the race window under the main window.
    QImage both(1024, 700 + window.height(), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter p(&both);
    p.drawImage(0, 0, main);
    p.drawImage((1024 - window.width()) / 2, 700, window);
    p.end();
    both.save(ScreenshotPath(QStringLiteral("race_1024x700.png")));
    race->actStop->trigger();
}
