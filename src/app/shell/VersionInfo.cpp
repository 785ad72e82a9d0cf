/*
 * Builds the program's version record and turns such a record into the lines of an information
 * box. ProgramVersion fills the record once from the buildinfo values; ApplicationInformation
 * accepts a pointer to any record, or null, and lists first the strings, then the attributes, then
 * the file type. Captions and Values grow in step, so one index means the same line in both.
 */
#include "app/shell/VersionInfo.h"

#include <QtGlobal>
#include <algorithm>

#include "ProgramVersion.h"

namespace shell {

namespace {

QString Utf8(const char* Text) { return QString::fromUtf8(Text); }

TVersionResource BuildProgramVersion()
{
    TVersionResource r;
    r.Major = buildinfo::VersionMajor;
    r.Minor = buildinfo::VersionMinor;
    r.Release = buildinfo::VersionPatch;
    r.Build = buildinfo::BuildNumber;
#ifndef NDEBUG
    // Decided when this file is compiled: a build without NDEBUG reports itself as a debug
    // version.
    r.Flags |= mfDebug;
#endif
    if (buildinfo::PreRelease)
        r.Flags |= mfPreRelease;
    if (buildinfo::Patched)
        r.Flags |= mfPatched;
    // Tests the first character: an empty text leaves the flag off. The pointer itself must not be
    // null; the same holds for SpecialBuild.
    if (*buildinfo::PrivateBuild)
        r.Flags |= mfPrivateBuild;
    if (*buildinfo::SpecialBuild)
        r.Flags |= mfSpecialBuild;
    r.FileType = ftApp;
    const QString fileVersion =
        QStringLiteral("%1.%2.%3.%4").arg(r.Major).arg(r.Minor).arg(r.Release).arg(r.Build);
    // The part of the internal name after "<-" is for us, not for the box.
    r.Strings = {
        {QStringLiteral("CompanyName"), Utf8(buildinfo::Maker)},
        {QStringLiteral("FileDescription"), Utf8(buildinfo::Description)},
        {QStringLiteral("FileVersion"), fileVersion},
        {QStringLiteral("InternalName"), QStringLiteral("rovanta<-") + Utf8(buildinfo::Commit)},
        {QStringLiteral("LegalCopyright"),
         QStringLiteral("© ") + Utf8(buildinfo::Year) + QLatin1Char(' ') + Utf8(buildinfo::Maker)},
        {QStringLiteral("OriginalFileName"), QStringLiteral("rovanta")},
        {QStringLiteral("ProductName"), QStringLiteral("Rovanta")},
        {QStringLiteral("ProductVersion"), Utf8(buildinfo::Version)},
        {QStringLiteral("Comments"),
         QStringLiteral("Qt ") + QStringLiteral(QT_VERSION_STR) + QStringLiteral(", g++ ") + Utf8(__VERSION__)},
    };
    return r;
}

// The strings the box lists, in its order.
const char* const kStringNames[] = {"CompanyName",      "FileDescription", "FileVersion",    "InternalName",
                                    "LegalCopyright",   "LegalTradeMarks", "OriginalFileName", "ProductName",
                                    "ProductVersion",   "Comments"};

QString FileTypeText(int Type)
{
    switch (Type) {
    case ftApp: return QStringLiteral("Anwendung (ELF-Programm)");
    case ftDll: return QStringLiteral("Dynamic-link library (DLL)");
    case ftDriver: return QStringLiteral("Device driver");
    case ftFont: return QStringLiteral("Font file");
    case ftVxd: return QStringLiteral("Virtual device driver");
    case ftStaticLib: return QStringLiteral("Static-link library");
    default: return QStringLiteral("<unknown>");
    }
}

}  // namespace

// The first match wins, whatever its case. A missing name gives an empty string, which a caller
// cannot tell from an empty value.
QString TVersionResource::String(const QString& Name) const
{
    for (const auto& [name, value] : Strings)
        if (name.compare(Name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

const TVersionResource& ProgramVersion()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference or its address.
    static const TVersionResource version = BuildProgramVersion();
    return version;
}

TApplicationInfo ApplicationInformation(const TVersionResource* Resource)
{
    TApplicationInfo info;
    if (!Resource) {
        // Without a record there is a single line with an empty caption; the labels and flags stay
        // as a new TApplicationInfo has them.
        info.Captions << QString();
        info.Values << QStringLiteral("<no file info>");
        return info;
    }
    const TVersionResource& r = *Resource;
    // Appended, not assigned: whatever text the labels start with stays in front of the numbers.
    info.VersionLabel += QStringLiteral("%1.%2").arg(r.Major).arg(r.Minor);
    info.BuildLabel += QStringLiteral("%1.%2)").arg(r.Release).arg(r.Build);

    for (const char* name : kStringNames) {
        const QString key = QString::fromLatin1(name);
        const auto it = std::find_if(r.Strings.begin(), r.Strings.end(), [&](const auto& s) {
            return s.first.compare(key, Qt::CaseInsensitive) == 0;
        });
        // A string the record lacks gets no line at all, as LegalTradeMarks in the program's own
        // record; one that is there but too short still gets a line with "<n.a.>".
        if (it == r.Strings.end())
            continue;
        QString value = it->second;
        // Empty and one-character values count as not available. The test sees the whole internal
        // name, before it is cut below.
        if (value.size() < 2) {
            value = QStringLiteral("<n.a.>");
        } else if (key == QLatin1String("InternalName")) {
            // Only the part before "<-" is for the user.
            const qsizetype arrow = value.indexOf(QStringLiteral("<-"));
            // "rovanta<-1a2b" has the arrow at index 7 and becomes "rovanta". A name without an
            // arrow is shown as empty, not in full.
            value = arrow < 0 ? QString() : value.left(arrow);
        }
        info.Captions << key + QLatin1Char(':');
        info.Values << value;
    }

    // The attributes in the reverse of their listing order, one caption for all.
    struct TAttribute {
        TModuleFlag Flag;
        const char* Text;
    };
    static constexpr TAttribute kAttributes[] = {
        {mfSpecialBuild, "Spezielles Build"},
        {mfPrivateBuild, "Privates Build"},
        {mfPatched, "Patched-Version (modifiziert)"},
        {mfDebug, "Debug-Version (Fehlersuche)"},
        {mfPreRelease, "Testversion (Pre-Release)"},
    };
    // Marks where the attributes begin. As long as the size still equals it, no attribute has been
    // added: in the loop this gives the caption to the first one only, and after it shows that
    // there was none.
    const qsizetype first = info.Values.size();
    for (const TAttribute& a : kAttributes) {
        if (!(r.Flags & a.Flag))
            continue;
        // Only flags listed in the table are passed on; other bits of the record are dropped.
        info.Flags |= a.Flag;
        // The caption has to go in before its value, because the test reads the size of Values.
        // With mfPatched and mfDebug set, the captions are "Modulattribute:" and an empty one.
        info.Captions << (info.Values.size() == first ? QStringLiteral("Modulattribute:") : QString());
        info.Values << QString::fromUtf8(a.Text);
    }
    if (info.Values.size() == first) {
        info.Captions << QStringLiteral("Modulattribute:");
        info.Values << QStringLiteral("<keine>");
    }
    info.Captions << QStringLiteral("Dateityp:");
    info.Values << FileTypeText(r.FileType);
    return info;
}

}  // namespace shell
