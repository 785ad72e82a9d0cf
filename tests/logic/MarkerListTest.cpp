// Rows of the marker list and the reduced "~" markup they are drawn with.
#include <gtest/gtest.h>

#include "PageTestTour.h"
#include "app/slots/MarkerListRows.h"
#include "app/slots/MarkerRowMarkup.h"

using namespace pagetest;

TEST(MarkerListRows, StartMarkersAndFinishWithTheirColumns) {
    THacBase::Sets sets(4);
    sets[0].Altitude = 455;
    sets[1].MarkerText = "Br\xfc" "cke;12.05.2024;10:00";  // Windows-1252
    sets[1].MarkerTime = Seconds(1207);
    sets[1].dMarkerDistance = 9.2851;
    sets[1].dMarkerAltitude = 509.4;
    sets[2].MarkerText = "ohne Semikolon";
    sets[2].MarkerTime = Seconds(2400);
    sets[2].dMarkerDistance = 14.0;
    sets[2].dMarkerAltitude = 541.6;
    sets[3].Altitude = 579;
    const THacBase hac(std::move(sets));
    TTourInfo t;
    t.StartPlace = " ";
    t.EndPlace = "M\xfcnchen";
    t.NetRideTime = Seconds(2 * 3600 + 52 * 60 + 1);
    t.dDistance = 62.98;
    const QStringList rows = MarkerListRows(hac, t, German);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toStdString(), "START: <Startort n.a.>~T00:00:00~D0,00~A455");
    EXPECT_EQ(rows[1].toStdString(), "Brücke~T00:20:07~D9,29~A509");
    EXPECT_EQ(rows[2].toStdString(), "~T00:40:00~D14,00~A542");  // the name is the text before ";"
    EXPECT_EQ(rows[3].toStdString(), "ZIEL: München~T02:52:01~D62,98~A579");

    t.StartPlace = "Bad Reichenhall";
    t.EndPlace = "";
    const QStringList empty = MarkerListRows(THacBase(), t, German);
    ASSERT_EQ(empty.size(), 2);
    EXPECT_EQ(empty[0].toStdString(), "START: Bad Reichenhall~T00:00:00~D0,00~A");
    EXPECT_EQ(empty[1].toStdString(), "ZIEL: <Zielort n.a.>~T02:52:01~D62,98~A");
}

namespace {

TRowSegment Seg(const char* text, int align = 0, bool bold = false, bool underline = false, bool strike = false,
                QColor colour = QColor()) {
    return TRowSegment{QString::fromUtf8(text), colour, bold, underline, strike, align};
}

}  // namespace

TEST(MarkerRowMarkup, CodesSplitTheRowIntoStyledAndAlignedPieces) {
    const QColor red(255, 0, 0), green(0, 128, 0);
    const struct {
        const char* row;
        std::vector<TRowSegment> expected;
    } cases[] = {
        {"START: Ort~T00:00:00~D0,00~A470",
         {Seg("START: Ort"), Seg("00:00:00", 1), Seg("0,00", 2), Seg("470", 3)}},
        {"~Bx~.y", {Seg("x", 0, true), Seg("y")}},
        {"~bx~ey~Sz~uw", {Seg("x", 0, true), Seg("y", 0, true, true), Seg("z", 0, false, false, true),
                          Seg("w", 0, false, true)}},
        {"~Rrot~Bfett~ normal", {Seg("rot", 0, false, false, false, red), Seg("fett", 0, true, false, false, red),
                                 Seg("normal")}},
        {"~Ggrün~.schlicht", {Seg("grün", 0, false, false, false, green), Seg("schlicht", 0, false, false, false, green)}},
        {"abc~   ", {Seg("abc")}},
        {"a~Zb~~c", {Seg("a"), Seg("~Zb"), Seg("~~c")}},
        {"~\tEinzug", {Seg("    Einzug")}},
    };
    for (const auto& c : cases) {
        const std::vector<TRowSegment> got = ParseMarkerRow(QString::fromUtf8(c.row));
        ASSERT_EQ(got.size(), c.expected.size()) << c.row;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Text.toStdString(), c.expected[i].Text.toStdString()) << c.row << " #" << i;
            EXPECT_EQ(got[i], c.expected[i]) << c.row << " #" << i;
        }
    }
}
