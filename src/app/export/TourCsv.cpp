// The CSV form of an exported tour.
#include "app/export/ExportClock.h"
#include "app/export/ExportValues.h"
#include "app/export/TourExport.h"
#include "data/TextCodec.h"

QByteArray TourCsv(const TExportTour& Tour, TCsvStyle Style) {
    // Spreadsheets with German settings read the local date and time; the
    // machine-readable form names the instant in UTC, as TCX does.
    const bool local = Style.GermanDates;
    std::string csv = CsvLine({local ? "Zeit" : "Zeit (UTC)", "Sekunden seit Start", "km", "Höhe [m]",
                               "Geschwindigkeit [km/h]", "Steigung [%]", "Puls [bpm]", "Trittfrequenz [1/min]",
                               "Temperatur [°C]", "Leistung [W]", "Markierung"},
                              Style);
    const int64_t startUtc = LocalToUtcSeconds(Tour.TourInfo.StartTime);
    const auto number = [&](double value, int decimals) { return CsvNumber(value, decimals, Style); };
    for (size_t i = 0; i < Tour.HacBase.size(); ++i) {
        const THacSet& s = Tour.HacBase[i];
        const int64_t utc = startUtc + Tour.Times[i];
        const std::optional<int> heartRate = ExportHeartRate(s);
        csv += CsvLine({local ? LocalClockText(utc) : UtcIsoText(utc), std::to_string(Tour.Times[i]),
                        number(s.dDistance, 2), std::to_string(s.Altitude),
                        // -1 marks a record whose time step was not positive: no speed.
                        s.dSpeed >= 0 ? number(s.dSpeed, 1) : "", s.SlopeValid ? number(s.dSlope, 1) : "",
                        heartRate ? std::to_string(*heartRate) : "", s.dCadence >= 0 ? number(s.dCadence, 0) : "",
                        s.TempValid ? number(s.dTemperature, 0) : "", std::to_string(ExportPower(s)),
                        CsvText(Win1252ToUtf8(s.MarkerText), Style)},
                       Style);
    }
    return QByteArray::fromStdString(csv);
}
