// The race worker with a clock whose time jumps and the test as its main
// thread: when the steps come for each time factor, that every step is
// delivered once and in order, pause and continue, a new time factor at
// once, the end of the race, an error in a step, stopping while a step
// waits for the main thread, the errors of reading the tours, and the real
// hand-over to the main thread's event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <vector>

#include "data/RovantaError.h"
#include "race/HACThreads.h"
#include "race/MainThreadPost.h"
#include "race/RaceFakes.h"
#include "turgen/SteadyRide.h"
#include "turgen/TurWriter.h"

namespace {

// A tour of Count + 1 samples at the interval, 0.1 km apart.
TRaceTour Tour(int Count, int Interval) {
    THacBase raw;
    raw.SetLength(Count + 1);
    for (int i = 0; i <= Count; ++i) {
        raw[static_cast<size_t>(i)].dDistance = 0.1 * i;
        raw[static_cast<size_t>(i)].dSpeed = i == 0 ? 0 : 360.0 / Interval;
    }
    THacBase processed = raw.Copy(1, Count);
    return CutRaceTour(std::move(processed), std::move(raw), Interval, 0, 0.1 * Count, 0, 0);
}

struct TDelivered {
    int Step;
    int64_t At;  // the clock's time when the main thread ran it, µs
    double RideSeconds;
};

// One race with the fakes; the test delivers.
struct TRace {
    std::shared_ptr<TFakeRaceClock> Clock;
    TFakeMainThread Main;
    std::unique_ptr<TAnimateThread> Thread;
    std::vector<TDelivered> Steps;
    int Suspensions = 0;

    TRace(TRaceCourse Course, int TimeFactor, bool AutoAdvance = true)
        : Clock(std::make_shared<TFakeRaceClock>(AutoAdvance)) {
        TAnimateParams p;
        p.TimeFactor = TimeFactor;
        Thread = std::make_unique<TAnimateThread>(std::move(Course), p, Clock, Main.Waker());
        Thread->OnStep = [this](const TAnimStep& s) {
            Steps.push_back({s.Step, Clock->Now(), std::round(s.Riders[0].Time * 86400)});
        };
        Thread->OnSuspended = [this] { ++Suspensions; };
        Thread->Resume();
    }
    // Waits for the worker's next request and answers it.
    bool DeliverNext() {
        if (!Main.WaitForWake()) return false;
        Thread->DeliverPending();
        return true;
    }
    bool RunToEnd() {
        while (Suspensions == 0)
            if (!DeliverNext()) return false;
        return true;
    }
};

}  // namespace

