// The TCX form of an exported tour, written with QXmlStreamWriter.
#include <QXmlStreamWriter>
#include <algorithm>
#include <fmt/format.h>

#include "app/export/ExportClock.h"
#include "app/export/ExportLaps.h"
#include "app/export/ExportValues.h"
#include "app/export/TourExport.h"
#include "data/Numbers.h"
#include "data/TextCodec.h"

namespace {

// Namespace names are compared as text, so the declarations and the elements below must use
// exactly these strings.
const QString kTcx = QStringLiteral("http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2");
const QString kActivityExtension = QStringLiteral("http://www.garmin.com/xmlschemas/ActivityExtension/v2");

// fmt ignores the locale here, so the decimal separator is a point even on a German system:
// 1234.56 gives "1234.6".
QString Fixed1(double value) { return QString::fromStdString(fmt::format("{:.1f}", value)); }
QString Integer(long long value) { return QString::number(value); }

// The schema's unsigned short.
long long UnsignedShort(long long value) { return std::clamp<long long>(value, 0, 65535); }

// The schema wraps each heart rate in a Value child; the caller names the outer element, which
// serves trackpoints as well as lap averages and maxima.
void HeartRate(QXmlStreamWriter& w, const QString& element, int bpm) {
    w.writeStartElement(element);
    w.writeTextElement(QStringLiteral("Value"), Integer(bpm));
    w.writeEndElement();
}

// Texts of the tour file may hold control bytes that XML 1.0 cannot carry.
std::string XmlChars(std::string text) {
    // The cast matters where char is signed: the bytes of "ö" in UTF-8 (C3 B6) would be negative,
    // count as below 0x20 and be erased.
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n'; }),
               text.end());
    return text;
}

// The tour name comes first, then the notes on a new line if they hold more than blanks and line
// breaks. "Alpen" with "Tag 1\r\nTag 2" gives "Alpen\nTag 1\nTag 2". Carriage returns go before
// the test, so notes of nothing but line ends count as empty.
QString Notes(const TTourInfo& tour) {
    std::string notes = Win1252ToUtf8(tour.TourName);
    std::string lines = Win1252ToUtf8(tour.Notes);
    lines.erase(std::remove(lines.begin(), lines.end(), '\r'), lines.end());
    if (lines.find_first_not_of(" \n") != std::string::npos) notes += "\n" + lines;
    return QString::fromStdString(XmlChars(notes));
}

// The schema fixes the order of the child elements, so a new value has to go in at its place in
// that sequence and not simply at the end.
void Trackpoint(QXmlStreamWriter& w, const THacSet& s, int64_t utc) {
    w.writeStartElement(QStringLiteral("Trackpoint"));
    w.writeTextElement(QStringLiteral("Time"), QString::fromStdString(UtcIsoText(utc)));
    w.writeTextElement(QStringLiteral("AltitudeMeters"), Integer(s.Altitude));
    // The distance is kept in km and TCX wants metres: 12.3456 becomes "12345.6".
    w.writeTextElement(QStringLiteral("DistanceMeters"), Fixed1(s.dDistance * 1000));
    // Without a valid heart rate the element is left out; a 0 would read as a measured value.
    if (const auto bpm = ExportHeartRate(s)) HeartRate(w, QStringLiteral("HeartRateBpm"), *bpm);
    // The schema knows cadences up to 254.
    if (s.dCadence >= 0 && s.dCadence <= 254)
        w.writeTextElement(QStringLiteral("Cadence"), Integer(RoundHalfEvenInt(s.dCadence)));
    w.writeStartElement(QStringLiteral("Extensions"));
    w.writeStartElement(kActivityExtension, QStringLiteral("TPX"));
    // Clamped to the schema's range: -5 W is written as 0, 70000 W as 65535.
    w.writeTextElement(kActivityExtension, QStringLiteral("Watts"), Integer(UnsignedShort(ExportPower(s))));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
}

// The lap's indices address the data sets and the record times alike, so both vectors must have
// the same length. The lap starts at the time of its first set.
void Lap(QXmlStreamWriter& w, const TExportTour& tour, const TExportLap& lap, int64_t startUtc) {
    w.writeStartElement(QStringLiteral("Lap"));
    w.writeAttribute(QStringLiteral("StartTime"),
                     QString::fromStdString(UtcIsoText(startUtc + tour.Times[static_cast<size_t>(lap.First)])));
    w.writeTextElement(QStringLiteral("TotalTimeSeconds"), Fixed1(lap.Seconds));
    w.writeTextElement(QStringLiteral("DistanceMeters"), Fixed1(lap.Meters));
    w.writeTextElement(QStringLiteral("Calories"), Integer(UnsignedShort(lap.Calories)));
    // An average of 0 means that the lap has no heart rate; the maximum is then left out too.
    if (lap.AverageHeartRate > 0) {
        HeartRate(w, QStringLiteral("AverageHeartRateBpm"), lap.AverageHeartRate);
        HeartRate(w, QStringLiteral("MaximumHeartRateBpm"), lap.MaximumHeartRate);
    }
    w.writeTextElement(QStringLiteral("Intensity"), QStringLiteral("Active"));
    w.writeTextElement(QStringLiteral("TriggerMethod"), QStringLiteral("Manual"));
    w.writeStartElement(QStringLiteral("Track"));
    // First 10 and Count 5 cover the sets 10 to 14; the set at First + Count is not part of this
    // lap.
    for (int i = lap.First; i < lap.First + lap.Count; ++i)
        Trackpoint(w, tour.HacBase[static_cast<size_t>(i)], startUtc + tour.Times[static_cast<size_t>(i)]);
    w.writeEndElement();
    w.writeEndElement();
}

}  // namespace

QByteArray TourTcx(const TExportTour& Tour) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    // No indentation: the writer builds each indent piece by piece, which
    // more than doubles the time of a long tour; importers do not need it.
    w.writeStartDocument();
    // Both declarations come before the root element, so they are written on it and hold for the
    // whole document. Declared later, the extension's prefix would be missing at the root and the
    // writer would have to declare the namespace further down.
    w.writeDefaultNamespace(kTcx);
    w.writeNamespace(kActivityExtension, QStringLiteral("ns3"));
    w.writeStartElement(kTcx, QStringLiteral("TrainingCenterDatabase"));
    w.writeStartElement(QStringLiteral("Activities"));
    w.writeStartElement(QStringLiteral("Activity"));
    w.writeAttribute(QStringLiteral("Sport"), QStringLiteral("Biking"));
    // The local start is converted once, and laps and trackpoints add their seconds to the UTC
    // value. A change to or from summer time during the ride therefore causes no jump.
    const int64_t startUtc = LocalToUtcSeconds(Tour.TourInfo.StartTime);
    w.writeTextElement(QStringLiteral("Id"), QString::fromStdString(UtcIsoText(startUtc)));
    // A tour without data sets has no lap, which the schema does not allow;
    // the callers export calculated tours, which have two sets at least.
    for (const TExportLap& lap : ExportLaps(Tour.HacBase, Tour.TourInfo)) Lap(w, Tour, lap, startUtc);
    const QString notes = Notes(Tour.TourInfo);
    // Trimming serves the test only; the text is written untrimmed. The schema places the notes
    // after the laps.
    if (!notes.trimmed().isEmpty()) w.writeTextElement(QStringLiteral("Notes"), notes);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}
