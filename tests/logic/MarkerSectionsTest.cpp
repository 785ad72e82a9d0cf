// The marker list's block, the section zoom "->Sektion" and the page change
// between the list and the chart.
#include <gtest/gtest.h>

#include "SectionTestTour.h"
#include "app/slots/BlockStatistics.h"
#include "app/slots/SectionZoom.h"
#include "calc/ExtractTURFile.h"
#include "data/RovantaError.h"
#include "turgen/TurWriter.h"

using namespace sectiontest;

namespace {

TChartSeries Points(const std::vector<double>& xs, double step = 0) {
    TChartSeries s;
    for (double x : xs) s.Add(x, 0, Qt::black);
    if (step > 0)
        for (double x = xs.back() + step; x <= 40; x += step) s.Add(x, 0, Qt::black);
    return s;
}

// A 40 km tour with markers at 10 km (after 20 min) and 25 km (after 55 min),
// 90 min of riding in all.
struct TMarkedTour {
    TChartSeries Profile = Points({0}, 0.25);
    TChartSeries Markers = Points({0, 10, 25, 40});
    std::vector<THacSet> RefMarkers = std::vector<THacSet>(2);
    TDateTime RideTime = 90 * 60 / SecsPerDay;
    TMarkedTour() {
        RefMarkers[0].MarkerTime = 20 * 60 / SecsPerDay;
        RefMarkers[1].MarkerTime = 55 * 60 / SecsPerDay;
    }
    std::optional<TSectionPanels> Panels(const TValueRange& view) const {
        return SectionPanels(Markers, view.Lower, view.Upper, RefMarkers, RideTime, German);
    }
};

}  // namespace

TEST(SectionZoom, SectionAfterSectionAndBackToTheFirst) {
    const TMarkedTour t;
    const struct {
        TValueRange View, Next;
        const char *Dist, *Time, *Speed;
    } steps[] = {
        {{0, 40}, {0, 10}, "10,00 km", "00:20:00 h", "30,0 km/h"},
        {{0, 10}, {10, 25}, "15,00 km", "00:35:00 h", "25,7 km/h"},
        {{10, 25}, {25, 40}, "15,00 km", "00:35:00 h", "25,7 km/h"},
        {{25, 40}, {0, 10}, "10,00 km", "00:20:00 h", "30,0 km/h"},
        // A view between two markers counts from the one before it.
        {{12, 14}, {10, 25}, "15,00 km", "00:35:00 h", "25,7 km/h"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.View.Lower);
        const TValueRange next = NextSectionRange(t.Markers, t.Profile, s.View.Lower, s.View.Upper);
        EXPECT_EQ(next, s.Next);
        const auto panels = t.Panels(next);
        ASSERT_TRUE(panels);
        EXPECT_EQ(panels->Dist.Text.toStdString(), s.Dist);
        EXPECT_EQ(panels->RideTime.Text.toStdString(), s.Time);
        EXPECT_EQ(panels->AveSpeed.Text.toStdString(), s.Speed);
    }
}

TEST(SectionZoom, OnlyStartAndFinishZoomToTheWholeTourWithoutPanels) {
    TMarkedTour t;
    t.Markers = Points({0, 40});
    EXPECT_EQ(NextSectionRange(t.Markers, t.Profile, 0, 40), (TValueRange{0, 40}));
    EXPECT_FALSE(t.Panels({0, 40}));
}

TEST(SectionZoom, AViewWithoutTwoMarkersIsNoSection) {
    TMarkedTour t;
    try {
        t.Panels({11, 24});
        ADD_FAILURE() << "no error";
    } catch (const ERovanta& e) {
        EXPECT_EQ(e.Message(), "Ungültiger Zustand in FindNextSection");
    }
    // Two markers at the same time: no speed to show.
    t.RefMarkers[1].MarkerTime = t.RefMarkers[0].MarkerTime;
    EXPECT_EQ(t.Panels({10, 25})->AveSpeed.Text.toStdString(), "--,- km/h");
}

