// The about box's system information on Linux: read from copies of the
// system's files, turned into the box's lines and copied as text.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/shell/SystemInfo.h"

using namespace shell;

namespace {

// The readers take the root of a file system as a parameter, so a folder below sysinfo stands in
// for "/" and the results do not depend on the machine running the tests. The macro must be a
// string literal, as it is joined to the path at compile time.
QString Fixture(const char* Name) { return QStringLiteral(ROVANTA_FIXTURES "/sysinfo/") + QString::fromLatin1(Name); }

// Passed explicitly so that the expected decimal commas do not depend on the locale of the machine
// running the tests.
const QLocale kGerman(QLocale::German, QLocale::Germany);

// Facts worked out by hand for the full list of values.
TSystemFacts KnownFacts()
{
    // Returned by value: each test gets its own copy and can replace single facts without
    // affecting the others.
    TSystemFacts f;
    f.Distribution = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    f.Kernel = QStringLiteral("Linux 6.1.0-18-amd64 (x86_64)");
    // The order is total, available, swap total, swap free, commit limit, committed, all in kB.
    // Two swapped numbers would still compile and only show up as wrong lines.
    f.Memory = TMemoryStatus{16000000, 6000000, 4194300, 4000000, 12194300, 9000000};
    f.Screen = QSize(1024, 768);
    f.ScreenDepth = 24;
    f.HomeDir = QStringLiteral("/home/radler");
    f.ConfigDir = QStringLiteral("/home/radler/.config/Rovanta");
    f.Processors = 6;
    f.ProcessorName = QStringLiteral("Intel(R) Core(TM) i5-9500 CPU @ 3.00GHz");
    f.ClockMHz = 2400;
    // A fixed moment feeds both the time and the date line. The single-digit hour and minute show
    // the padding to two digits, 08:09:10.
    f.Now = QDateTime(QDate(2026, 12, 15), QTime(8, 9, 10));
    // The fraction is there on purpose: the text must cut it off. Rounding would give 04:05:07
    // instead of 04:05:06.
    f.UptimeSeconds = 273906.52;
    f.UserName = QStringLiteral("radler");
    f.HostName = QStringLiteral("werkstatt");
    return f;
}

}  // namespace

