#pragma once
// One batch of reads or writes on an INI file. The constructor reads the file
// (a missing file is empty); reads take the caller's default for a missing
// section or key and for a malformed value; writes change the text in memory
// and UpdateFile() replaces the file atomically and durably (temporary file,
// flush to disk, rename), so a crash or a full disk never leaves a truncated
// file. Content the program does not understand stays in the file.
// The file is UTF-8; names and values here are QStrings.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/settings/IniText.h"
#include "data/DateTimeUtils.h"

class TIniFile {
public:
    explicit TIniFile(QString FileName);

    const QString& FileName() const { return fileName_; }
    // The file exists but could not be read: reads give defaults and
    // UpdateFile() refuses to replace it.
    bool LoadFailed() const { return !loadError_.isEmpty(); }
    const QString& LoadError() const { return loadError_; }

    bool SectionExists(const QString& Section) const;
    bool ValueExists(const QString& Section, const QString& Key) const;
    QString ReadString(const QString& Section, const QString& Key, const QString& Default) const;
    // Decimal text; anything that is not a 32-bit integer gives the default.
    int32_t ReadInteger(const QString& Section, const QString& Key, int32_t Default) const;
    // Read as an integer, any non-zero value is true.
    bool ReadBool(const QString& Section, const QString& Key, bool Default) const;
    // Short date text "dd.mm.yyyy"; empty or unparsable gives the default.
    TDateTime ReadDate(const QString& Section, const QString& Key, TDateTime Default) const;
    // The key lines of a section in file order (key, value).
    std::vector<std::pair<QString, QString>> ReadSectionValues(const QString& Section) const;
    QStringList ReadSections() const;

    void WriteString(const QString& Section, const QString& Key, const QString& Value);
    void WriteInteger(const QString& Section, const QString& Key, int32_t Value);
    void WriteBool(const QString& Section, const QString& Key, bool Value);  // "1" / "0"
    void WriteDate(const QString& Section, const QString& Key, TDateTime Value);
    void EraseSection(const QString& Section);
    void DeleteKey(const QString& Section, const QString& Key);

    // Writes the changes. Does nothing when nothing was written. Raises
    // ERovanta with the reason when the file cannot be replaced; the old
    // file then stays as it was.
    void UpdateFile();

private:
    QString fileName_;
    QString loadError_;
    TIniText text_;
    bool dirty_ = false;
};

// Replaces FileName by Data: temporary file in the same folder, flushed to
// disk, renamed over the old file. Raises ERovanta on failure.
void WriteFileAtomically(const QString& FileName, const std::string& Data);
