// The after-draw cascade: its stages in their fixed order whatever the order
// of registration, one run at a time, and the analysis windows' errors.
#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>
#include <vector>

#include "app/charts/AfterDrawCascade.h"

TEST(AfterDrawCascadeTest, StagesRunInOrderAndAWindowsErrorStaysInTheWindow) {
    TAfterDrawCascade cascade;
    QStringList log;
    cascade.Register(TCascadeStage::ZoomWindow, [&] { log << "zoom"; });
    cascade.Register(TCascadeStage::AnalysisWindows, [&] {
        log << "cadence";
        throw std::runtime_error("window failed");
    });
    cascade.Register(TCascadeStage::AnalysisWindows, [&] { log << "speed"; });
    cascade.Register(TCascadeStage::ClimbCategories, [&] { log << "climbs"; });
    cascade.Register(TCascadeStage::VisibleStatistics, [&] {
        log << "statistics";
        cascade.Run();  // a redraw caused by a step: no second run inside
    });
    const auto sync = cascade.Register(TCascadeStage::SyncRanges, [&] { log << "sync"; });
    EXPECT_NO_THROW(cascade.Run());
    EXPECT_EQ(log, (QStringList{"climbs", "sync", "statistics", "cadence", "speed", "zoom"}));
    EXPECT_EQ(cascade.Runs(), 1);

    // Other stages report their errors; the next redraw runs again.
    cascade.Unregister(sync);
    const auto failing = cascade.Register(TCascadeStage::SyncRanges, [] { throw std::runtime_error("sync"); });
    EXPECT_THROW(cascade.Run(), std::runtime_error);
    cascade.Unregister(failing);
    log.clear();
    cascade.Run();
    EXPECT_EQ(log, (QStringList{"climbs", "statistics", "cadence", "speed", "zoom"}));
    EXPECT_EQ(cascade.Runs(), 3);
}

// A run hands its steps every cause noted since the last run; a run with
// nothing noted has the cause Other, and the causes do not carry over.
TEST(AfterDrawCascadeTest, ARunCarriesTheCausesNotedSinceTheLastRun) {
    TAfterDrawCascade cascade;
    std::vector<TRedrawCauses> seen;
    cascade.Register(TCascadeStage::ZoomWindow, [&](TRedrawCauses causes) { seen.push_back(causes); });
    cascade.NoteCause(TRedrawCause::FrameDrag);
    cascade.Run();
    cascade.NoteCause(TRedrawCause::FrameDrag);
    cascade.NoteCause(TRedrawCause::Load);  // coalesced with the drag's redraw
    cascade.Run();
    cascade.Run();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].Only(TRedrawCause::FrameDrag));
    EXPECT_TRUE(seen[1].Has(TRedrawCause::FrameDrag));
    EXPECT_TRUE(seen[1].Has(TRedrawCause::Load));
    EXPECT_FALSE(seen[1].Only(TRedrawCause::FrameDrag));
    EXPECT_TRUE(seen[2].Only(TRedrawCause::Other));
}
