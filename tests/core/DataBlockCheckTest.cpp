// A tour file is read only when it is a readable tour: its header and data
// block can be read and the data block holds values a ride can have. Such a
// file is refused as a whole (ETourUnreadable); faults after the data block
// keep what was read.
#include <gtest/gtest.h>

#include "TurTestSupport.h"

using turgen::TurFileSpec;
using turtest::ReadSpecOutcome;
using turtest::Rec;
using turtest::TReadTour;

namespace {

TurFileSpec Tour(std::vector<turgen::TurRecord> records) {
    TurFileSpec tourFile;
    tourFile.Records = std::move(records);
    return tourFile;
}

}  // namespace

TEST(DataBlockCheck, ImplausibleDataSetsAreNamedAndRefused) {
    struct Case {
        const char* Name;
        TurFileSpec File;
        const char* Error;  // "" when the tour is read
    };
    const Case cases[] = {
        {"steady", Tour({Rec(0, 0, 100), Rec(20, 10, 100), Rec(40, 20, 100)}), ""},
        // 830 m in 20 s are 149,4 km/h; 840 m are 151,2 km/h.
        {"fast", Tour({Rec(0, 0, 100), Rec(20, 83, 100), Rec(40, 166, 100)}), ""},
        {"too fast", Tour({Rec(0, 0, 100), Rec(20, 83, 100), Rec(40, 167, 100)}),
         "Unplausibler Datensatz 3 von 3: 0,84 km in 20 s, das sind 151,2 km/h (möglich sind höchstens 150 km/h)."},
        // An odd or repeated time stamp counts as one recording interval.
        {"odd step", Tour({Rec(0, 0, 100), Rec(20, 10, 100), Rec(25, 30, 100), Rec(45, 40, 100), Rec(65, 50, 100)}),
         ""},
        {"repeated time", Tour({Rec(0, 0, 100), Rec(20, 10, 100), Rec(20, 30, 100), Rec(40, 40, 100)}), ""},
        {"jump at a repeated time", Tour({Rec(0, 0, 100), Rec(20, 10, 100), Rec(20, 110, 100), Rec(40, 120, 100)}),
         "Unplausibler Datensatz 3 von 4: 1,00 km in 20 s, das sind 180,0 km/h (möglich sind höchstens 150 km/h)."},
        {"going back", Tour({Rec(0, 0, 100), Rec(20, 10, 100), Rec(40, 9, 100)}),
         "Unplausibler Datensatz 3 von 3: Die Strecke nimmt ab (von 0,10 km auf 0,09 km)."},
        {"lowest", Tour({Rec(0, 0, -500), Rec(20, 10, 9000), Rec(40, 20, 100)}), ""},
        {"too low", Tour({Rec(0, 0, 100), Rec(20, 10, -501), Rec(40, 20, 100)}),
         "Unplausibler Datensatz 2 von 3: Höhe -501 m (möglich sind -500 bis 9000 m)."},
        {"too high", Tour({Rec(0, 0, 9001), Rec(20, 10, 100), Rec(40, 20, 100)}),
         "Unplausibler Datensatz 1 von 3: Höhe 9001 m (möglich sind -500 bis 9000 m)."},
    };
    for (const Case& c : cases) {
        TReadTour t;
        const turtest::TReadOutcome outcome = ReadSpecOutcome(c.File, t);
        EXPECT_EQ(outcome.Error, c.Error) << c.Name;
        EXPECT_EQ(outcome.Refused, *c.Error != '\0') << c.Name;
    }
}

// The header, the counts and the data block decide; the marker section
// does not.
TEST(DataBlockCheck, OnlyFaultsUpToTheDataBlockRefuseTheFile) {
    const TurFileSpec good = Tour({Rec(0, 0, 100), Rec(20, 10, 101), Rec(40, 20, 102)});
    struct Case {
        const char* Name;
        TurFileSpec File;
        bool Refused;
    };
    std::vector<Case> cases;
    auto with = [&](const char* name, bool refused, auto change) {
        TurFileSpec f = good;
        change(f);
        cases.push_back({name, f, refused});
    };
    with("notice count", true, [](TurFileSpec& f) { f.NoticeCountLine = "x"; });
    with("unused duration", true, [](TurFileSpec& f) { f.UnusedDurationLine = "x"; });
    with("data set count", true, [](TurFileSpec& f) { f.DataCountLine = "-1"; });
    with("block cut short", true, [](TurFileSpec& f) { f.DataCountLine = "4"; });
    with("one data set", true, [](TurFileSpec& f) { f.Records.resize(1); });
    with("no data set", true, [](TurFileSpec& f) { f.Records.clear(); });
    with("marker section", false, [](TurFileSpec& f) { f.MarkerCountLine = "3"; });
    with("rider weight", false, [](TurFileSpec& f) { f.WeightLine = "0"; });
    for (const Case& c : cases) {
        TReadTour t;
        const turtest::TReadOutcome outcome = ReadSpecOutcome(c.File, t, false);
        EXPECT_NE(outcome.Error, "") << c.Name;
        EXPECT_EQ(outcome.Refused, c.Refused) << c.Name << ": " << outcome.Error;
    }
}
