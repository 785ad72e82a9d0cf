// Rows of the marker list: start, markers and finish with their columns.
#include <gtest/gtest.h>

#include "PageTestTour.h"
#include "app/slots/MarkerListRows.h"

using namespace pagetest;

TEST(MarkerListRows, StartMarkersAndFinishWithTheirColumns) {
    THacBase::Sets sets(4);
    sets[0].Altitude = 455;
    // The literal is split because "c" is a hexadecimal digit and would otherwise be read as part
    // of the escape.
    sets[1].MarkerText = "Br\xfc" "cke;12.05.2024;10:00";  // Windows-1252
    // 1207 s are 20 min 7 s, shown as 00:20:07.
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
    // A single blank counts as no place, just like the empty finish below.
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
    // Without data sets the start and finish rows remain. Time and distance of the finish still
    // come from the tour, but the altitude after "~A" stays empty, since it is taken from the
    // first and last set.
    const QStringList empty = MarkerListRows(THacBase(), t, German);
    ASSERT_EQ(empty.size(), 2);
    EXPECT_EQ(empty[0].toStdString(), "START: Bad Reichenhall~T00:00:00~D0,00~A");
    EXPECT_EQ(empty[1].toStdString(), "ZIEL: <Zielort n.a.>~T02:52:01~D62,98~A");
}
