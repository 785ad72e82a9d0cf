// The season table over a folder of tours worked out by hand, with files
// that cannot be evaluated among them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ExportTestSupport.h"
#include "app/export/Season.h"

using namespace exporttest;

namespace {

// A flat ride at a constant speed, 20 s a record, rider 75 kg + 10 kg.
turgen::TurFileSpec FlatRide(const std::string& name, const std::string& date, int minutes, int units10mPerRecord,
                             int heartRate) {
    turgen::TurFileSpec tourFile;
    tourFile.TourName = name;
    tourFile.StartDate = date;
    tourFile.StartTime = "08:00";
    for (int i = 0; i <= minutes * 3; ++i) {
        turgen::TurRecord r;
        r.TimeSecs = 20 * i;
        r.Distance10m = units10mPerRecord * i;
        r.Altitude = 300;
        r.HeartRate = static_cast<uint8_t>(heartRate);
        r.Cadence = 85;
        r.Temperature = 18;
        tourFile.Records.push_back(r);
    }
    return tourFile;
}

// Three tours whose file names are not in the order of their dates, a
// damaged one, a jogging tour, a tour whose marker section breaks off, a
// file that is no TUR file and a subfolder.
struct TSeasonFolder {
    TTourFolder Folder;
    std::string Long, Early, Short;
    TSeasonFolder() {
        // 36 km/h for 1 h: 36 km in 3600 s, 286.53885 W (85 kg at 10 m/s),
        // 286.53885 * 3600 / 0.23 / 1000 = 4484.96 kJ: no star.
        Early = Folder.Write(FlatRide("Fr\xFChtour", "05.05.2024", 60, 20, 130), "a_frueh.tur");
        // 36 km/h for 4 h: 144 km, 17939.82 kJ: 1 + (17940 - 5000) div 2000
        // = 7 stars, no climbs.
        Long = Folder.Write(FlatRide("Langer Tag", "12.04.2024", 240, 20, 130), "b_lang.tur");
        // 18 km/h (5 m/s) for 30 min: 9 km, 125 * 0.2440125 + 5 * 85 *
        // 0.0051 * 9.81 = 51.76 W, 405.12 kJ.
        Short = Folder.Write(FlatRide("Kurz", "20.06.2024", 30, 10, 110), "C_KURZ.TUR");
        turgen::TurFileSpec damaged = FlatRide("Kaputt", "01.05.2024", 30, 20, 130);
        damaged.DataCountLine = "500";  // more records than the file holds
        Folder.Write(damaged, "d_kaputt.tur");
        turgen::TurFileSpec jogging = FlatRide("Laufen", "02.05.2024", 30, 5, 150);
        jogging.RecModeLine = "0";
        Folder.Write(jogging, "e_jogging.tur");
        turgen::TurFileSpec cut = FlatRide("Abgebrochen", "03.05.2024", 30, 20, 130);
        cut.MarkerCountLine = "2";  // announces markers the file does not hold
        Folder.Write(cut, "f_abgebrochen.tur");
        std::filesystem::create_directory(Folder.Path("unter"));
        Folder.Write(FlatRide("Im Unterordner", "01.01.2024", 30, 20, 130), "unter/g.tur");
        std::ofstream(Folder.Path("notizen.txt")) << "keine Tour";
    }
};

TEST(Season, RowsByDateTotalsAndFailures) {
    const TSeasonFolder f;
    const TSeason s = ReadSeason(SeasonFiles({f.Folder.Root()}), TCalcSettings{});
    ASSERT_EQ(s.Tours.size(), 3u);
    EXPECT_EQ(s.Tours[0].FileName, f.Long);
    EXPECT_EQ(s.Tours[1].FileName, f.Early);
    EXPECT_EQ(s.Tours[2].FileName, f.Short);
    EXPECT_EQ(s.Tours[0].Date.toStdString(), "Fr, 12.04.2024");
    EXPECT_EQ(s.Tours[1].Name.toStdString(), "Frühtour");
    EXPECT_EQ(s.Tours[0].Stars, 7);
    EXPECT_EQ(s.Tours[1].Stars, 0);
    EXPECT_NEAR(s.Tours[2].Energy, 51.7647375 * 1800 / 0.23 / 1000, 1e-9);

    // 189 km in 5.5 h: 34.36 km/h; heart rate and power weighted by ride
    // time: (130 * 18000 + 110 * 1800) / 19800 = 128.18 bpm,
    // (286.53885 * 18000 + 51.7647375 * 1800) / 19800 = 265.20 W.
    const TSeasonTotals& t = s.Totals;
    EXPECT_EQ(t.Tours, 3);
    EXPECT_NEAR(t.Km, 189, 1e-9);
    EXPECT_NEAR(t.RideSeconds, 19800, 1e-6);
    EXPECT_NEAR(t.AveSpeed, 189 / 5.5, 1e-9);
    ASSERT_TRUE(t.AveHeartRate.has_value());
    EXPECT_NEAR(*t.AveHeartRate, 2538000.0 / 19800, 1e-9);
    EXPECT_NEAR(t.AvePower, (286.53885 * 18000 + 51.7647375 * 1800) / 19800, 1e-6);
    EXPECT_NEAR(t.Energy, 286.53885 * 19800 / 0.23 / 1000 - 286.53885 * 1800 / 0.23 / 1000 +
                              51.7647375 * 1800 / 0.23 / 1000, 1e-6);
    EXPECT_EQ(t.Stars, 7);

    // The files that could not be evaluated, in folder order, each with why.
    const std::string failures = SeasonFailuresText(s);
    const std::string root = f.Folder.Root();
    EXPECT_EQ(failures, "3 Datei(en) nicht ausgewertet:\n"
                        "  " + root + "/d_kaputt.tur: keine lesbare HAC-Tour: Stream read error in ExtractTURFile()\n"
                        "  " + root + "/e_jogging.tur: Es werden keine TUR-Dateien unterstützt, die im\"Jogging-Modus\" "
                        "aufgezeichnet wurden!\n"
                        "  " + root + "/f_abgebrochen.tur: nicht vollständig gelesen: Stream read error\n");
}

TEST(Season, CsvInBothForms) {
    const TSeasonFolder f;
    const TSeason s = ReadSeason(SeasonFiles({f.Folder.Root()}), TCalcSettings{});
    const std::vector<std::string> machine = CsvLines(QByteArray::fromStdString(SeasonCsv(s, CsvMachine)));
    const std::vector<std::string> expected = {
        "Datum,Tour,Strecke [km],Höhenmeter [hm],Fahrzeit,Ø Geschwindigkeit [km/h],Ø Puls [bpm],Ø Leistung [W],"
        "Energie [kJ],Sterne,Datei",
        "2024-04-12,Langer Tag,144.00,0,04:00:00,36.0,130,287,17940,7," + f.Long,
        "2024-05-05,Frühtour,36.00,0,01:00:00,36.0,130,287,4485,0," + f.Early,
        "2024-06-20,Kurz,9.00,0,00:30:00,18.0,110,52,405,0," + f.Short,
        "Summe,3 Touren,189.00,0,05:30:00,34.4,128,265,22830,7,",
    };
    EXPECT_EQ(machine, expected);
    const std::vector<std::string> german = CsvLines(QByteArray::fromStdString(SeasonCsv(s, CsvGerman)));
    ASSERT_EQ(german.size(), 5u);
    EXPECT_EQ(german[3], "20.06.2024;Kurz;9,00;0;00:30:00;18,0;110;52;405;0;" + f.Short);
    EXPECT_EQ(german[4], "Summe;3 Touren;189,00;0;05:30:00;34,4;128;265;22830;7;");
}

TEST(Season, FilesAndFoldersAsGiven) {
    const TSeasonFolder f;
    // A file is taken whatever its name; a missing one is a failure.
    const std::string missing = f.Folder.Path("fehlt.tur");
    const TSeason s = ReadSeason(SeasonFiles({f.Short, f.Folder.Path("notizen.txt"), missing}), TCalcSettings{});
    ASSERT_EQ(s.Tours.size(), 1u);
    ASSERT_EQ(s.Failures.size(), 2u);
    EXPECT_EQ(s.Failures[0].Reason, "keine lesbare HAC-Tour: Stream read error in ExtractTURFile()");
    EXPECT_EQ(s.Failures[1].FileName, missing);
    EXPECT_EQ(s.Failures[1].Reason, "nicht gefunden");
    // No heart rate in any tour: the totals have none either.
    const TSeason none = ReadSeason({f.Folder.Write(FlatRide("Ohne Puls", "01.07.2024", 30, 20, 0), "x.tur")},
                                    TCalcSettings{});
    ASSERT_EQ(none.Tours.size(), 1u);
    EXPECT_EQ(none.Tours[0].AveHeartRate, 0);
    EXPECT_FALSE(none.Totals.AveHeartRate.has_value());
    EXPECT_NE(SeasonText(none).find("Summe          1 Tour"), std::string::npos) << SeasonText(none);
}

TEST(Season, ProgressAfterEveryFile) {
    const TSeasonFolder f;
    std::vector<std::pair<int, int>> told;
    ReadSeason(SeasonFiles({f.Folder.Root()}), TCalcSettings{}, [&](int done, int total) { told.push_back({done, total}); });
    const std::vector<std::pair<int, int>> expected{{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}};
    EXPECT_EQ(told, expected);
}

}  // namespace
