/*
 * Checks that the settings of three kinds of windows come back as written, and which defaults
 * apply before that. All share one INI file in a temporary folder, so the defaults must be read
 * before the first write. Writing the race window's settings also stores options, which
 * ReadOptions() then finds.
 */
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "app/settings/IniFile.h"
#include "app/settings/Options.h"
#include "app/settings/WindowSettings.h"

namespace {

using WindowSettingsTest = TempDirTest;

TEST_F(WindowSettingsTest, DefaultsAndRoundTrips) {
    // The caller supplies the default width, here 640 and further down 700.
    EXPECT_EQ(ReadDistributionWindowSettings(IniPath(), "SPEED", 640), (TDistributionWindowSettings{640, false}));
    EXPECT_EQ(ReadPowerCalcSettings(IniPath()), TPowerCalcSettings{});
    EXPECT_EQ(ReadRaceWindowSettings(IniPath()), (TRaceWindowSettings{100, false}));

    WriteDistributionWindowSettings(IniPath(), "CADENCE", {512, true});
    const TPowerCalcSettings calc{"90", "100", "400", "18,5", "00:10:00", 1};
    WritePowerCalcSettings(IniPath(), calc);
    TOptions options;
    options.UsePureRideTime = 1;
    options.actDispSpeed = false;
    WriteRaceWindowSettings(IniPath(), {250, true}, options);

    // The section was written as "CADENCE"; the stored 512 wins over the default 640.
    EXPECT_EQ(ReadDistributionWindowSettings(IniPath(), "cadence", 640), (TDistributionWindowSettings{512, true}));
    EXPECT_EQ(ReadDistributionWindowSettings(IniPath(), "TEMPERATURE", 700), (TDistributionWindowSettings{700, false}));
    EXPECT_EQ(ReadPowerCalcSettings(IniPath()), calc);
    EXPECT_EQ(ReadRaceWindowSettings(IniPath()), (TRaceWindowSettings{250, true}));
    // The options the race-mode window wrote are the options' keys.
    TOptions read;
    ReadOptions(IniPath(), read, {});
    EXPECT_EQ(read.UsePureRideTime, 1);
    EXPECT_FALSE(read.actDispSpeed);
    EXPECT_TRUE(read.actDispPos);
}

}  // namespace
