// Writes a few small TUR files as the first corpus of the TUR fuzzer.
#include <cstdio>
#include <string>

#include "turgen/KnownRide.h"
#include "turgen/TurWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    using turgen::TurFileSpec;

    TurFileSpec ride = turgen::MakeSyntheticTour(120, 7);
    ride.Notes = {"Notiz", ""};
    // The marker positions are edge cases: the neighbours 29 and 30, a negative one whose last
    // field is false, and one far behind the tour's last record.
    ride.Markers = {{29, "Ampel"}, {30, "Kreuzung"}, {-1, "", false}, {99999, "hinter dem Ende"}, {2385, "Ziel"}};
    turgen::WriteTurFile(dir + "/ride.tur", ride);

    TurFileSpec stops = turgen::MakeSyntheticTour(120, 2);
    // Repeating record 39's distance in records 40 to 57 gives 18 records without progress; the
    // next loop makes only 5, records 80 to 84. The indices must stay below the 120 records made
    // above.
    for (int i = 40; i < 58; ++i) stops.Records[i].Distance10m = stops.Records[39].Distance10m;  // a pause
    for (int i = 80; i < 85; ++i) stops.Records[i].Distance10m = stops.Records[79].Distance10m;  // a short stop
    stops.RecModeLine = "3";
    turgen::WriteTurFile(dir + "/stops.tur", stops);

    TurFileSpec jogging = turgen::MakeSyntheticTour(40, 5);
    jogging.RecModeLine = "0";
    jogging.WeightLine = "300";
    turgen::WriteTurFile(dir + "/jogging.tur", jogging);

    // With a single data set there is no neighbour to take a time step or a difference from.
    TurFileSpec single = turgen::MakeSyntheticTour(1, 1);
    single.Markers = {{5, "einzig"}};
    turgen::WriteTurFile(dir + "/single.tur", single);

    TurFileSpec alpine = turgen::MakeSyntheticTour(60, 9);
    // The climb runs from 2400 to 2400 + 10 * 59 = 2990, which fits into int16_t.
    for (size_t i = 0; i < alpine.Records.size(); ++i) alpine.Records[i].Altitude = static_cast<int16_t>(2400 + 10 * i);
    turgen::WriteTurFile(dir + "/alpine.tur", alpine);

    // Recorded at 5 and 10 s, with stops and markers.
    turgen::WriteTurFile(dir + "/every5s.tur", turgen::MakeKnownRide(5));
    turgen::WriteTurFile(dir + "/every10s.tur", turgen::MakeKnownRide(10));
    return 0;
}
