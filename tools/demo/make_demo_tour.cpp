// Writes the demo tour that the program opens when it is started without a
// file: a morning ride from Bad Reichenhall over a pass to Berchtesgaden.
// The same program always writes the same bytes.
//
//   make_demo_tour [OUTPUT.tur]   (default src/resources/demo/Alpenpass.tur)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "data/TextCodec.h"
#include "turgen/TurWriter.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// mt19937 is the same everywhere; the standard distributions are not, so the
// noise is drawn by hand.
class TNoise {
public:
    explicit TNoise(uint32_t seed) : rng_(seed) {}
    double Uniform() { return rng_() / 4294967296.0 * 2 - 1; }  // -1 .. 1
private:
    std::mt19937 rng_;
};

enum class TKind { Flat, Climb, Descent, Valley };

struct TSection {
    TKind Kind;
    double UntilKm;        // the section ends at this distance ...
    double UntilAltitude;  // ... or, on a climb or descent, at this altitude
};

// A stop at a distance: Samples of zero speed, then the ride goes on.
struct TStop {
    double AtKm;
    int Samples;
};

struct TRider {
    double Heart = 105;    // bpm, follows its target with a lag
    double Altitude = 470;
    double DistanceM = 0;
    int Time = 0;
};

double Clamp(double v, double lo, double hi) { return std::min(hi, std::max(lo, v)); }

}  // namespace

