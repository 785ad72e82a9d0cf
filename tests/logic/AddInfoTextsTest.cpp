// The additional information window: its lines per chart, placeholders for
// missing values, the slope lines of the profile chart, and its place.
#include <gtest/gtest.h>

#include <QLocale>

#include "app/charts/AddInfoTexts.h"

namespace {

// Empties the series, then adds n evenly spaced points that rise linearly. With the default of 11
// points and a step of 1 a curve spans 10 km, so the expected values below can be worked by hand
// as y0 + dy * 3.
void Fill(TChartSeries& s, double x0, double step, double y0, double dy, int n = 11) {
    s.Clear();
    for (int i = 0; i < n; ++i) s.Add(x0 + step * i, y0 + dy * i, Qt::black);
}

// googletest builds a new fixture for each test, so a test may hide series, clear them or change
// the input without affecting the next one.
class AddInfoTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected texts have decimal commas. The default locale is process-wide and nothing
        // here restores it.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Fill(set.Series(ctMain, sr::Profile), 0, 1, 300, 10);        // 300 hm at 0 km, +10 per km
        Fill(set.Series(ctMain, sr::SlopeRef), 0, 1, 0, 0.5);
        Fill(set.Series(ctMain, sr::ProfileAdd1), 0.4, 1, 310, 10);  // moved by 0.4 km
        Fill(set.Series(ctMain, sr::SlopeAdd1), 0.4, 1, 1, 0.5);
        // Near 3.3 km the heart rates are 120 + 2 * 3 = 126 and, on the moved curve, 130 + 1 * 3 =
        // 133, hence the +7 bpm expected later.
        Fill(set.Series(ctHR, SlotRef), 0, 1, 120, 2);
        Fill(set.Series(ctHR, SlotAdd1), 0.4, 1, 130, 1);
        Fill(set.Series(ctFitness, SlotRef), 0, 1, 20, 0.3);
        in.Riders = {QStringLiteral("Muster M."), QStringLiteral("Beispiel E."), QStringLiteral("Dritter D.")};
        // At 20 the reference and the first comparison tour are listed; 30 adds the third rider
        // and 10 leaves the reference alone.
        in.LoadState = 20;
        in.CursorX = 3.3;
        in.CursorY = 345.6;
        in.CursorSlope = 2.34;
    }
    // Rebuilds the lines on each call, so changes to set and in take effect at once; colours and
    // styles are dropped.
    QStringList Texts() const {
        QStringList t;
        for (const TPanelLine& l : AddInfoLines(set, in)) t << l.Text;
        return t;
    }
    TChartSet set;
    TAddInfoInput in;
};

const QColor Grey(0x80, 0x80, 0x80), Orange(0xF4, 0xA7, 0x17), Maroon(0x80, 0x00, 0x00);

}  // namespace

TEST_F(AddInfoTextsTest, ProfileChartWithAComparisonTour) {
    // Nearest points to 3,3 km: reference 3 km (330 hm, 1,5 %), comparison
    // 3,4 km (340 hm, 2,5 %).
    const std::vector<TPanelLine> want{
        {QStringLiteral("Muster M."), Grey, fsBold | fsUnderline},
        {QStringLiteral("330 hm @ 3,00 km"), {}, fsBold},
        {QStringLiteral("1,5 % @ 3,00 km"), {}, fsBold},
        {QStringLiteral("Beispiel E."), Orange, fsUnderline},
        {QStringLiteral("+10 hm @ 3,40 km"), {}, 0},
        {QStringLiteral("+1,0 % @ 3,40 km"), {}, 0},
        {QString(), {}, 0},
        {QStringLiteral("Cursor:"), Maroon, fsBold},
        {QStringLiteral("346 hm / 3,30 km"), Maroon, 0},
        {QStringLiteral("2,3 % / 3,30 km"), Maroon, 0},
    };
    EXPECT_EQ(AddInfoLines(set, in), want);
}

