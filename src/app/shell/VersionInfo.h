#pragma once
// The program's version data. On Windows it would be the executable's
// version resource; here the build writes it (cmake/ProgramInfo.cmake): the
// file version is the project version with the build number as its fourth
// part, and the strings are those of the resource's German block.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace shell {

// Module attributes, with the values of the resource's file flags.
enum TModuleFlag : unsigned {
    mfDebug = 0x01,
    mfPreRelease = 0x02,
    mfPatched = 0x04,
    mfPrivateBuild = 0x08,
    mfSpecialBuild = 0x20,
};

// File types of the resource; the program is an application.
enum TFileType : int { ftUnknown = 0, ftApp = 1, ftDll = 2, ftDriver = 3, ftFont = 4, ftVxd = 5, ftStaticLib = 7 };

struct TVersionResource {
    int Major = 0, Minor = 0, Release = 0, Build = 0;
    unsigned Flags = 0;
    int FileType = ftApp;
    // The strings of the German block that exist, by name ("CompanyName", ...).
    std::vector<std::pair<QString, QString>> Strings;

    // The value of a string; empty when it does not exist.
    QString String(const QString& Name) const;
};

// The version data of this program.
const TVersionResource& ProgramVersion();

// The about box's application information.
struct TApplicationInfo {
    QStringList Captions, Values;
    QString VersionLabel = QStringLiteral("Version: ");
    QString BuildLabel = QStringLiteral("(build: ");
    unsigned Flags = 0;  // the attributes whose red labels show
};

// Built from Resource; without one (nullptr) the single line "<no file
// info>" and the labels as they are.
TApplicationInfo ApplicationInformation(const TVersionResource* Resource);

}  // namespace shell