int main(int argc, char* argv[]) {
    const std::string output = argc > 1 ? argv[1] : "src/resources/demo/Alpenpass.tur";
    const auto w = [](const char* utf8) { return Utf8ToWin1252(utf8); };

    turgen::TurFileSpec tourFile;
    tourFile.HeaderText = "HAC4 Tourdaten";
    tourFile.TourName = w("Über den Alpenpass");
    tourFile.StartPlace = w("Bad Reichenhall");
    tourFile.EndPlace = w("Berchtesgaden");
    tourFile.StartDate = "14.06.2025";
    tourFile.StartTime = "08:42";
    tourFile.Notes = {w("Herrliches Wetter, oben am Pass etwas windig und frisch."),
                  w("Kette nach der Abfahrt geölt, Bremsen quietschen leicht."),
                  w("Nächstes Mal früher starten – im Tal wird es mittags heiß.")};
    tourFile.RecModeLine = "1";
    tourFile.LastName = w("Brandstätter");
    tourFile.FirstName = w("Lukas");
    tourFile.BirthDate = "12.03.1984";
    tourFile.Club = w("RSC Berchtesgadener Land");
    tourFile.WeightLine = "74";
    tourFile.MaxPulseLine = "188";
    tourFile.RestPulseLine = "50";
    tourFile.Material = w("Rennrad, Stahlrahmen, 2×11");
    tourFile.MaterialWeightLine = "10";
    tourFile.UnusedDurationLine = "0";

    const std::vector<TSection> sections = {
        {TKind::Flat, 14.0, 0},        // along the Saalach
        {TKind::Climb, 1e9, 1585},     // the pass road, 6 to 9 %
        {TKind::Flat, 1e9, 0},         // across the top (length set below)
        {TKind::Descent, 1e9, 640},    // down into the valley
        {TKind::Valley, 1e9, 0},       // rolling valley road to the finish
    };
    const std::vector<TStop> shortStops = {{6.3, 3}, {21.5, 4}, {52.8, 2}, {60.1, 5}};
    const int pauseSamples = 38;  // 12 min 40 s at the inn on the pass

    TNoise noise(20250614);
    TRider r;
    std::vector<turgen::TurRecord> records;
    std::vector<turgen::TurMarker> markers;
    const auto km = [&] { return r.DistanceM / 1000; };
    // The device ends a marker's name with ";": the charts and the marker
    // list show the part before it.
    const auto marker = [&](const char* text, int secondsAfter) {
        markers.push_back({r.Time + secondsAfter, w(text) + ";"});
    };
    const auto temperature = [&] {
        // Warmer as the morning goes on, 0.65 °C colder per 100 m of height.
        const double hours = r.Time / 3600.0;
        return 15.5 + 2.2 * hours - 0.0065 * (r.Altitude - 470) + 0.4 * noise.Uniform();
    };
    const auto record = [&](double cadence) {
        turgen::TurRecord rec;
        rec.TimeSecs = r.Time;
        rec.Distance10m = static_cast<int32_t>(r.DistanceM / 10);
        rec.Altitude = static_cast<int16_t>(std::lround(r.Altitude));
        rec.HeartRate = static_cast<uint8_t>(std::lround(Clamp(r.Heart + 1.5 * noise.Uniform(), 60, 200)));
        rec.Cadence = static_cast<int8_t>(std::lround(cadence));
        rec.Temperature = static_cast<int8_t>(std::lround(temperature()));
        records.push_back(rec);
        r.Time += 20;
    };
    const auto standStill = [&](int samples, double restHeart) {
        for (int i = 0; i < samples; ++i) {
            r.Heart += (restHeart - r.Heart) * 0.12;
            record(0);
        }
    };

    record(0);  // standing at the start, the computer just switched on
    size_t nextStop = 0;
    double plateauEnd = 0;
    for (size_t s = 0; s < sections.size(); ++s) {
        const TSection& sec = sections[s];
        const double startKm = km();
        if (sec.Kind == TKind::Climb) marker("Beginn des Anstiegs", 0);
        if (s == 2) plateauEnd = startKm + 0.7;
        if (sec.Kind == TKind::Descent) marker("Abfahrt ins Tal", 0);
        for (;;) {
            const double x = km();
            if (sec.Kind == TKind::Flat && x >= (s == 2 ? plateauEnd : sec.UntilKm)) break;
            if (sec.Kind == TKind::Climb && r.Altitude >= sec.UntilAltitude) break;
            if (sec.Kind == TKind::Descent && r.Altitude <= sec.UntilAltitude) break;
            if (sec.Kind == TKind::Valley && x >= startKm + 19.5) break;

            if (nextStop < shortStops.size() && x >= shortStops[nextStop].AtKm) {
                standStill(shortStops[nextStop].Samples, 100);
                ++nextStop;
            }

            double slope, speed, targetHeart, cadence;
            const double d = x - startKm;
            switch (sec.Kind) {
            case TKind::Flat:
                slope = 0.4 + 0.9 * std::sin(2 * kPi * d / 3.1) + 0.2 * noise.Uniform();
                speed = 28.5 - 1.6 * slope + 1.2 * noise.Uniform();
                targetHeart = 128 + 4 * slope;
                cadence = 88 + 3 * noise.Uniform();
                break;
            case TKind::Climb:
                slope = 7.5 + 1.1 * std::sin(2 * kPi * d / 2.3) + 0.3 * std::sin(2 * kPi * d / 0.7) +
                        0.15 * noise.Uniform();
                speed = 11.2 - 1.35 * (slope - 7.5) + 0.5 * noise.Uniform();
                targetHeart = 163 + 2.2 * (slope - 7.5) + 5 * std::min(1.0, d / 4);
                cadence = 72 + 4 * noise.Uniform();
                break;
            case TKind::Descent:
                slope = -6.6 - 1.0 * std::sin(2 * kPi * d / 2.7) + 0.2 * noise.Uniform();
                speed = 47 + 3.2 * (-slope - 6.6) + 5.5 * std::sin(2 * kPi * d / 1.3) + 1.5 * noise.Uniform();
                targetHeart = 118;
                cadence = speed > 46 ? 0 : 70 + 5 * noise.Uniform();  // coasting when fast
                break;
            case TKind::Valley:
            default:
                slope = -0.35 + 2.6 * std::sin(2 * kPi * d / 4.2) + 0.2 * noise.Uniform();
                speed = 26 - 2.2 * slope + 1.3 * noise.Uniform();
                targetHeart = 136 + 4 * slope;
                cadence = slope < -1.8 ? 0 : 86 + 4 * noise.Uniform();
                break;
            }
            speed = sec.Kind == TKind::Climb ? Clamp(speed, 8, 14)
                    : sec.Kind == TKind::Descent ? Clamp(speed, 40, 60) : Clamp(speed, 15, 38);
            const double step = speed / 3.6 * 20;  // m in 20 s
            r.DistanceM += step;
            r.Altitude += step * slope / 100;
            r.Heart += (targetHeart - r.Heart) * 0.18;
            record(cadence);

            if (sec.Kind == TKind::Flat && s == 0 && markers.empty() && km() >= 9.0)
                marker("Brücke über die Saalach", 7);
            if (sec.Kind == TKind::Valley && markers.size() == 5 && km() - startKm >= 8.0)
                marker("Abzweig Königssee", 13);
        }
        if (sec.Kind == TKind::Climb) {
            marker("Passhöhe", 0);
        }
        if (s == 2) {
            marker("Einkehr auf der Alm", 20);
            standStill(pauseSamples, 92);
        }
    }

    tourFile.Records = std::move(records);
    tourFile.Markers = std::move(markers);
    turgen::WriteTurFile(output, tourFile);
    std::cout << output << ": " << tourFile.Records.size() << " Datensätze, " << tourFile.Markers.size()
              << " Markierungen, " << tourFile.Records.back().Distance10m / 100.0 << " km\n";
    return 0;
}
