#pragma once
// Tours written for the export tests, the time zone they run in and a small
// reader of the TCX files they check.
#include <QByteArray>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/export/TourExport.h"
#include "calc/ExtractTURFile.h"
#include "turgen/TurWriter.h"

namespace exporttest {

// Sets TZ for the life of the object; the system's time zone follows it.
class TScopedTimeZone {
public:
    explicit TScopedTimeZone(const char* Zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", Zone, 1);
        tzset();
    }
    ~TScopedTimeZone() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TScopedTimeZone(const TScopedTimeZone&) = delete;
    TScopedTimeZone& operator=(const TScopedTimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

// A tour worked out by hand: 14 records 20 s apart on the flat at 36 km/h
// (200 m a record), 400 m high, rider 75 kg + 10 kg, started 01.06.2024
// 09:00 (07:00 UTC in Berlin's summer time). Records 6 and 7 (120 s, 140 s)
// stand: a short stop of 40 s, the sets that remain are 0-5 and 8-13.
// Heart rates 120 + record up to record 10, then 0, 0 (a dropout) and 131;
// cadence 80 + record, 0 while standing, -1 (no value) in the last record.
// Markers at 60 s (record 3, "Brücke, "alt"") and 200 s (record 10,
// "Kapelle; Rast").
inline turgen::TurFileSpec SmallTour() {
    turgen::TurFileSpec tourFile;
    tourFile.StartDate = "01.06.2024";
    tourFile.StartTime = "09:00";
    const int distance10m[] = {0, 20, 40, 60, 80, 100, 100, 100, 120, 140, 160, 180, 200, 220};
    const int heartRate[] = {120, 121, 122, 123, 124, 125, 125, 125, 126, 127, 128, 0, 0, 131};
    for (int i = 0; i < 14; ++i) {
        turgen::TurRecord r;
        r.TimeSecs = 20 * i;
        r.Distance10m = distance10m[i];
        r.Altitude = 400;
        r.HeartRate = static_cast<uint8_t>(heartRate[i]);
        r.Cadence = static_cast<int8_t>(i == 6 || i == 7 ? 0 : i == 13 ? -1 : 80 + i);
        r.Temperature = 18;
        tourFile.Records.push_back(r);
    }
    tourFile.Markers = {{60, "Br\xFC" "cke, \"alt\""}, {200, "Kapelle; Rast"}};
    return tourFile;
}

// A folder of its own for the files of one test.
class TTourFolder {
public:
    std::string Write(const turgen::TurFileSpec& TourFile, const std::string& Name = "tour.tur") const {
        const std::string path = Path(Name);
        turgen::WriteTurFile(path, TourFile);
        return path;
    }
    std::string Path(const std::string& Name) const { return dir_.filePath(QString::fromStdString(Name)).toStdString(); }
    std::string Root() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
};

// The export of the tour file Path, read and calculated with Settings.
inline QByteArray ExportOf(const std::string& Path, TExportFormat Format, const TCalcSettings& Settings = {}) {
    THacBase hac;
    TTourInfo tour;
    TBikerInfo biker;
    ExtractTURFile(Path, hac, tour, biker, false, Settings);
    const auto result = ExportTour(hac, tour, Path, Format);
    if (const QString* error = std::get_if<QString>(&result)) {
        ADD_FAILURE() << error->toStdString();
        return {};
    }
    return std::get<QByteArray>(result);
}

// The lines of a CSV file (CR LF between them).
inline std::vector<std::string> CsvLines(const QByteArray& Bytes) {
    std::vector<std::string> lines;
    const std::string text = Bytes.toStdString();
    size_t from = 0;
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    EXPECT_EQ(from, text.size()) << "the last line ends in CR LF";
    return lines;
}

struct TTcxPoint {
    std::string Time;
    double Distance = -1;
    int Altitude = 0;
    std::optional<int> HeartRate, Cadence, Watts;
};

struct TTcxLap {
    std::string StartTime;
    double Seconds = -1, Meters = -1;
    int Calories = -1;
    std::optional<int> AverageHeartRate, MaximumHeartRate;
    std::vector<TTcxPoint> Points;
};

struct TTcxActivity {
    std::string Sport, Id, Notes;
    std::vector<TTcxLap> Laps;
    // Every trackpoint of every lap, in order.
    std::vector<TTcxPoint> Points() const {
        std::vector<TTcxPoint> all;
        for (const TTcxLap& lap : Laps) all.insert(all.end(), lap.Points.begin(), lap.Points.end());
        return all;
    }
};

// Reads what the tests check of one activity; elements are found by name
// and namespace, so the reader does not depend on how the writer indents.
inline TTcxActivity ReadTcx(const QByteArray& Bytes) {
    static const QString tcx = QStringLiteral("http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2");
    static const QString ext = QStringLiteral("http://www.garmin.com/xmlschemas/ActivityExtension/v2");
    TTcxActivity activity;
    QXmlStreamReader r(Bytes);
    std::vector<QString> path;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement()) {
            path.pop_back();
            continue;
        }
        if (!r.isStartElement()) continue;
        const QString name = r.name().toString();
        path.push_back(name);
        const bool inTcx = r.namespaceUri() == tcx;
        if (name == QLatin1String("Watts") && r.namespaceUri() == ext) {
            activity.Laps.back().Points.back().Watts = r.readElementText().toInt();
            path.pop_back();
            continue;
        }
        if (!inTcx) continue;
        if (name == QLatin1String("Activity")) {
            activity.Sport = r.attributes().value(QStringLiteral("Sport")).toString().toStdString();
        } else if (name == QLatin1String("Lap")) {
            activity.Laps.push_back({});
            activity.Laps.back().StartTime = r.attributes().value(QStringLiteral("StartTime")).toString().toStdString();
        } else if (name == QLatin1String("Trackpoint")) {
            activity.Laps.back().Points.push_back({});
        } else if (name == QLatin1String("Value") || name == QLatin1String("Id") || name == QLatin1String("Notes") ||
                   name == QLatin1String("Time") || name == QLatin1String("DistanceMeters") ||
                   name == QLatin1String("AltitudeMeters") || name == QLatin1String("Cadence") ||
                   name == QLatin1String("TotalTimeSeconds") || name == QLatin1String("Calories")) {
            const QString text = r.readElementText();
            path.pop_back();
            const bool inPoint = path.back() == QLatin1String("Trackpoint");
            TTcxPoint* point = inPoint ? &activity.Laps.back().Points.back() : nullptr;
            TTcxLap* lap = activity.Laps.empty() ? nullptr : &activity.Laps.back();
            if (name == QLatin1String("Id")) activity.Id = text.toStdString();
            else if (name == QLatin1String("Notes") && path.back() == QLatin1String("Activity")) activity.Notes = text.toStdString();
            else if (name == QLatin1String("Time")) point->Time = text.toStdString();
            else if (name == QLatin1String("DistanceMeters")) (point ? point->Distance : lap->Meters) = text.toDouble();
            else if (name == QLatin1String("AltitudeMeters")) point->Altitude = text.toInt();
            else if (name == QLatin1String("Cadence") && point) point->Cadence = text.toInt();
            else if (name == QLatin1String("TotalTimeSeconds")) lap->Seconds = text.toDouble();
            else if (name == QLatin1String("Calories")) lap->Calories = text.toInt();
            else if (name == QLatin1String("Value")) {
                if (path.back() == QLatin1String("HeartRateBpm")) activity.Laps.back().Points.back().HeartRate = text.toInt();
                else if (path.back() == QLatin1String("AverageHeartRateBpm")) lap->AverageHeartRate = text.toInt();
                else if (path.back() == QLatin1String("MaximumHeartRateBpm")) lap->MaximumHeartRate = text.toInt();
            }
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return activity;
}

}  // namespace exporttest
