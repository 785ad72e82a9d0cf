/*
 * Turns a calculated tour into TCX or CSV bytes and puts them on disk. A slot export picks the
 * sets as recorded, reads the record times again from the tour file, hands sets, tour info and
 * times to the writer of the chosen format, and saves the bytes only when no error text came back.
 * Errors travel as German texts, either as the second alternative of a variant or as a filled
 * optional. A single table ties each format to its dialog filter and file suffix, which keeps the
 * lookups at the end consistent with each other.
 */
#include "app/export/TourExport.h"

#include <QFile>
#include <QSaveFile>
#include <array>

#include "app/export/RecordTimes.h"
#include "app/slots/TourSlot.h"
#include "data/TextCodec.h"
#include "data/TurParser.h"

namespace {

struct TFormatEntry {
    TExportFormat Format;
    const char* Filter;
    const char* Suffix;
};
// The filter texts must differ, because the chosen format is found again by comparing the whole
// text. The suffix could not serve for that: both CSV rows have "csv".
const std::array<TFormatEntry, 3> kFormats{{
    {TExportFormat::Tcx, "TCX-Datei (*.tcx)", "tcx"},
    {TExportFormat::Csv, "CSV-Datei (*.csv)", "csv"},
    {TExportFormat::CsvGerman, "CSV-Datei für Tabellenkalkulation, Semikolon und Dezimalkomma (*.csv)", "csv"},
}};

QString Quoted(const std::string& fileName) { return "\"" + QString::fromStdString(EnsureUtf8(fileName)) + "\""; }

}  // namespace

std::variant<QByteArray, QString> ExportTour(const THacBase& HacBase, const TTourInfo& TourInfo,
                                             const std::string& FileName, TExportFormat Format) {
    if (HacBase.empty()) return QStringLiteral("Die Tour enthält keine Datensätze, die exportiert werden könnten.");
    std::optional<std::vector<int64_t>> times;
    try {
        times = RecordTimesOf(HacBase, ReadRecordedSets(LoadTURFile(FileName)));
    } catch (const std::exception& e) {
        return "Die Zeiten der Datensätze konnten nicht aus der Tour-Datei " + Quoted(FileName) +
               " gelesen werden:\n" + QString::fromStdString(EnsureUtf8(e.what()));
    }
    // No exception but no times either: the file was readable, yet its records do not match the
    // sets in memory.
    if (!times)
        return "Die Datensätze passen nicht mehr zur Tour-Datei " + Quoted(FileName) +
               "; sie wurde seit dem Laden verändert. Bitte die Tour neu laden.";
    // Holds references only, so the times must live until the writer has returned its bytes.
    const TExportTour tour{HacBase, TourInfo, *times};
    switch (Format) {
        case TExportFormat::Tcx:
            return TourTcx(tour);
        case TExportFormat::Csv:
            return TourCsv(tour, CsvMachine);
        case TExportFormat::CsvGerman:
            return TourCsv(tour, CsvGerman);
    }
    return QByteArray();
}

std::optional<QString> WriteExportFile(const QString& Path, const QByteArray& Bytes) {
    QSaveFile file(Path);
    // The chain stops at the first failure, and a short write counts as one. Without the commit,
    // QSaveFile drops its temporary file and an existing file at Path stays as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size() && file.commit()) return std::nullopt;
    return "Die Datei \"" + Path + "\" konnte nicht geschrieben werden:\n" + file.errorString();
}

std::optional<QString> ExportSlotTour(const TTourSlot& Slot, const QString& Path, TExportFormat Format) {
    if (Slot.FileName.isEmpty() || Slot.HacBase.empty()) return QStringLiteral("Es ist keine Tour geladen.");
    // A mirrored profile is a view; the file holds the tour as it was ridden.
    const THacBase& sets = Slot.SamplesMirrored ? Slot.MirrorBackup : Slot.HacBase;
    const auto result = ExportTour(sets, Slot.TourInfo, QFile::encodeName(Slot.FileName).toStdString(), Format);
    if (const QString* error = std::get_if<QString>(&result)) return *error;
    return WriteExportFile(Path, std::get<QByteArray>(result));
}

QStringList ExportFileFilters() {
    QStringList filters;
    for (const TFormatEntry& f : kFormats) filters << QString::fromUtf8(f.Filter);
    return filters;
}

std::optional<TExportFormat> ExportFormatOfFilter(const QString& Filter) {
    for (const TFormatEntry& f : kFormats)
        if (Filter == QString::fromUtf8(f.Filter)) return f.Format;
    return std::nullopt;
}

QString ExportFileSuffix(TExportFormat Format) {
    for (const TFormatEntry& f : kFormats)
        if (f.Format == Format) return QString::fromUtf8(f.Suffix);
    return {};
}
