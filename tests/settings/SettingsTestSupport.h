#pragma once
// Small helpers of the settings tests: a temporary folder and whole-file
// reads and writes.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/settings/ErrorLog.h"

class TempDirTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString IniPath() const { return Path(QStringLiteral("rovanta.ini")); }
};

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline void WriteAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(data), data.size());
}

// A clock that stands still unless told otherwise.
class TFixedClock : public ITickClock {
public:
    uint64_t Now = 1000;
    uint64_t TickCount() const override { return Now; }
};
