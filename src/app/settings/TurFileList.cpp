/*
 * Builds the list of tour files in a folder and reorders it. Filling and the two tour-based sorts
 * read each file's header through the same helper, which collects reader errors as texts; these go
 * to the log in one batch after the loop, so a single bad file does not end the run. Sorting pairs
 * each path with a key, sorts the pairs and keeps only the paths.
 */
#include "app/settings/TurFileList.h"

#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <vector>

#include "app/settings/ErrorLog.h"
#include "data/RovantaError.h"
#include "data/TextCodec.h"
#include "calc/ExtractTURFile.h"

namespace {

std::string U8(const QString& s) { return s.toUtf8().toStdString(); }

// The header data of one file as the list operations need it. A file the
// reader fails on counts as not recorded in jogging mode.
struct THeader {
    TTourInfo TourInfo;
    bool Failed = false;
};

// Lets no std::exception out: the message is appended to errors and the header is returned with
// TourInfo as it stands at that point, so the loops calling this carry on with the next file.
THeader ReadHeader(const QString& path, std::vector<std::string>& errors) {
    THeader h;
    THacBase hacBase;
    TBikerInfo biker;
    try {
        ExtractTURFile(QFile::encodeName(path).toStdString(), hacBase, h.TourInfo, biker, true, TCalcSettings{});
    } catch (const std::exception& e) {
        errors.emplace_back(e.what());
        h.Failed = true;
    }
    return h;
}

// The log is a diagnosis: a log that cannot be written does not stop the list.
void LogErrors(const TErrorLog& log, const std::string& section, const std::vector<std::string>& errors) {
    try {
        log.Log(section, errors);
    } catch (const std::exception&) {
    }
}

// QLocale() is the application's default locale, so the place of umlauts in the order depends on
// it.
QCollator CaseInsensitiveCollator() {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

template <typename Key, typename Less>
QStringList SortedPaths(std::vector<std::pair<Key, QString>>& keyed, Less less) {
    // The sort is stable and compares only the keys, so equal keys keep their earlier order: after
    // a sort by file name, tours with the same start time stay in name order.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    QStringList out;
    out.reserve(static_cast<qsizetype>(keyed.size()));
    for (auto& [key, path] : keyed) out << path;
    return out;
}

// Serves both tour sorts: byName selects which of the two key vectors is filled, the other stays
// empty. The headers are read from disk again on every call.
QStringList ByTourField(const QStringList& list, const TErrorLog& log, const std::string& section, bool byName) {
    const QCollator collator = CaseInsensitiveCollator();
    std::vector<std::string> errors;
    std::vector<std::pair<TDateTime, QString>> byDate;
    std::vector<std::pair<QCollatorSortKey, QString>> byText;
    for (const QString& path : list) {
        const THeader h = ReadHeader(path, errors);
        if (h.TourInfo.RecMode == RecModeJogging) continue;
        // The collation key is computed once per file, so the comparisons need no further
        // conversion. The tour name is Windows-1252 and has to become UTF-8 before QString takes
        // it.
        if (byName)
            byText.emplace_back(collator.sortKey(QString::fromStdString(Win1252ToUtf8(h.TourInfo.TourName))), path);
        else
            byDate.emplace_back(h.TourInfo.StartTime, path);
    }
    LogErrors(log, section, errors);
    if (byName) return SortedPaths(byText, [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
    return SortedPaths(byDate, std::less<TDateTime>());
}

}  // namespace

void FillTURFileList(QStringList* List, const QString& FileName, const TErrorLog& Log, const QString& ClassName) {
    const std::string where = "\r\nFunktion: " + U8(ClassName) + ".FillTURFileList()";
    if (!List) throw ERovanta("internal error: no stringlist for TUR-files assigned!" + where);
    List->clear();

    // The slash stays in dirPart so that dirPart + name has the same form as FileName:
    // "Touren/a.tur" gives "Touren/", while a bare "a.tur" gives an empty prefix and lists ".".
    const qsizetype slash = FileName.lastIndexOf(QLatin1Char('/'));
    const QString dirPart = slash >= 0 ? FileName.left(slash + 1) : QString();
    const QDir dir(dirPart.isEmpty() ? QStringLiteral(".") : dirPart);
    const QStringList names = dir.entryList({QStringLiteral("*.tur")}, QDir::Files | QDir::Hidden | QDir::System,
                                            QDir::Unsorted);
    // List is already empty when this is raised. The test counts names before the jogging filter,
    // so a folder with nothing but jogging tours yields an empty list and no exception.
    if (names.isEmpty()) throw ERovanta("aktuelles Verzeichnis enthält keine TUR-Dateien!" + where);

    std::vector<std::string> errors;
    for (const QString& name : names) {
        if (name.isEmpty()) continue;
        const QString path = dirPart + name;
        if (ReadHeader(path, errors).TourInfo.RecMode != RecModeJogging) *List << path;
    }
    LogErrors(Log, LogSectionFill, errors);
}

void SortTURFileListBy(TTURSortOrder Order, QStringList* List, const TErrorLog& Log, const QString& ClassName) {
    const std::string where = "\r\nFunktion: " + U8(ClassName) + ".SortTURFileListBy()";
    if (!List) throw ERovanta("internal error: no stringlist for TUR-files assigned!" + where);
    // Each case assigns to List only after its sort has finished, so a failure on the way leaves
    // the previous list in place.
    try {
        switch (Order) {
            case tsoTourDate:
                *List = ByTourField(*List, Log, LogSectionSort, false);
                break;
            case tsoTURName:
                *List = ByTourField(*List, Log, LogSectionSortName, true);
                break;
            case tsoFileDate: {
                std::vector<std::pair<QDateTime, QString>> keyed;
                for (const QString& path : *List) {
                    const QDateTime time = QFileInfo(path).lastModified();
                    if (time.isValid()) keyed.emplace_back(time, path);
                }
                *List = SortedPaths(keyed, std::less<QDateTime>());
                break;
            }
            case tsoFileName: {
                const QCollator collator = CaseInsensitiveCollator();
                std::vector<std::pair<QCollatorSortKey, QString>> keyed;
                for (const QString& path : *List) keyed.emplace_back(collator.sortKey(path), path);
                *List = SortedPaths(keyed, [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
                break;
            }
            // tsoNone ends here too: the list keeps the order it has, and folder order comes only
            // from a new FillTURFileList().
            default:
                break;
        }
    } catch (const std::exception& e) {
        throw ERovanta("Sortierung konnte nicht durchgeführt werden!" + where + "\r\nReason: " + e.what());
    }
}

// Only letter case is ignored, so Path must have the same form as the entries: "./a.tur" does not
// match "a.tur".
int IndexOfTURFile(const QStringList& List, const QString& Path) {
    for (qsizetype i = 0; i < List.size(); ++i)
        if (List[i].compare(Path, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}
