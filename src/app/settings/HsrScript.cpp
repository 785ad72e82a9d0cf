/*
 * Reads and writes script files that name a reference tour and up to two additional ones. Reading
 * takes the three names from one section, closes a gap between the additional riders, and then
 * turns each name into the absolute path of an existing file. It reports problems through the
 * message sink and returns either the complete list or none at all. Writing stores absolute paths,
 * and the saving variant turns exceptions into messages and a false result.
 */
#include "app/settings/HsrScript.h"

#include <QDir>
#include <QFileInfo>

#include "app/settings/IniFile.h"
#include "app/settings/Messages.h"
#include "data/RovantaError.h"

namespace {

const QString SecScript = QStringLiteral("HAC_Script");
const QString KeyRef = QStringLiteral("REF_File");
const QString KeyAdd1 = QStringLiteral("ADD1_File");
const QString KeyAdd2 = QStringLiteral("ADD2_File");
const QString Quote = QStringLiteral("\"");

using TPairs = std::vector<std::pair<QString, QString>>;

// The value of the first pair of that name (letter case ignored), which is
// then removed; empty when there is none.
QString TakeValue(TPairs& pairs, const QString& name) {
    // The value is copied before the erase, which invalidates the iterator; the loop must not go
    // on after it. If a key occurs twice, the first one counts.
    for (auto it = pairs.begin(); it != pairs.end(); ++it) {
        if (it->first.compare(name, Qt::CaseInsensitive) != 0) continue;
        QString value = it->second;
        pairs.erase(it);
        return value;
    }
    return {};
}

// A folder of that name does not count as a file.
bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

}  // namespace

std::optional<QStringList> ResolveScript(const QString& ScriptPath, const QString& ExeDir,
                                         IMessageSink& Messages) {
    const TIniFile ini(ScriptPath);
    if (ini.LoadFailed()) {
        Messages.SetStatusText(StatusPanelError, ini.LoadError());
        Messages.ShowMessage(TMessageKind::Error,
                             QStringLiteral("Laden der Datei \r\n") + Quote + ScriptPath + Quote +
                                 QStringLiteral("\r\nfehlgeschlagen!\r\n\r\nFehlermeldung:\r\n") + ini.LoadError());
        return std::nullopt;
    }
    TPairs pairs = ini.ReadSectionValues(SecScript);

    const QString ref = TakeValue(pairs, KeyRef);
    // A key with an empty value is treated like a missing one, here and for the additional tours.
    if (ref.isEmpty()) {
        Messages.ShowMessage(TMessageKind::Error,
                             QStringLiteral("HAC-Script Datei enthält keine Referenztour!\r\n\r\n"
                                            "Vorgang wird abgebrochen!"));
        return std::nullopt;
    }
    QStringList list{ref};
    // Both names are taken before either is judged, because the warning below depends on the pair.
    const QString add1 = TakeValue(pairs, KeyAdd1);
    const QString add2 = TakeValue(pairs, KeyAdd2);
    if (!add1.isEmpty()) {
        list << add1;
    } else if (!add2.isEmpty()) {
        Messages.ShowMessage(TMessageKind::Warning,
                             QStringLiteral("HAC-Script Datei enthält Dateinamen für Zusatzfahrer 2,\r\n"
                                            "jedoch NICHT für Zusatzfahrer 1!\r\n\r\n"
                                            "Angegebene Zusatzfahrer2-Datei wird als Zusatztour 1 verwendet."));
    }
    // The position in the list is the role: reference, additional 1, additional 2. With only the
    // second one given, the list is {ref, add2}, so that file moves up to position 1, as the
    // warning says.
    if (!add2.isEmpty()) list << add2;

    // The entries are replaced in place by absolute paths. A relative name is tried against the
    // current folder first and then against the executable's folder, so a file in the current
    // folder wins when both have one.
    for (QString& entry : list) {
        if (FileExists(entry)) {
            entry = QFileInfo(entry).absoluteFilePath();
            continue;
        }
        const QString besideExe = QDir(ExeDir).filePath(entry);
        // Only relative names get the second try; for an absolute one, filePath would return the
        // same path again.
        if (QDir::isRelativePath(entry) && FileExists(besideExe)) {
            entry = QFileInfo(besideExe).absoluteFilePath();
            continue;
        }
        // The first file not found ends the whole operation, even if it is only an additional
        // tour.
        Messages.ShowMessage(TMessageKind::Error,
                             QStringLiteral("Der in der gewählten hsr-Datei angegebene TUR-Dateiname \r\n") + Quote +
                                 entry + Quote + QStringLiteral("\r\nexistiert nicht!\r\n\r\nVorgang wird abgebrochen!"));
        return std::nullopt;
    }
    return list;
}

void WriteScript(const QString& ScriptPath, const QString& RefFileName, const QString& Add1FileName,
                 const QString& Add2FileName) {
    // Scripts hold full paths.
    auto full = [](const QString& path) { return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath(); };
    TIniFile ini(ScriptPath);
    // All three keys are written, also for empty names. Saving over an older script thus clears an
    // additional tour that is no longer chosen, and reading takes the empty value as "none".
    ini.WriteString(SecScript, KeyRef, full(RefFileName));
    ini.WriteString(SecScript, KeyAdd1, full(Add1FileName));
    ini.WriteString(SecScript, KeyAdd2, full(Add2FileName));
    ini.UpdateFile();
}

// Wraps the writing for callers that want no exception: the error text goes to the status panel
// and to a message box, and the result tells whether the script was saved.
bool SaveScript(const QString& ScriptPath, const QString& RefFileName, const QString& Add1FileName,
                const QString& Add2FileName, IMessageSink& Messages) {
    try {
        WriteScript(ScriptPath, RefFileName, Add1FileName, Add2FileName);
        return true;
    } catch (const std::exception& e) {
        const QString text = ErrorText(e);
        Messages.SetStatusText(StatusPanelError, text);
        Messages.ShowMessage(TMessageKind::Error,
                             QStringLiteral("Speichern fehlgeschlagen!\r\n\r\nFehlermeldung:\r\n") + text);
        return false;
    }
}
