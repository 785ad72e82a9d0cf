#pragma once
// Where the tests save the pictures they check: the test run's own temporary
// folder, or the folder named by ROVANTA_SCREENSHOT_DIR for a person to look
// at them.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

inline QString ScreenshotPath(const QString& Name) {
    const QString wanted = qEnvironmentVariable("ROVANTA_SCREENSHOT_DIR");
    if (!wanted.isEmpty()) {
        QDir().mkpath(wanted);
        return QDir(wanted).filePath(Name);
    }
    static QTemporaryDir dir;
    return dir.filePath(Name);
}

// W as it is drawn once pending events have run, saved under Name.
inline QImage SaveShot(QWidget& W, const QString& Name) {
    QApplication::processEvents();
    const QImage shot = W.grab().toImage();
    shot.save(ScreenshotPath(Name));
    return shot;
}
