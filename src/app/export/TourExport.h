#pragma once
// Export of a tour to the files other programs read: TCX (Training Center
// XML v2, which training platforms import) and CSV (one row per data set).
// The window's "Exportieren..." and rovanta-cli export both end here.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/export/CsvFormat.h"
#include "data/ConvConstTypes.h"

struct TTourSlot;

enum class TExportFormat { Tcx, Csv, CsvGerman };

// A calculated tour with the record time of each of its sets (s from the
// start of the recording; see RecordTimesOf).
struct TExportTour {
    const THacBase& HacBase;
    const TTourInfo& TourInfo;
    const std::vector<int64_t>& Times;
};

// One activity of sport "Biking", one lap per section between markers, one
// trackpoint per data set: time in UTC, altitude, distance in metres, the
// valid heart rate, the cadence and the modelled power (TPX/Watts of the
// Garmin activity extension). No positions: the device records none.
QByteArray TourTcx(const TExportTour& Tour);

// A header line, then one row per data set: local or UTC time, seconds
// from the start, km, altitude, speed, slope, heart rate, cadence,
// temperature, power and marker text. Values the calculations do not trust
// (slope, heart rate, temperature) are left empty.
QByteArray TourCsv(const TExportTour& Tour, TCsvStyle Style);

// The export of a calculated tour that was read from FileName; the record
// times are read from the file again. The bytes, or a German error text.
std::variant<QByteArray, QString> ExportTour(const THacBase& HacBase, const TTourInfo& TourInfo,
                                             const std::string& FileName, TExportFormat Format);

// Replaces Path with Bytes in one step (a crash leaves the old file or the
// new one, never half of one). A German error text, or none.
std::optional<QString> WriteExportFile(const QString& Path, const QByteArray& Bytes);

// "Datei" > "Exportieren...": the tour of Slot as it is now (rider weight and
// heart-rate filter included, a mirrored profile as recorded) written to
// Path. A German error text for the message box, or none.
std::optional<QString> ExportSlotTour(const TTourSlot& Slot, const QString& Path, TExportFormat Format);

// The filters of the save dialog, one per format, in the order of
// TExportFormat: "TCX-Datei (*.tcx)", "CSV-Datei (*.csv)", ...
QStringList ExportFileFilters();
// The format of the filter the user chose; none for a text that is no filter
// of ExportFileFilters.
std::optional<TExportFormat> ExportFormatOfFilter(const QString& Filter);
// "tcx" or "csv", for the dialog's default suffix.
QString ExportFileSuffix(TExportFormat Format);