TEST(AnimateThread, TheStepIntervalIsTheStepsRaceTimeDividedByTheTimeFactor) {
    const struct {
        int32_t Seconds, Factor;
        int64_t Micros;
    } cases[] = {
        {20, 1, 20'000'000}, {20, 100, 200'000}, {20, 10000, 2'000},
        {20, 3, 6'666'667},  // to the nearest microsecond
        {5, 100, 50'000},    {1, 10000, 100},
        {20, 0, 20'000'000},  // below 1 counts as 1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StepIntervalMicros(c.Seconds, c.Factor), c.Micros) << c.Seconds << " s / " << c.Factor;
        EXPECT_EQ(StepIntervalCounts(c.Seconds, c.Factor, 1'000'000'000), c.Micros * 1000);
    }
}

// Every step is one interval after the one before; the start positions
// come at once, "animation stopped!" one interval after the last step.
TEST(AnimateThread, StepsComeOneIntervalApartAtEveryTimeFactor) {
    const struct {
        int Interval, Factor;
        int64_t Micros;
    } cases[] = {{20, 1, 20'000'000}, {20, 100, 200'000}, {20, 10000, 2'000}, {5, 100, 50'000}, {1, 10000, 100}};
    for (const auto& c : cases) {
        TRace race(TRaceCourse(10, false, {Tour(4, c.Interval), {}, {}}), c.Factor);
        ASSERT_TRUE(race.RunToEnd()) << c.Factor;
        // Start positions, then steps 0 .. 4 (StepCount 4).
        ASSERT_EQ(race.Steps.size(), 6u) << c.Factor;
        EXPECT_EQ(race.Steps[0].Step, -1);
        EXPECT_EQ(race.Steps[0].At, 0);
        for (size_t i = 1; i < race.Steps.size(); ++i) {
            EXPECT_EQ(race.Steps[i].Step, static_cast<int>(i) - 1);
            EXPECT_EQ(race.Steps[i].At, static_cast<int64_t>(i) * c.Micros) << c.Factor << " step " << i - 1;
        }
        // A 5-s tour rides 5 s of race time a step (Ref moves while the step
        // is below its last raw index, 4).
        EXPECT_EQ(race.Steps[4].RideSeconds, 3.0 * c.Interval);
        EXPECT_EQ(race.Suspensions, 1);
        EXPECT_EQ(race.Thread->SuspendReason(), "animation stopped!");
        EXPECT_EQ(race.Clock->Now(), 6 * c.Micros);
        // The worker slept between the steps: one wait of the whole
        // interval for each step and for the end, and no polling.
        const std::vector<int64_t> waits = race.Clock->WaitsOnce(6);
        EXPECT_EQ(waits, std::vector<int64_t>(6, c.Micros));
        EXPECT_LE(race.Clock->Reads(), 14);
        race.Thread->Terminate();
        race.Thread->DeliverPending();
        EXPECT_EQ(race.Steps.size(), 6u) << "nothing after the end";
    }
}

TEST(AnimateThread, APauseHoldsTheRaceAndContinueGoesOnWithTheNextStep) {
    TRace race(TRaceCourse(10, false, {Tour(6, 20), {}, {}}), 100);
    // Start positions and step 0.
    ASSERT_TRUE(race.DeliverNext());
    ASSERT_TRUE(race.Main.WaitForWake());
    // Paused while step 0 waits for the main thread.
    race.Thread->SetPaused(true);
    race.Thread->DeliverPending();
    // The worker now waits without a time limit (the start's, step 0's and
    // this wait) and asks for nothing.
    const std::vector<int64_t> waits = race.Clock->WaitsOnce(2);
    EXPECT_EQ(waits.back(), -1);
    EXPECT_EQ(race.Main.PendingWakes(), 0);
    EXPECT_TRUE(race.Thread->Paused());
    const int64_t pausedAt = race.Clock->Now();

    race.Thread->SetPaused(false);
    ASSERT_TRUE(race.DeliverNext());
    ASSERT_EQ(race.Steps.size(), 3u);
    EXPECT_EQ(race.Steps[2].Step, 1) << "no step lost, none twice";
    EXPECT_EQ(race.Steps[2].At, pausedAt + 200'000);
    ASSERT_TRUE(race.RunToEnd());
    for (size_t i = 1; i < race.Steps.size(); ++i) EXPECT_EQ(race.Steps[i].Step, static_cast<int>(i) - 1);
}

// The worker sleeps the whole 20 s of factor 1; a new factor wakes it and
// the next step is due after the new interval.
TEST(AnimateThread, ANewTimeFactorWakesTheSleepingWorkerAtOnce) {
    TRace race(TRaceCourse(10, false, {Tour(4, 20), {}, {}}), 1, /*AutoAdvance=*/false);
    ASSERT_TRUE(race.DeliverNext());  // start positions
    EXPECT_EQ(race.Clock->WaitsOnce(1).back(), 20'000'000);
    race.Thread->SetTimeFactor(10000);
    EXPECT_EQ(race.Thread->TimeFactor(), 10000);
    // Woken, it sleeps again until 2 ms after the start.
    EXPECT_EQ(race.Clock->WaitsOnce(2).back(), 2'000);
    race.Clock->Advance(2'000);
    ASSERT_TRUE(race.DeliverNext());
    ASSERT_EQ(race.Steps.size(), 2u);
    EXPECT_EQ(race.Steps[1].Step, 0);
    EXPECT_EQ(race.Steps[1].At, 2'000);
}

TEST(AnimateThread, AFailingStepSuspendsTheWorkerWithItsError) {
    // Without a reference tour the first step fails; the start positions
    // were shown before.
    TRace race(TRaceCourse(0, false, {}), 100);
    ASSERT_TRUE(race.RunToEnd());
    ASSERT_EQ(race.Steps.size(), 1u);
    EXPECT_EQ(race.Steps[0].Step, -1);
    EXPECT_TRUE(race.Thread->Suspended());
    EXPECT_EQ(race.Thread->SuspendReason(), "no REF in Thread.Execute()");
}

// Stopping must never wait for the main thread, which is the one stopping.
TEST(AnimateThread, TerminateWhileAStepWaitsForTheMainThreadDropsTheStep) {
    TRace race(TRaceCourse(10, false, {Tour(4, 20), {}, {}}), 10000);
    ASSERT_TRUE(race.Main.WaitForWake());  // the start positions wait
    race.Thread->Terminate();
    race.Thread->DeliverPending();
    EXPECT_TRUE(race.Steps.empty());
    EXPECT_EQ(race.Suspensions, 0);
    EXPECT_FALSE(race.Thread->Suspended());
    race.Thread.reset();
}

// The tours are read from their files: a missing one is named.
TEST(AnimateThread, ReadingTheToursNamesTheSlotWhoseFileIsMissing) {
    QTemporaryDir dir;
    const std::string tour = QFile::encodeName(dir.filePath("tour.tur")).toStdString();
    turgen::WriteTurFile(tour, turgen::MakeSteadyRide(20, 25, 2));
    const std::string missing = QFile::encodeName(dir.filePath("missing.tur")).toStdString();
    const struct {
        int LoadState;
        std::array<std::string, 3> Files;
        const char* Error;
    } cases[] = {
        {10, {missing, tour, tour}, "TAnimateThread.Create()\r\nungültiger Ref-Fahrtdateiname"},
        {20, {tour, "", tour}, "TAnimateThread.Create()\r\nungültiger Add1-Fahrtdateiname"},
        {30, {tour, tour, missing}, "TAnimateThread.Create()\r\nungültiger Add2-Fahrtdateiname"},
    };
    for (const auto& c : cases) {
        TAnimateParams p;
        p.LoadState = c.LoadState;
        p.FileNames = c.Files;
        p.Max = 100;
        try {
            ReadRaceCourse(p);
            ADD_FAILURE() << "no error for " << c.LoadState;
        } catch (const ERovanta& e) {
            EXPECT_EQ(e.Message(), c.Error);
        }
    }
    // A comparison slot that is not loaded is not read.
    TAnimateParams p;
    p.LoadState = 10;
    p.FileNames = {tour, missing, missing};
    p.Max = 100;
    EXPECT_NO_THROW(ReadRaceCourse(p));
}

// A steady ride at 25 km/h recorded every 5 s, with a stop of 60 s: the
// raw copy keeps the stop, the processed one not; both cut to 2 .. 4 km of
// a curve moved by 1 km (chart 3 .. 5 km).
TEST(AnimateThread, ReadsEachTourTwiceCutToTheVisibleRange) {
    QTemporaryDir dir;
    const std::string file = QFile::encodeName(dir.filePath("steady.tur")).toStdString();
    turgen::WriteTurFile(file, turgen::MakeSteadyRide(5, 25, 0, 60));
    TAnimateParams p;
    p.LoadState = 10;
    p.FileNames = {file, "", ""};
    p.Min = 3;
    p.Max = 5;
    p.XOffsets = {1, 0, 0};
    const TRaceCourse course = ReadRaceCourse(p);
    const TRaceTour& t = course.Tour(0);
    EXPECT_EQ(t.Interval, 5);
    EXPECT_EQ(course.StepSeconds(), 5);
    // 25 km/h is 34.7 m in 5 s: the samples nearest 2 and 4 km lie within
    // 20 m of them.
    EXPECT_NEAR(t.Raw[0].dDistance, 2, 0.02);
    EXPECT_NEAR(t.Raw[static_cast<size_t>(t.Raw.High())].dDistance, 4, 0.02);
    EXPECT_NEAR(t.Processed[0].dDistance, 2, 0.02);
    // 2 km at 25 km/h take 288 s: about 58 steps of 5 s; the stop (at
    // 12.5 km) lies outside.
    EXPECT_NEAR(t.Steps, 58, 1);
    EXPECT_EQ(t.Raw.Length(), t.Steps + 1);
    EXPECT_GT(t.FirstIndex, 0);
}

// The real hand-over: the worker posts to the event loop of this thread,
// which runs every step in order.
TEST(AnimateThread, TheMainThreadsEventLoopDeliversEveryStepInOrder) {
    ASSERT_TRUE(QCoreApplication::instance());
    auto clock = std::make_shared<TFakeRaceClock>();
    std::unique_ptr<TAnimateThread> thread;
    TMainThreadPost post([&thread] {
        if (thread) thread->DeliverPending();
    });
    TAnimateParams p;
    p.TimeFactor = 10000;
    p.ImageSizes = {QSize(20, 10), {}, {}};
    // The chart: 100 px a km, 1 px a metre upwards from row 500.
    p.ChartPixel = [](double Km, double Alt) { return QPointF(100 * Km, 500 - Alt); };
    thread = std::make_unique<TAnimateThread>(TRaceCourse(10, false, {Tour(40, 20), {}, {}}), p, clock,
                                              [&post] { post.Post(); });
    std::vector<int> steps;
    std::vector<QPoint> images;
    bool ended = false;
    QEventLoop loop;
    thread->OnStep = [&](const TAnimStep& s) {
        steps.push_back(s.Step);
        images.push_back(s.Riders[0].ImagePos);
    };
    thread->OnSuspended = [&] {
        ended = true;
        loop.quit();
    };
    thread->Resume();
    // A hang fails after ten seconds.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(ended);
    ASSERT_EQ(steps.size(), 42u);
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], static_cast<int>(i) - 1);
    // Step 10 stands at 1 km, altitude 0: column 100 - 20 / 2, row 500 - 10 + 1.
    EXPECT_EQ(images[11], QPoint(90, 491));
    thread.reset();
}
