/*
 * Derives the paths of the configuration file and the log from the executable's path. The folder
 * rule works on plain arguments alone, while the resolver gathers these from the environment and
 * the disk, creates the chosen folder and appends the file names. The running program gets one
 * shared result.
 */
#include "app/settings/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ChooseConfigDir(const QString& ExeDir, const QString& OverrideDir, bool ExeDirWritable,
                        const QString& UserConfigDir) {
    if (!OverrideDir.isEmpty()) return OverrideDir;
    // With no user folder known, the executable's folder is used even if it is not writable, so
    // the result is not empty.
    if (ExeDirWritable || UserConfigDir.isEmpty()) return ExeDir;
    return UserConfigDir;
}

TAppPaths ResolveAppPaths(const QString& ExeFilePath) {
    const QFileInfo exe(ExeFilePath);
    TAppPaths paths;
    paths.ExeDir = QDir::cleanPath(exe.absolutePath());
    const QString overrideDir = qEnvironmentVariable("ROVANTA_CONFIG_DIR");
    const bool exeDirWritable = QFileInfo(paths.ExeDir).isWritable();
    const QString userDir =
        exeDirWritable ? QString() : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    paths.ConfigDir = QDir::cleanPath(ChooseConfigDir(paths.ExeDir, overrideDir, exeDirWritable, userDir));
    QDir().mkpath(paths.ConfigDir);
    // The executable's name with its last extension replaced.
    QString base = exe.fileName();
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    // "tool.v2.exe" becomes "tool.v2"; a name whose only dot comes first, such as ".tool", is kept
    // whole.
    if (dot > 0) base.truncate(dot);
    paths.IniPath = paths.ConfigDir + QLatin1Char('/') + base + QStringLiteral(".ini");
    paths.LogPath = paths.ConfigDir + QLatin1Char('/') + base + QStringLiteral(".log");
    return paths;
}

const TAppPaths& AppPaths() {
    // The first call must come after the QCoreApplication object exists, which supplies the path.
    // Later changes of the environment variable have no effect.
    static const TAppPaths paths = ResolveAppPaths(QCoreApplication::applicationFilePath());
    return paths;
}
