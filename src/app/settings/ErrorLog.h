#pragma once
// The error log: an INI file with one section per failing operation
// ("Exception_ExtractTURFile_DoLoadRefTUR", ...), key "Ticks_" + the
// millisecond tick count, value the error text.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// Sections of reader errors met while loading a tour into a slot.
inline const std::string LogSectionLoadRef = "Exception_ExtractTURFile_DoLoadRefTUR";
inline const std::string LogSectionLoadAdd1 = "Exception_ExtractTURFile_DoLoadAdd1TUR";
inline const std::string LogSectionLoadAdd2 = "Exception_ExtractTURFile_DoLoadAdd2TUR";

// The system's millisecond tick count; tests replace it.
class ITickClock {
public:
    virtual ~ITickClock() = default;
    virtual uint64_t TickCount() const = 0;
};

// Milliseconds since the system started.
class TSystemTickClock : public ITickClock {
public:
    uint64_t TickCount() const override;
};
const ITickClock& SystemTickClock();

class TErrorLog {
public:
    explicit TErrorLog(QString LogPath, const ITickClock& Clock = SystemTickClock());

    // Appends one entry. Line breaks in the text are written as blanks so that
    // the entry stays one line. Two entries of the same tick in one section
    // get the keys "Ticks_<n>" and "Ticks_<n>_2", so neither is lost.
    // Raises ERovanta when the log cannot be written.
    void Log(const std::string& Section, const std::string& Text) const;
    // Several entries of one section in one opening of the file.
    void Log(const std::string& Section, const std::vector<std::string>& Texts) const;

    const QString& Path() const { return path_; }

private:
    QString path_;
    const ITickClock& clock_;
};
