/*
 * Appends error texts to an INI file, each under a key made from the current tick count. Each call
 * opens the file, finds a free key for every text, reduces the text to one line and writes the
 * file back once at the end.
 */
#include "app/settings/ErrorLog.h"

#include <ctime>

#include "app/settings/IniFile.h"
#include "data/TextCodec.h"

namespace {

// One line of UTF-8: a message may quote bytes of a tour file.
std::string ForLog(const std::string& text) {
    std::string out;
    const std::string utf8 = EnsureUtf8(text);
    for (size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        // Dropping the CR of a CR LF pair leaves one blank instead of two: "a\r\nb" becomes "a b".
        if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
        out += (c == '\r' || c == '\n' || c == '\0') ? ' ' : c;
    }
    return out;
}

}  // namespace

uint64_t TSystemTickClock::TickCount() const {
    // This clock also counts the time the system was suspended. 12 s and 345678901 ns give 12345.
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

const ITickClock& SystemTickClock() {
    static const TSystemTickClock clock;
    return clock;
}

// The clock is kept by reference and must outlive the log; the default one is static.
TErrorLog::TErrorLog(QString LogPath, const ITickClock& Clock) : path_(std::move(LogPath)), clock_(Clock) {}

void TErrorLog::Log(const std::string& Section, const std::string& Text) const {
    Log(Section, std::vector<std::string>{Text});
}

void TErrorLog::Log(const std::string& Section, const std::vector<std::string>& Texts) const {
    if (Texts.empty()) return;
    TIniFile ini(path_);
    const QString section = QString::fromStdString(Section);
    for (const std::string& text : Texts) {
        const QString base = QStringLiteral("Ticks_") + QString::number(clock_.TickCount());
        QString key = base;
        // Texts of one call often share a tick: three at tick 500 get "Ticks_500", "Ticks_500_2"
        // and "Ticks_500_3".
        for (int n = 2; ini.ValueExists(section, key); ++n) key = base + QLatin1Char('_') + QString::number(n);
        ini.WriteString(section, key, QString::fromStdString(ForLog(text)));
    }
    ini.UpdateFile();
}
