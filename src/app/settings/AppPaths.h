#pragma once
// Where the program keeps its configuration file and error log: beside the
// executable, with the executable's base name and the extensions ".ini" and
// ".log". An installed program whose folder is not writable uses the user's
// configuration folder instead; ROVANTA_CONFIG_DIR overrides the folder.
#include <QString>

struct TAppPaths {
    QString ExeDir;     // folder of the executable, no trailing separator
    QString ConfigDir;  // folder of the two files below
    QString IniPath;
    QString LogPath;
};

// The folder decision on its own: a non-empty override wins, then the
// executable's folder when it is writable, else the user's folder.
QString ChooseConfigDir(const QString& ExeDir, const QString& OverrideDir, bool ExeDirWritable,
                        const QString& UserConfigDir);

// Paths for the executable ExeFilePath (normally
// QCoreApplication::applicationFilePath()). Reads ROVANTA_CONFIG_DIR and
// creates the chosen folder when it is missing.
TAppPaths ResolveAppPaths(const QString& ExeFilePath);

// The paths of the running program, resolved once on first use.
const TAppPaths& AppPaths();