TEST(SystemInfoTest, ReadsADebianSystem)
{
    const QString root = Fixture("debian");
    EXPECT_EQ(ReadDistribution(root), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    const auto memory = ReadMemoryStatus(root);
    // An assertion that ends the test, because the optional is dereferenced in the lines below.
    ASSERT_TRUE(memory.has_value());
    EXPECT_EQ(memory->TotalKb, 16000000);
    EXPECT_EQ(memory->AvailableKb, 6000000) << "MemAvailable, not MemFree";
    EXPECT_EQ(memory->SwapTotalKb, 4194300);
    EXPECT_EQ(memory->SwapFreeKb, 4000000);
    EXPECT_EQ(memory->CommitLimitKb, 12194300);
    EXPECT_EQ(memory->CommittedKb, 9000000);
    // A missing uptime turns into -1, which no real uptime can be, so it fails as a plain
    // comparison without dereferencing an empty optional.
    EXPECT_DOUBLE_EQ(ReadUptime(root).value_or(-1), 273906.52);
    EXPECT_EQ(ReadProcessorName(root), QStringLiteral("Intel(R) Core(TM) i5-9500 CPU @ 3.00GHz"));
    EXPECT_DOUBLE_EQ(ReadClockMHz(root), 2400.0) << "the first processor's clock";
}

// A board without VERSION in its os-release (only in usr/lib), without
// MemAvailable, without a model name and a clock in cpuinfo.
TEST(SystemInfoTest, ReadsTheFallbacksOfASmallBoard)
{
    const QString root = Fixture("board");
    EXPECT_EQ(ReadDistribution(root), QStringLiteral("Board \"Linux\" rolling")) << "quotes and escapes";
    const auto memory = ReadMemoryStatus(root);
    ASSERT_TRUE(memory.has_value());
    EXPECT_EQ(memory->AvailableKb, 250000) << "MemFree stands in";
    EXPECT_EQ(ReadProcessorName(root), QStringLiteral("BCM2835"));
    EXPECT_DOUBLE_EQ(ReadClockMHz(root), 800.0) << "cpuinfo_max_freq in kHz";

    // Only memory and uptime come from the board; the known facts fill the other lines.
    TSystemFacts f = KnownFacts();
    f.Memory = memory;
    f.UptimeSeconds = ReadUptime(root);
    // The values are found by position, counted from 0 in the order of the captions: 3 is the free
    // share of memory, 8 the free virtual memory, 17 the uptime.
    const QStringList v = SystemInfoValues(f, kGerman);
    // In use: (1000000 - 250000) * 100 / 1000000 = 75 %, so 25 % free;
    // committed beyond the limit leaves no virtual memory.
    EXPECT_EQ(v[3], QStringLiteral("25 %"));
    EXPECT_EQ(v[8], QStringLiteral("0 kByte"));
    EXPECT_EQ(v[17], QStringLiteral("0 Tage, 00:00:59"));
}

TEST(SystemInfoTest, ASystemWithoutItsFilesShowsPlaceholders)
{
    QTemporaryDir empty;
    // Without a directory the path is empty, and the checks below would no longer be about a root
    // known to hold no files.
    ASSERT_TRUE(empty.isValid());
    EXPECT_TRUE(ReadDistribution(empty.path()).isEmpty());
    EXPECT_FALSE(ReadMemoryStatus(empty.path()).has_value());
    EXPECT_FALSE(ReadUptime(empty.path()).has_value());
    // The clock has no optional: 0.0 means not found, and it is shown further down as "0 MHz", not
    // as a placeholder.
    EXPECT_DOUBLE_EQ(ReadClockMHz(empty.path()), 0.0);

    TSystemFacts f;
    f.Now = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    const QStringList v = SystemInfoValues(f, kGerman);
    // Values and captions are paired by position, so a missing fact must keep its line; leaving
    // one out would shift all lines after it.
    ASSERT_EQ(v.size(), SystemInfoCaptions().size());
    EXPECT_EQ(v[0], QStringLiteral("<unknown>"));
    EXPECT_EQ(v[1], QStringLiteral("<unknown>"));
    // These seven lines all come from the one memory status, so they lose their values together.
    for (int i = 2; i <= 8; ++i)
        EXPECT_EQ(v[i], QStringLiteral("<unknown>")) << "memory line " << i;
    EXPECT_EQ(v[11], QStringLiteral("<unknown>"));
    EXPECT_EQ(v[12], QStringLiteral("<unknown>"));
    // The processor's placeholder is written without angle brackets, unlike the others.
    EXPECT_EQ(v[14], QStringLiteral("unknown"));
    EXPECT_EQ(v[15], QStringLiteral("0 MHz"));
    EXPECT_EQ(v[17], QStringLiteral("<unknown>"));
    EXPECT_EQ(v[19], QStringLiteral("<unknown>"));
    EXPECT_EQ(v[20], QStringLiteral("<unknown>"));
}

TEST(SystemInfoTest, EveryValueBesideItsCaption)
{
    const QStringList captions = SystemInfoCaptions();
    // The share in use is 62.5 %, cut to 62 before it is taken from 100, hence 38. Working out the
    // free share directly would cut 37.5 to 37.
    const QStringList values = SystemInfoValues(KnownFacts(), kGerman);
    // In use (16000000 - 6000000) * 100 / 16000000 = 62 %: 38 % free. The
    // virtual memory left: 12194300 - 9000000 = 3194300 kB. Up 273906.52 s:
    // 3 days (259200 s) and 14706 s = 04:05:06.
    const QStringList expected = {
        QStringLiteral("Betriebssystem:"), QStringLiteral("Debian GNU/Linux 12 (bookworm)"),
        QStringLiteral("Kernel:"), QStringLiteral("Linux 6.1.0-18-amd64 (x86_64)"),
        QStringLiteral("ges. Hauptspeicher:"), QStringLiteral("16000000 kByte"),
        QStringLiteral("freier Speicheranteil:"), QStringLiteral("38 %"),
        QStringLiteral("freier physik. Speicher:"), QStringLiteral("6000000 kByte"),
        QStringLiteral("ges. Auslagerungsspeicher:"), QStringLiteral("4194300 kByte"),
        QStringLiteral("freier Auslagerungssp.:"), QStringLiteral("4000000 kByte"),
        QStringLiteral("ges. virtueller Speicher:"), QStringLiteral("12194300 kByte"),
        QStringLiteral("freier virtueller Speicher:"), QStringLiteral("3194300 kByte"),
        QStringLiteral("Bildschirmauflösung:"), QStringLiteral("1024x768 Pixel"),
        QStringLiteral("Anzahl Farben:"), QStringLiteral("16777216"),
        QStringLiteral("Home-Verzeichnis:"), QStringLiteral("/home/radler"),
        QStringLiteral("Konfigurationsordner:"), QStringLiteral("/home/radler/.config/Rovanta"),
        QStringLiteral("Prozessoren:"), QStringLiteral("6"),
        QStringLiteral("Prozessor:"), QStringLiteral("Intel(R) Core(TM) i5-9500 CPU @ 3.00GHz"),
        QStringLiteral("Taktfrequenz:"), QStringLiteral("2,40 GHz"),
        QStringLiteral("Zeit:"), QStringLiteral("08:09:10"),
        QStringLiteral("Zeit seit Systemstart:"), QStringLiteral("3 Tage, 04:05:06"),
        QStringLiteral("Datum:"), QStringLiteral("15.12.2026"),
        QStringLiteral("Benutzername:"), QStringLiteral("radler"),
        QStringLiteral("Computername:"), QStringLiteral("werkstatt"),
    };
    // The list alternates caption and value, so line i has its caption at 2 * i and its value at 2
    // * i + 1. For i = 3 these are entries 6 and 7, "freier Speicheranteil:" and "38 %". Both size
    // checks must hold before the loop indexes the lists.
    ASSERT_EQ(captions.size() * 2, expected.size());
    ASSERT_EQ(values.size(), captions.size());
    for (qsizetype i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(captions[i], expected[2 * i]);
        EXPECT_EQ(values[i], expected[2 * i + 1]) << captions[i].toStdString();
    }
}

TEST(SystemInfoTest, ColoursAndClockAsTheBoxWritesThem)
{
    // The colour count is 1 shifted left by the bits per pixel, at most 24.
    const std::pair<int, const char*> colours[] = {{8, "256"}, {16, "65536"}, {24, "16777216"}, {32, "16777216"}};
    for (const auto& [depth, text] : colours) {
        TSystemFacts f = KnownFacts();
        f.ScreenDepth = depth;
        // The count has no thousands separators, although the German locale is passed in.
        EXPECT_EQ(SystemInfoValues(f, kGerman)[10], QString::fromLatin1(text)) << depth << " bits";
    }
    // From 1000 MHz on in GHz with two decimals, below as whole MHz.
    const std::pair<double, const char*> clocks[] = {
        {2400.0, "2,40 GHz"}, {800.0, "800 MHz"}, {1000.0, "1,00 GHz"}, {999.4, "999 MHz"}, {3456.7, "3,46 GHz"}};
    // The values are rounded, not cut: 3456.7 MHz is 3.4567 GHz and shows as 3,46. Exactly 1000
    // MHz already counts as GHz.
    for (const auto& [mhz, text] : clocks)
        EXPECT_EQ(ClockText(mhz, kGerman), QString::fromUtf8(text)) << mhz;
    EXPECT_EQ(ClockText(2400.0, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("2.40 GHz"));
}

TEST(SystemInfoTest, UptimeInDaysAndTimeOfDay)
{
    EXPECT_EQ(UptimeText(0), QStringLiteral("0 Tage, 00:00:00"));
    // The last second before the day changes: 86399 s is 23:59:59, and 86400 s starts day 1 at
    // midnight. The word "Tage" stays the same for one day.
    EXPECT_EQ(UptimeText(86399.4), QStringLiteral("0 Tage, 23:59:59"));
    EXPECT_EQ(UptimeText(86400), QStringLiteral("1 Tage, 00:00:00"));
    // 40 days and 1 h 2 min 3 s.
    EXPECT_EQ(UptimeText(40 * 86400.0 + 3723), QStringLiteral("40 Tage, 01:02:03"));
}

TEST(SystemInfoTest, ClipboardTextPadsCaptionsToThirtyCharacters)
{
    // The first block has a caption without a value, the second a value without a caption. The
    // long caption is neither cut nor separated from its value.
    const QString text = InfoClipboardText({QStringLiteral("Kernel:"), QStringLiteral("Datum:")},
                                           {QStringLiteral("Linux 6.1")},
                                           {QStringLiteral("Eine Beschriftung, die länger ist als dreißig:")},
                                           {QStringLiteral("x"), QStringLiteral("y")});
    const QString blanks30(30, QLatin1Char(' '));
    // One line more than the longer column; missing lines are one blank.
    const QString expected = QStringLiteral("SYSTEM-INFORMATIONEN\r\n\r\n") +
                             QStringLiteral("Kernel:") + QString(23, QLatin1Char(' ')) + QStringLiteral("Linux 6.1\r\n") +
                             QStringLiteral("Datum:") + QString(24, QLatin1Char(' ')) + QStringLiteral(" \r\n") +
                             blanks30 + QStringLiteral(" \r\n") +
                             QStringLiteral("\r\n\r\nAPPLIKATIONS-INFORMATIONEN\r\n\r\n") +
                             QStringLiteral("Eine Beschriftung, die länger ist als dreißig:x\r\n") +
                             blanks30 + QStringLiteral("y\r\n") + blanks30 + QStringLiteral(" \r\n");
    EXPECT_EQ(text, expected);
}

TEST(SystemInfoTest, TwentyLinesOfEachColumnGiveTwentyOneLines)
{
    QStringList captions, values;
    for (int i = 0; i < 20; ++i) {
        captions << QStringLiteral("C%1:").arg(i);
        values << QStringLiteral("v%1").arg(i);
    }
    // The second pair of columns is empty, as only the first block is looked at.
    const QString text = InfoClipboardText(captions, values, {}, {});
    // Field 0 is the heading, field 1 the first block. The separator also takes in the line end of
    // the block's last line, so the split below yields 21 entries without an empty one at the end.
    const QString block = text.section(QStringLiteral("\r\n\r\n"), 1, 1);
    const QStringList lines = block.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], QStringLiteral("C0:") + QString(27, QLatin1Char(' ')) + QStringLiteral("v0"));
    // 30 blanks for the missing caption and one for the missing value make 31.
    EXPECT_EQ(lines[20], QString(31, QLatin1Char(' '))) << "the last line holds blanks only";
}