TEST_F(AddInfoTextsTest, HiddenSlopesAndToursThatAreNotLoaded) {
    // Hiding this series removes the reference's slope line and the cursor's. The comparison's
    // difference stays, now 2.5 - 0 instead of 2.5 - 1.5.
    set.Series(ctMain, sr::SlopeRef).Active = false;
    // The reference slope counts as 0 when its series is hidden.
    EXPECT_EQ(Texts(), (QStringList{"Muster M.", "330 hm @ 3,00 km", "Beispiel E.", "+10 hm @ 3,40 km",
                                    "+2,5 % @ 3,40 km", "", "Cursor:", "346 hm / 3,30 km"}));
    set.Series(ctMain, sr::SlopeAdd1).Active = false;
    in.LoadState = 10;  // the comparison series still hold points, but the tour is gone
    EXPECT_EQ(Texts(), (QStringList{"Muster M.", "330 hm @ 3,00 km", "", "Cursor:", "346 hm / 3,30 km"}));
}

TEST_F(AddInfoTextsTest, LowerChartsAndPlaceholders) {
    in.Chart = ctHR;
    in.CursorY = 127.4;
    // The third rider still gets a name and a placeholder line, because loaded tours are listed
    // even without points.
    in.LoadState = 30;  // comparison tour 2 has no curve
    EXPECT_EQ(Texts(), (QStringList{"Muster M.", "126 bpm @ 3,00 km", "Beispiel E.", "+7 bpm @ 3,40 km", "Dritter D.",
                                    "+/- bpm @ ---,- km", "", "Cursor:", "127 bpm / 3,30 km"}));
    // The cursor line survives without curves, as its values come from the input alone.
    in.Chart = ctPower;  // no power curves at all
    in.CursorY = 210;
    EXPECT_EQ(Texts(), (QStringList{"Muster M.", "--- W @ ---,- km", "Beispiel E.", "+/- W @ ---,- km", "Dritter D.",
                                    "+/- W @ ---,- km", "", "Cursor:", "210 W / 3,30 km"}));
    EXPECT_EQ(AddInfoLines(set, in)[1].Style, 0) << "a placeholder is not bold";
    // This chart has no unit: the reference shows one decimal, the cursor a whole number, and a
    // missing difference has -- in the unit's place.
    in.Chart = ctFitness;
    in.CursorY = 21.2;
    EXPECT_EQ(Texts(), (QStringList{"Muster M.", "20,9 @ 3,00 km", "Beispiel E.", "+/- -- @ ---,- km", "Dritter D.",
                                    "+/- -- @ ---,- km", "", "Cursor:", "21 / 3,30 km"}));
    set.Series(ctFitness, SlotRef).Clear();
    EXPECT_EQ(Texts()[1], QStringLiteral("---,- @ ---,- km"));
}

TEST_F(AddInfoTextsTest, RiderNameIsLastNameAndInitial) {
    TBikerInfo rider;
    rider.LastName = "M\xFCller";  // Windows-1252
    // The initial is taken from the decoded text, so the single byte C4 yields a whole Ä.
    rider.FirstName = "\xC4nne";
    EXPECT_EQ(AddInfoRiderName(rider), QStringLiteral("Müller Ä."));
}

TEST(AddInfoPlacementTest, TopLeftUnlessThePointerComesNear) {
    const QSize chart(800, 200), window(128, 100);
    // With true the window follows the pointer by 10 and 12 px, even here where false would move
    // it aside.
    EXPECT_EQ(AddInfoPosition(true, QPoint(100, 50), chart, window), QPoint(110, 62));
    EXPECT_EQ(AddInfoPosition(false, QPoint(300, 150), chart, window), QPoint(0, 0));
    // The window's rectangle grown by 70 px reaches x = 197 and y = 169.
    EXPECT_EQ(AddInfoPosition(false, QPoint(197, 50), chart, window), QPoint(671, 0));
    // One pixel past the inclusive edge 127 + 70 = 197 the window stays at the left; inside, it
    // goes to 800 - 128 - 1 = 671.
    EXPECT_EQ(AddInfoPosition(false, QPoint(198, 50), chart, window), QPoint(0, 0));
    EXPECT_EQ(AddInfoPosition(false, QPoint(20, 169), chart, window), QPoint(671, 0));
    EXPECT_EQ(AddInfoPosition(false, QPoint(20, 170), chart, window), QPoint(0, 0));
}
