/*
 * Collects facts about the running Linux system and turns them into German captions and values for
 * display or the clipboard. GatherSystemFacts fills a TSystemFacts from files below Root, system
 * calls and Qt; SystemInfoValues then formats it without reading the system again. It also uses
 * the screen size and depth, which GatherSystemFacts does not set, so the caller supplies them in
 * between. Captions and values are separate lists matched only by position. A source that cannot
 * be read leaves its fact empty, and most such facts appear as "<unknown>".
 */
#include "app/shell/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <cmath>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "app/common/DisplayText.h"
#include "data/DateTimeUtils.h"

namespace shell {

namespace {

const QString kUnknown = QStringLiteral("<unknown>");

// The file's text; nothing when it cannot be read. Files of /proc report no
// size, so the whole file is read as it comes.
std::optional<QString> ReadText(const QString& Root, const QString& Path)
{
    // Path has to be relative: QDir::filePath returns an absolute path unchanged, and Root would
    // then have no effect.
    QFile f(QDir(Root).filePath(Path));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(f.readAll());
}

// The value of "Key: value" lines (cpuinfo, meminfo) for the first line
// with that key; empty when there is none.
QString ColonValue(const QString& Text, const QString& Key)
{
    for (const QString& line : Text.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // The key is trimmed because cpuinfo pads it with tabs before the colon. The comparison is
        // exact and minds letter case, and only the first colon splits the line, so a value may
        // contain more of them.
        if (colon > 0 && line.left(colon).trimmed() == Key)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// A meminfo figure ("16337468 kB") in kilobytes.
std::optional<qint64> Kilobytes(const QString& Text, const QString& Key)
{
    // A missing key yields an empty string, which fails the conversion, so callers can tell "not
    // there" from a figure of 0.
    const QString value = ColonValue(Text, Key).section(QLatin1Char(' '), 0, 0);
    bool ok = false;
    const qint64 kb = value.toLongLong(&ok);
    return ok && kb >= 0 ? std::optional<qint64>(kb) : std::nullopt;
}

// A value of os-release: quoted with double or single quotes or not at all,
// with backslash escapes inside double quotes.
QString OsReleaseValue(const QString& Text, const QString& Key)
{
    for (const QString& raw : Text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        // The "=" belongs to the comparison; without it "VERSION" would also match a "VERSION_ID="
        // line.
        if (!line.startsWith(Key + QLatin1Char('=')))
            continue;
        QString value = line.mid(Key.size() + 1);
        // At least two characters are needed, or a lone quote would count as both the opening and
        // the closing one.
        if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
            value.back() == value.front()) {
            const bool doubleQuoted = value.front() == QLatin1Char('"');
            value = value.mid(1, value.size() - 2);
            if (doubleQuoted) {
                QString plain;
                for (qsizetype i = 0; i < value.size(); ++i) {
                    // Skips the backslash and takes the next character literally, so \" becomes a
                    // plain quote. A backslash at the very end has nothing to escape and stays.
                    if (value[i] == QLatin1Char('\\') && i + 1 < value.size())
                        ++i;
                    plain += value[i];
                }
                value = plain;
            }
        }
        return value;
    }
    return {};
}

QString KbText(qint64 Kb) { return QString::number(Kb) + QStringLiteral(" kByte"); }

// Blanks alone count as empty, but a text that has content is returned untrimmed.
QString OrUnknown(const QString& Text) { return Text.trimmed().isEmpty() ? kUnknown : Text; }

QString KernelText()
{
    utsname u{};
    // The empty result of a failed call is later shown as "<unknown>".
    if (::uname(&u) != 0)
        return {};
    return QString::fromUtf8(u.sysname) + QLatin1Char(' ') + QString::fromUtf8(u.release) + QStringLiteral(" (") +
           QString::fromUtf8(u.machine) + QLatin1Char(')');
}

QString UserName()
{
    const QString fromEnvironment = qEnvironmentVariable("USER");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // The environment may lack USER, for instance in a service; the password database is then
    // asked for the real user id. The record belongs to the C library, so the name is copied at
    // once.
    if (const passwd* pw = ::getpwuid(::getuid()))
        return QString::fromUtf8(pw->pw_name);
    return {};
}

// Counts days from 30 December 1899 with the time of day as the fraction: 1 January 1900, 18:00
// gives 2 + 0.75 = 2.75.
TDateTime ToDateTime(const QDateTime& Value)
{
    const qint64 days = QDate(1899, 12, 30).daysTo(Value.date());
    return static_cast<double>(days) + Value.time().msecsSinceStartOfDay() / 86400000.0;
}

}  // namespace

QString ReadDistribution(const QString& Root)
{
    // The second file is tried only when the first cannot be read, not when it merely lacks a key.
    std::optional<QString> text = ReadText(Root, QStringLiteral("etc/os-release"));
    if (!text)
        text = ReadText(Root, QStringLiteral("usr/lib/os-release"));
    if (!text)
        return {};
    const QString name = OsReleaseValue(*text, QStringLiteral("NAME"));
    const QString version = OsReleaseValue(*text, QStringLiteral("VERSION"));
    if (!name.isEmpty() && !version.isEmpty())
        return name + QLatin1Char(' ') + version;
    // Reached when NAME or VERSION is missing, as VERSION is optional. PRETTY_NAME is then
    // preferred to the bare name.
    const QString pretty = OsReleaseValue(*text, QStringLiteral("PRETTY_NAME"));
    return pretty.isEmpty() ? name : pretty;
}

std::optional<TMemoryStatus> ReadMemoryStatus(const QString& Root)
{
    const std::optional<QString> text = ReadText(Root, QStringLiteral("proc/meminfo"));
    if (!text)
        return std::nullopt;
    const auto total = Kilobytes(*text, QStringLiteral("MemTotal"));
    // A total of 0 is refused as well, because SystemInfoValues divides by it.
    if (!total || *total == 0)
        return std::nullopt;
    TMemoryStatus m;
    m.TotalKb = *total;
    // Kernels before 3.14 do not estimate the available memory.
    m.AvailableKb = Kilobytes(*text, QStringLiteral("MemAvailable"))
                        .value_or(Kilobytes(*text, QStringLiteral("MemFree")).value_or(0));
    // Only MemTotal is required; from here on a missing figure counts as 0.
    m.SwapTotalKb = Kilobytes(*text, QStringLiteral("SwapTotal")).value_or(0);
    m.SwapFreeKb = Kilobytes(*text, QStringLiteral("SwapFree")).value_or(0);
    m.CommitLimitKb = Kilobytes(*text, QStringLiteral("CommitLimit")).value_or(0);
    m.CommittedKb = Kilobytes(*text, QStringLiteral("Committed_AS")).value_or(0);
    return m;
}

std::optional<double> ReadUptime(const QString& Root)
{
    const std::optional<QString> text = ReadText(Root, QStringLiteral("proc/uptime"));
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double seconds = text->simplified().section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    return ok && std::isfinite(seconds) && seconds >= 0 ? std::optional<double>(seconds) : std::nullopt;
}

QString ReadProcessorName(const QString& Root)
{
    const std::optional<QString> text = ReadText(Root, QStringLiteral("proc/cpuinfo"));
    if (!text)
        return {};
    // x86 names its model; other kernels the "Processor", the "cpu model"
    // or only the chip or board.
    for (const char* key : {"model name", "Processor", "cpu model", "Hardware", "Model"}) {
        // Each key is searched through the whole text before the next one is tried, so the order
        // of the keys decides, not the order of the lines.
        const QString value = ColonValue(*text, QString::fromLatin1(key));
        if (!value.isEmpty())
            return value;
    }
    return {};
}

double ReadClockMHz(const QString& Root)
{
    // This is the clock the kernel reports for the first processor listed, which may change from
    // call to call. Where cpuinfo has no usable figure, the highest frequency of cpu0 is taken
    // instead.
    if (const std::optional<QString> text = ReadText(Root, QStringLiteral("proc/cpuinfo"))) {
        bool ok = false;
        const double mhz = ColonValue(*text, QStringLiteral("cpu MHz")).toDouble(&ok);
        if (ok && std::isfinite(mhz) && mhz > 0)
            return mhz;
    }
    if (const std::optional<QString> text =
            ReadText(Root, QStringLiteral("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"))) {
        bool ok = false;
        // cpufreq reports kilohertz, so 2400000 becomes 2400 MHz.
        const double khz = text->trimmed().toDouble(&ok);
        if (ok && std::isfinite(khz) && khz > 0)
            return khz / 1000.0;
    }
    // Without either source the 0 is displayed as "0 MHz".
    return 0;
}

// Root redirects only the files read here; the kernel, home folder, processor count, user and host
// always come from the running system.
TSystemFacts GatherSystemFacts(const QString& Root, const QString& ConfigDir)
{
    TSystemFacts f;
    f.Distribution = ReadDistribution(Root);
    f.Kernel = KernelText();
    f.Memory = ReadMemoryStatus(Root);
    f.HomeDir = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    f.ConfigDir = ConfigDir;
    f.Processors = QThread::idealThreadCount();
    f.ProcessorName = ReadProcessorName(Root);
    f.ClockMHz = ReadClockMHz(Root);
    f.Now = QDateTime::currentDateTime();
    f.UptimeSeconds = ReadUptime(Root);
    f.UserName = UserName();
    f.HostName = QSysInfo::machineHostName();
    return f;
}

// The order has to match SystemInfoValues entry by entry; a caption added or moved here needs the
// same change there.
QStringList SystemInfoCaptions()
{
    return {QStringLiteral("Betriebssystem:"),
            QStringLiteral("Kernel:"),
            QStringLiteral("ges. Hauptspeicher:"),
            QStringLiteral("freier Speicheranteil:"),
            QStringLiteral("freier physik. Speicher:"),
            QStringLiteral("ges. Auslagerungsspeicher:"),
            QStringLiteral("freier Auslagerungssp.:"),
            QStringLiteral("ges. virtueller Speicher:"),
            QStringLiteral("freier virtueller Speicher:"),
            QStringLiteral("Bildschirmauflösung:"),
            QStringLiteral("Anzahl Farben:"),
            QStringLiteral("Home-Verzeichnis:"),
            QStringLiteral("Konfigurationsordner:"),
            QStringLiteral("Prozessoren:"),
            QStringLiteral("Prozessor:"),
            QStringLiteral("Taktfrequenz:"),
            QStringLiteral("Zeit:"),
            QStringLiteral("Zeit seit Systemstart:"),
            QStringLiteral("Datum:"),
            QStringLiteral("Benutzername:"),
            QStringLiteral("Computername:")};
}

QStringList SystemInfoValues(const TSystemFacts& Facts, const QLocale& Locale)
{
    QStringList v;
    v << OrUnknown(Facts.Distribution) << OrUnknown(Facts.Kernel);
    if (const auto& m = Facts.Memory) {
        // The share of the memory in use, as a whole percentage, and the rest.
        const qint64 load = (m->TotalKb - std::min(m->AvailableKb, m->TotalKb)) * 100 / m->TotalKb;
        // The available memory is capped at the total, so the load cannot turn negative. The
        // division drops the fraction of the load, which rounds the free share up: 3000 of 8000 kB
        // available gives a load of 62 and "38 %" free. Committed memory may exceed the limit when
        // the kernel overcommits, hence the floor of 0 for the last value.
        v << KbText(m->TotalKb) << QStringLiteral("%1 %").arg(100 - load) << KbText(m->AvailableKb)
          << KbText(m->SwapTotalKb) << KbText(m->SwapFreeKb) << KbText(m->CommitLimitKb)
          << KbText(std::max<qint64>(0, m->CommitLimitKb - m->CommittedKb));
    } else {
        // Seven placeholders stand for the seven memory values above, so the later values stay
        // beside their captions.
        for (int i = 0; i < 7; ++i)
            v << kUnknown;
    }
    v << QStringLiteral("%1x%2 Pixel").arg(Facts.Screen.width()).arg(Facts.Screen.height());
    // The clamp keeps the shift valid and stops at 24 bits: depths of 24 and 32 both give 16777216
    // colours.
    v << QString::number(qint64(1) << std::clamp(Facts.ScreenDepth, 0, 24));
    v << OrUnknown(Facts.HomeDir) << OrUnknown(Facts.ConfigDir);
    v << QString::number(Facts.Processors);
    v << (Facts.ProcessorName.isEmpty() ? QStringLiteral("unknown") : Facts.ProcessorName);
    v << ClockText(Facts.ClockMHz, Locale);
    // Time and date come from this one moment, so they cannot fall on different sides of midnight.
    const TDateTime now = ToDateTime(Facts.Now);
    v << TimeText(now);
    v << (Facts.UptimeSeconds ? UptimeText(*Facts.UptimeSeconds) : kUnknown);
    v << QString::fromStdString(FormatDateGerman(now));
    v << OrUnknown(Facts.UserName) << OrUnknown(Facts.HostName);
    return v;
}

QString ClockText(double MHz, const QLocale& Locale)
{
    // The unit is chosen before rounding, so 999.6 becomes "1000 MHz". From 1000 on, Locale sets
    // the decimal sign: 2400 gives "2,40 GHz" in German.
    if (MHz >= 1000)
        return Locale.toString(MHz / 1000.0, 'f', 2) + QStringLiteral(" GHz");
    return QString::number(std::lround(MHz)) + QStringLiteral(" MHz");
}

QString UptimeText(double Seconds)
{
    // Whole days are split off and the rest goes to TimeText as a fraction of a day: 93600 seconds
    // are 1.0833 days, so "1 Tage, " is followed by the time for 0.0833, two hours.
    const double days = Seconds / 86400.0;
    const double whole = std::floor(days);
    return QString::number(static_cast<qint64>(whole)) + QStringLiteral(" Tage, ") + TimeText(days - whole);
}

QString InfoClipboardText(const QStringList& SysCaptions, const QStringList& SysValues,
                          const QStringList& AppCaptions, const QStringList& AppValues)
{
    auto block = [](const QStringList& Captions, const QStringList& Values) {
        QString text;
        const qsizetype last = std::max(Captions.size(), Values.size());
        // The loop runs one step past the longer list, so each block ends with a line of blanks;
        // the index checks below fill in a blank wherever a list has no entry.
        for (qsizetype i = 0; i <= last; ++i) {
            const QString caption = i < Captions.size() ? Captions[i] : QStringLiteral(" ");
            const QString value = i < Values.size() ? Values[i] : QStringLiteral(" ");
            // Captions are padded to 30 characters to align the values: "Kernel:" gets 23 blanks.
            // A longer caption is not cut and pushes its value to the right.
            text += caption.leftJustified(30, QLatin1Char(' ')) + value + QStringLiteral("\r\n");
        }
        return text;
    };
    return QStringLiteral("SYSTEM-INFORMATIONEN\r\n\r\n") + block(SysCaptions, SysValues) +
           QStringLiteral("\r\n\r\nAPPLIKATIONS-INFORMATIONEN\r\n\r\n") + block(AppCaptions, AppValues);
}

}  // namespace shell