TEST(MarkerBlock, OnlyNeighbouringRowsFormABlock) {
    const struct {
        std::vector<int> Rows;
        std::optional<std::pair<int, int>> Block;
    } cases[] = {
        {{2, 4}, std::nullopt}, {{2, 3, 4}, std::pair{2, 4}}, {{3}, std::nullopt}, {{}, std::nullopt},
        {{4, 3}, std::pair{3, 4}}, {{0, 1, 3, 4}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SelectedBlock(c.Rows), c.Block) << ::testing::PrintToString(c.Rows);
}

namespace {

// The tour of SectionTestTour.h with markers at the foot (2.5 km) and the
// top (5.0 km) of its climb.
struct TBlockTour : TSectionTours {
    TBlockTour() {
        for (auto [i, text] : {std::pair{10, "Fu\xdf;1"}, std::pair{20, "Kuppe;2"}}) {
            THacSet& s = Ref.HacBase[static_cast<size_t>(i)];
            s.MarkerText = text;
            s.dMarkerDistance = s.dDistance;
            s.dMarkerAltitude = s.Altitude;
        }
        Build();
    }
    TInfoText Block(const std::vector<int>& rows) {
        return BlockStatistics(rows, Set.Series(ctMain, sr::MarkerRef), Set.Series(ctMain, sr::Profile), Ref,
                               TCalcSettings{}, German);
    }
};

std::vector<std::string> Texts(const TInfoText& info) {
    std::vector<std::string> lines;
    for (const TInfoLine& l : info.Lines) lines.push_back(l.Text.toStdString());
    return lines;
}

}  // namespace

// Data sets 10 .. 20: 2.5 km and 20 m up in 200 s, 613.13 W (533.16 kJ),
// heart rates 120 .. 130; no temperature of the tour is trusted.
TEST(MarkerBlock, TheStatisticsOfABlockLineByLine) {
    TBlockTour t;
    const TInfoText info = t.Block({1, 2});
    EXPECT_EQ(info.Tag, itBlock);
    const std::vector<std::string> expected = {
        "Gesamtkilometer:\t2,50 km",
        "Gesamthöhenmeter:\t20 hm",
        "\r\nweitere Angaben",
        "Nettofahrzeit des Teilstücks:\t\t00:03:20 h",
        "Durchschnittsgeschwindigkeit:\t45,0 km/h",
        "absolute Höhendifferenz:\t\t20 hm",
        "Durschnittliche Steigung:\t\t0,8 %",
        "Durschnittliche Temperatur:\t\t0,0 °C",
        "Durschnittliche Leistung:\t\t613 W",
        "Durschnittlicher Puls:\t\t125 bpm",
        "Durschn. Energieverbrauch:\t\t533 kJ = 127 kcal (1 kcal = 4,187 kJ)",
    };
    EXPECT_EQ(Texts(info), expected);
    EXPECT_EQ(info.Lines[0].Style, TInfoStyle::Bold);
    EXPECT_EQ(info.Lines[0].Color, QColor(0xDA, 0x83, 0x0E));
    EXPECT_EQ(info.Lines[2].Style, TInfoStyle::Underline);
    EXPECT_EQ(info.Lines[2].Color, QColor(0x77, 0x77, 0xFF));
    EXPECT_EQ(info.Lines[5].Color, QColor(Qt::black));
    // The reference tour itself is not touched.
    EXPECT_EQ(t.Ref.HacBase.size(), 30u);
    EXPECT_EQ(t.Ref.HacBase[12].HeartRate, 122);
}

TEST(MarkerBlock, NoBlockNoTextAndAMarkerBeyondTheProfileNoStatistics) {
    TBlockTour t;
    EXPECT_TRUE(t.Block({0, 2}).Lines.empty());
    EXPECT_TRUE(t.Block({2}).Lines.empty());
    t.Set.Series(ctMain, sr::MarkerRef).Points[2].X = 99;
    EXPECT_EQ(Texts(t.Block({1, 2})), std::vector<std::string>{"<derzeit nicht verfügbar!>"});
}

TEST(MarkerBlock, TheBlockAndTheChartViewFollowEachOther) {
    TBlockTour t;
    const TChartSeries& markers = t.Set.Series(ctMain, sr::MarkerRef);
    const TChartSeries& profile = t.Set.Series(ctMain, sr::Profile);
    ASSERT_EQ(markers.Points.size(), 4u);  // start, foot, top, finish
    EXPECT_EQ(RowsOfChartView(markers, profile, 2.4, 5.2), (std::vector<int>{1, 2}));
    EXPECT_EQ(RowsOfChartView(markers, profile, 0, 7.25), (std::vector<int>{0, 1, 2, 3}));
    // The foot lies 0.5 km after the view's first point: the view is no block.
    EXPECT_TRUE(RowsOfChartView(markers, profile, 2.0, 5.0).empty());
    EXPECT_TRUE(RowsOfChartView(markers, profile, 5.1, 6.0).empty());

    EXPECT_EQ(ChartRangeOfBlock({2, 1}, markers), (TValueRange{2.5, 5.0}));
    EXPECT_EQ(ChartRangeOfBlock({0, 3}, markers), (TValueRange{0, 7.25}));
    EXPECT_FALSE(ChartRangeOfBlock({1}, markers));
}

namespace {

// A ride read as a file is: 60 records 20 s apart, 100 m each, standing
// from record 30 to 33 (a short stop), a marker at record 50. The sensor
// shows 30 °C while it settles (records 0 .. 13), then 20 °C, 10 °C from the
// stop on for 320 s (records 30 .. 45, the stop's own and the next 15) and
// 16 °C after that. Reading trusts records 14 .. 29 and 46 .. 59:
// (16 * 20 + 14 * 16) / 30 = 18.13 °C.
TTourSlot SlotWithAStop() {
    turgen::TurFileSpec file;
    int32_t distance = 0;
    for (int i = 0; i < 60; ++i) {
        if (i < 30 || i > 33) distance += 10;
        const int8_t celsius = i < 14 ? 30 : i < 30 ? 20 : i < 46 ? 10 : 16;
        file.Records.push_back({20 * i, distance, 400, 130, 80, celsius});
    }
    file.Markers = {{1000, "Brunnen"}};
    TTourSlot slot;
    ExtractTURData(turgen::BuildTurFile(file), slot.HacBase, slot.TourInfo, slot.BikerInfo, false, TCalcSettings{});
    slot.CopyToVisible();
    return slot;
}

std::string TemperatureLine(const TInfoText& info) {
    for (const TInfoLine& l : info.Lines)
        if (l.Text.startsWith(QStringLiteral("Durschnittliche Temperatur:"))) return l.Text.toStdString();
    return "no temperature line";
}

}  // namespace

// The block keeps the temperatures the tour trusts: after the stop is gone
// from the samples, the 10 °C behind it are still the sensor settling.
TEST(MarkerBlock, TheTemperatureOfTheTourItTrusts) {
    const TTourSlot ref = SlotWithAStop();
    ASSERT_EQ(ref.TourInfo.StillStands.size(), 1u);
    ASSERT_NEAR(ref.TourInfo.dAveTemperature, 544.0 / 30, 1e-9);
    TChartSet set;
    BuildRefSeries(set, ref.HacBase, ref.TourInfo, ref.BikerInfo, {}, 200, 50, {});
    const TChartSeries& markers = set.Series(ctMain, sr::MarkerRef);
    ASSERT_EQ(markers.Points.size(), 3u);  // start, the marker, finish
    const struct {
        std::vector<int> Rows;
        const char* Temperature;
    } cases[] = {
        // The whole tour: the 18,1 °C of the summary.
        {{0, 1, 2}, "Durschnittliche Temperatur:\t\t18,1 °C"},
        // Start to the marker: records 14 .. 29 and 46 .. 50,
        // (16 * 20 + 5 * 16) / 21 = 19.05 °C.
        {{0, 1}, "Durschnittliche Temperatur:\t\t19,0 °C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TemperatureLine(BlockStatistics(c.Rows, markers, set.Series(ctMain, sr::Profile), ref,
                                                  TCalcSettings{}, German)),
                  c.Temperature)
            << c.Rows.size();
}
