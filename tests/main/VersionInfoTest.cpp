// The about box's application information from the program's version data,
// which the build writes from the project's version.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "app/shell/VersionInfo.h"

using namespace shell;

namespace {

TVersionResource Resource(unsigned Flags)
{
    TVersionResource r;
    r.Major = 2;
    r.Minor = 5;
    r.Release = 3;
    r.Build = 117;
    r.Flags = Flags;
    r.Strings = {{QStringLiteral("Comments"), QStringLiteral("x")},
                 {QStringLiteral("CompanyName"), QStringLiteral("Radwerk")},
                 {QStringLiteral("FileVersion"), QStringLiteral("2.5.3.117")},
                 {QStringLiteral("InternalName"), QStringLiteral("rovanta<-abc123<-def")},
                 {QStringLiteral("LegalCopyright"), QStringLiteral("©")}};
    return r;
}

// The project version as CMakeLists.txt states it.
QString ProjectVersion()
{
    QFile cmake(QStringLiteral(ROVANTA_SOURCE_DIR "/CMakeLists.txt"));
    if (!cmake.open(QIODevice::ReadOnly))
        return {};
    const auto m = QRegularExpression(QStringLiteral("project\\(Rovanta\\s+VERSION\\s+([0-9.]+)"))
                       .match(QString::fromUtf8(cmake.readAll()));
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

// The strings in the box's order whatever the resource's; a missing one has
// no line, one shorter than 2 characters shows "<n.a.>", the internal name
// up to its first "<-". Then the attributes in reverse order, then the type.
TEST(VersionInfoTest, LinesOfTheApplicationInformation)
{
    const TVersionResource r = Resource(mfPreRelease | mfDebug);
    const TApplicationInfo info = ApplicationInformation(&r);
    EXPECT_EQ(info.Captions, QStringList({"CompanyName:", "FileVersion:", "InternalName:", "LegalCopyright:",
                                          "Comments:", "Modulattribute:", "", "Dateityp:"}));
    EXPECT_EQ(info.Values, QStringList({"Radwerk", "2.5.3.117", "rovanta", "<n.a.>", "<n.a.>",
                                        "Debug-Version (Fehlersuche)", "Testversion (Pre-Release)",
                                        "Anwendung (ELF-Programm)"}));
    EXPECT_EQ(info.VersionLabel, QStringLiteral("Version: 2.5"));
    EXPECT_EQ(info.BuildLabel, QStringLiteral("(build: 3.117)"));
    EXPECT_EQ(info.Flags, unsigned(mfPreRelease | mfDebug));
}

TEST(VersionInfoTest, ModuleAttributes)
{
    const struct {
        unsigned Flags;
        QStringList Values;
    } cases[] = {
        {0, {"<keine>"}},
        {mfPatched, {"Patched-Version (modifiziert)"}},
        {mfPreRelease | mfDebug | mfPatched | mfPrivateBuild | mfSpecialBuild,
         {"Spezielles Build", "Privates Build", "Patched-Version (modifiziert)", "Debug-Version (Fehlersuche)",
          "Testversion (Pre-Release)"}},
    };
    for (const auto& c : cases) {
        TVersionResource r = Resource(c.Flags);
        r.Strings.clear();
        const TApplicationInfo info = ApplicationInformation(&r);
        ASSERT_EQ(info.Values.size(), c.Values.size() + 1) << c.Flags;
        EXPECT_EQ(info.Values.mid(0, c.Values.size()), c.Values);
        EXPECT_EQ(info.Captions.front(), QStringLiteral("Modulattribute:"));
        for (qsizetype i = 1; i < c.Values.size(); ++i)
            EXPECT_TRUE(info.Captions[i].isEmpty());
        EXPECT_EQ(info.Captions.back(), QStringLiteral("Dateityp:"));
    }
}

TEST(VersionInfoTest, InternalNameWithoutArrowShowsNothing)
{
    TVersionResource r = Resource(0);
    r.Strings = {{QStringLiteral("InternalName"), QStringLiteral("rovanta")}};
    const TApplicationInfo info = ApplicationInformation(&r);
    ASSERT_EQ(info.Captions.front(), QStringLiteral("InternalName:"));
    EXPECT_EQ(info.Values.front(), QString());
}

TEST(VersionInfoTest, WithoutVersionDataOneLineAndTheLabelsAsTheyAre)
{
    const TApplicationInfo info = ApplicationInformation(nullptr);
    EXPECT_EQ(info.Values, QStringList({"<no file info>"}));
    EXPECT_EQ(info.Captions.size(), 1);
    EXPECT_EQ(info.VersionLabel, QStringLiteral("Version: "));
    EXPECT_EQ(info.BuildLabel, QStringLiteral("(build: "));
    EXPECT_EQ(info.Flags, 0u);
}

// The program's own data come from the project's version: the file version
// is that version and the build number, the product version the version.
TEST(VersionInfoTest, TheProgramCarriesTheProjectVersion)
{
    const QString project = ProjectVersion();
    ASSERT_FALSE(project.isEmpty());
    const TVersionResource& v = ProgramVersion();
    EXPECT_EQ(v.String(QStringLiteral("ProductVersion")), project);
    EXPECT_EQ(v.String(QStringLiteral("FileVersion")), project + QStringLiteral(".%1").arg(v.Build));
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(v.Major).arg(v.Minor).arg(v.Release), project);
    EXPECT_EQ(v.String(QStringLiteral("ProductName")), QStringLiteral("Rovanta"));
    EXPECT_EQ(v.FileType, ftApp);
    EXPECT_TRUE(v.String(QStringLiteral("InternalName")).startsWith(QStringLiteral("rovanta<-")));
    // A version below 1 is a test version.
    EXPECT_EQ(bool(v.Flags & mfPreRelease), v.Major == 0);
    const TApplicationInfo info = ApplicationInformation(&v);
    EXPECT_EQ(info.VersionLabel, QStringLiteral("Version: ") + project.section(QLatin1Char('.'), 0, 1));
}
