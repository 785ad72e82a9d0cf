#pragma once
// The about box's system information on Linux, without widgets: the facts
// read from the system (os-release, uname, /proc, the user's folders), their
// captions and texts, and the text the box copies to the clipboard.
#include <QDateTime>
#include <QLocale>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

// Memory figures of /proc/meminfo, in kilobytes.
struct TMemoryStatus {
    qint64 TotalKb = 0;
    qint64 AvailableKb = 0;
    qint64 SwapTotalKb = 0;
    qint64 SwapFreeKb = 0;
    qint64 CommitLimitKb = 0;  // what the system may hand out: the virtual memory
    qint64 CommittedKb = 0;
};

struct TSystemFacts {
    QString Distribution;  // empty: unknown
    QString Kernel;
    std::optional<TMemoryStatus> Memory;
    QSize Screen;
    int ScreenDepth = 0;  // bits per pixel
    QString HomeDir, ConfigDir;
    int Processors = 0;
    QString ProcessorName;
    double ClockMHz = 0;  // 0: not known
    QDateTime Now;
    std::optional<double> UptimeSeconds;
    QString UserName, HostName;
};

// Readers of the system's files below Root ("/", or a folder of copies).
// Name and version of the distribution from etc/os-release (or
// usr/lib/os-release); empty when neither can be read.
QString ReadDistribution(const QString& Root);
std::optional<TMemoryStatus> ReadMemoryStatus(const QString& Root);
// Seconds since the system started (proc/uptime).
std::optional<double> ReadUptime(const QString& Root);
// Model name of the first processor (proc/cpuinfo); empty when not stated.
QString ReadProcessorName(const QString& Root);
// Its clock in MHz: the current one of proc/cpuinfo, else the highest of
// cpufreq; 0 when neither is known.
double ReadClockMHz(const QString& Root);

// Everything besides the screen, which belongs to the caller's window.
TSystemFacts GatherSystemFacts(const QString& Root, const QString& ConfigDir);

// One caption per line of the values.
QStringList SystemInfoCaptions();
QStringList SystemInfoValues(const TSystemFacts& Facts, const QLocale& Locale);

// "2,40 GHz" from 1000 MHz on, else "800 MHz".
QString ClockText(double MHz, const QLocale& Locale);
// Whole days + " Tage, " + hh:mm:ss of the rest.
QString UptimeText(double Seconds);

// "SYSTEM-INFORMATIONEN", the system lines, "APPLIKATIONS-INFORMATIONEN" and
// the application lines; each line the caption padded to 30 characters and
// its value, one more line than the longer column has.
QString InfoClipboardText(const QStringList& SysCaptions, const QStringList& SysValues,
                          const QStringList& AppCaptions, const QStringList& AppValues);

}  // namespace shell
