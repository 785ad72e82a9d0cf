#pragma once
// Where the tests save the pictures they check: the test run's own temporary
// folder, or the folder named by ROVANTA_SCREENSHOT_DIR for a person to look
// at them.
#include <QDir>
#include <QString>
#include <QTemporaryDir>

inline QString ScreenshotPath(const QString& Name) {
    const QString wanted = qEnvironmentVariable("ROVANTA_SCREENSHOT_DIR");
    if (!wanted.isEmpty()) {
        QDir().mkpath(wanted);
        return QDir(wanted).filePath(Name);
    }
    static QTemporaryDir dir;
    return dir.filePath(Name);
}
