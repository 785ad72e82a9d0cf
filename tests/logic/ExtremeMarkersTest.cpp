// The extreme-value markers of a small known tour: one marker at the first
// data set of every stretch at an extreme, on the profile as drawn, with the
// label of its kind; the lists in the order of their kinds, sorted by km.
#include <gtest/gtest.h>

#include "app/charts/ExtremeMarkers.h"

namespace {

const QLocale German(QLocale::German, QLocale::Germany);

struct TSample {
    int Altitude;
    double Slope;
    bool SlopeValid;
    int HeartRate;
    bool HRValid;
    double Power, Speed, Cadence, Temperature;
    bool TempValid;
};

// Data set i lies at km i / 10 (+ Shift, a curve moved by the user).
struct TTour {
    THacBase Hac;
    TChartSet Set;
};

TTour Build(const std::vector<TSample>& samples, int slot = SlotRef, double shift = 0) {
    TTour t;
    t.Hac.SetLength(static_cast<int>(samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) {
        const TSample& s = samples[i];
        THacSet& h = t.Hac[static_cast<int>(i)];
        h.dDistance = static_cast<double>(i) / 10;
        h.Altitude = static_cast<int16_t>(s.Altitude);
        h.dSlope = s.Slope;
        h.SlopeValid = s.SlopeValid;
        h.HeartRate = static_cast<int16_t>(s.HeartRate);
        h.HRValid = s.HRValid;
        h.dSpeed = s.Speed;
        h.dCadence = s.Cadence;
        h.dTemperature = s.Temperature;
        h.TempValid = s.TempValid;
        const double km = h.dDistance + shift;
        t.Set.Series(ctMain, sr::ProfileOf(slot)).Add(km, s.Altitude, Qt::black);
        t.Set.Series(ctMain, sr::SlopeOf(slot)).Add(km, s.Slope, Qt::black);
        t.Set.Series(ctHR, slot).Add(km, s.HeartRate, Qt::black);
        t.Set.Series(ctPower, slot).Add(km, s.Power, Qt::black);
    }
    return t;
}

TExtremeChoice Only(bool TExtremeChoice::*Field) {
    TExtremeChoice c{false, false, false, false, false, false, false, false};
    c.*Field = true;
    return c;
}

// "km: label" of every marker.
std::vector<std::string> Markers(TTour& t, const TExtremeChoice& choice, int slot = SlotRef) {
    FillExtremeMarkers(t.Set, slot, t.Hac, choice, German);
    std::vector<std::string> out;
    for (const TSeriesPoint& p : t.Set.Series(ctMain, sr::MarkerInfosOf(slot)).Points)
        out.push_back(German.toString(p.X, 'f', 1).toStdString() + " " + QString::number(p.Y).toStdString() + ": " +
                      p.Label.toStdString());
    return out;
}

using V = std::vector<std::string>;

}  // namespace

TEST(ExtremeMarkers, OneMarkerPerStretchAtTheMaximumHeartRate) {
    // 160 at sets 1-2 (one stretch), 3 below, 160 at 4, invalid 5, 160 at 6
    // (the invalid set does not end the stretch), 150, 160 at 8.
    const int hr[] = {140, 160, 160, 150, 160, 170, 160, 150, 160};
    const bool valid[] = {true, true, true, true, true, false, true, true, true};
    std::vector<TSample> s;
    for (int i = 0; i < 9; ++i) s.push_back({500 + i, 0, true, hr[i], valid[i], 100, 20, 80, 15, true});
    TTour t = Build(s);
    // The largest y of the heart-rate series counts all points, also the
    // invalid 170: no valid set reaches it, so no marker.
    EXPECT_EQ(Markers(t, Only(&TExtremeChoice::HR)), V{});
    s[5].HeartRate = 150;
    TTour u = Build(s);
    EXPECT_EQ(Markers(u, Only(&TExtremeChoice::HR)), (V{"0,1 501: 160 bpm", "0,4 504: 160 bpm", "0,8 508: 160 bpm"}));
}

TEST(ExtremeMarkers, CadenceSpeedAndTemperatureEdges) {
    std::vector<TSample> s;
    for (int i = 0; i < 5; ++i) s.push_back({400, 0, true, 120, true, 100, 20, 0, 15, true});
    TTour zeroCadence = Build(s);
    EXPECT_EQ(Markers(zeroCadence, Only(&TExtremeChoice::Cadence)), V{"0,0 400: 0 rpm"});
    for (auto& x : s) x.Cadence = -3;
    TTour negative = Build(s);
    EXPECT_EQ(Markers(negative, Only(&TExtremeChoice::Cadence)), V{}) << "the maximum starts from 0";

    // Speed: one decimal and a blank after the unit.
    s[2].Speed = 31.24;
    TTour fast = Build(s);
    EXPECT_EQ(Markers(fast, Only(&TExtremeChoice::Speed)), V{"0,2 400: 31,2 km/h "});

    // The lowest trusted temperature is 12; the untrusted 8 is no minimum,
    // but an untrusted 12 is marked too (the marking looks at all sets).
    const double temp[] = {20, 12, 8, 14, 12};
    const bool trusted[] = {true, true, false, true, false};
    for (int i = 0; i < 5; ++i) {
        s[static_cast<size_t>(i)].Temperature = temp[i];
        s[static_cast<size_t>(i)].TempValid = trusted[i];
    }
    TTour cold = Build(s);
    EXPECT_EQ(Markers(cold, Only(&TExtremeChoice::MinTemp)), (V{"0,1 400: 12,0 °C", "0,4 400: 12,0 °C"}));
    for (auto& x : s) x.TempValid = false;
    TTour untrusted = Build(s);
    TExtremeChoice both = Only(&TExtremeChoice::MinTemp);
    both.MaxTemp = true;
    EXPECT_EQ(Markers(untrusted, both), V{}) << "no trusted temperature, no marker";
}

// Every marker sits on the profile as drawn: a moved comparison curve moves
// them all, also those taken from the samples (cadence, speed, temperature).
// At one km the lists keep their order: a comparison tour's power comes
// after its temperatures, the reference's before them.
TEST(ExtremeMarkers, OnTheMovedProfileInTheOrderOfTheirKinds) {
    std::vector<TSample> s;
    for (int i = 0; i < 4; ++i) s.push_back({600 + 10 * i, 2.5, true, 130, true, 180, 25, 85, 16, true});
    s[2] = {650, 7.54, true, 165, true, 312.6, 38.04, 101, 21.5, true};
    TExtremeChoice all;
    all.MinTemp = false;
    all.Height = false;
    all.Slope = false;
    TTour ref = Build(s, SlotRef);
    EXPECT_EQ(Markers(ref, all, SlotRef),
              (V{"0,2 650: 165 bpm", "0,2 650: 101 rpm", "0,2 650: 38,0 km/h ", "0,2 650: 313 W", "0,2 650: 21,5 °C"}));
    TTour add = Build(s, SlotAdd1, 2.0);
    EXPECT_EQ(Markers(add, all, SlotAdd1),
              (V{"2,2 650: 165 bpm", "2,2 650: 101 rpm", "2,2 650: 38,0 km/h ", "2,2 650: 21,5 °C", "2,2 650: 313 W"}));
    // Slope: 6 % from set 1 to 3, set 2 untrusted (skipped, so 1 to 3 stay
    // one stretch); the altitude's maximum at the end.
    for (int i = 1; i <= 3; ++i) s[static_cast<size_t>(i)].Slope = 6.0;
    s[2].SlopeValid = false;
    s[3].Altitude = 700;
    TExtremeChoice shape{false, false, true, true, false, false, false, false};
    TTour hill = Build(s);
    EXPECT_EQ(Markers(hill, shape), (V{"0,1 610: 6,0 %", "0,3 700: 700 hm"}));
}

TEST(ExtremeMarkers, NoSamplesNoMarkers) {
    TTour empty;
    EXPECT_EQ(Markers(empty, TExtremeChoice{}), V{});
}
