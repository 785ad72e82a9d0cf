#include "app/export/ExportClock.h"

#include <QDateTime>
#include <fmt/format.h>

namespace {

constexpr int64_t kSecsPerDay = 86400;
// Days from 30.12.1899 (TDateTime 0) to 1.1.1970.
constexpr int64_t kUnixEpochDays = 25569;

}  // namespace

int64_t LocalToUtcSeconds(TDateTime Local) {
    const TDecodedDate d = DecodeDate(Local);
    const TDecodedTime t = DecodeTime(Local);
    const QDate date(d.year, d.month, d.day);
    const QTime time(t.hour, t.min, t.sec);
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid()) return local.toSecsSinceEpoch();
    // In the hour that the change to summer time skips: the device's clock
    // still ran on winter time, which reads an hour less than summer time.
    const QDateTime summer = QDateTime(date, time, Qt::UTC).addSecs(3600);
    return QDateTime(summer.date(), summer.time(), Qt::LocalTime).toSecsSinceEpoch();
}

std::string UtcIsoText(int64_t UtcSeconds) {
    const int64_t days = UtcSeconds >= 0 ? UtcSeconds / kSecsPerDay : -((-UtcSeconds + kSecsPerDay - 1) / kSecsPerDay);
    const int64_t secs = UtcSeconds - days * kSecsPerDay;
    const TDecodedDate d = DecodeDate(static_cast<double>(days + kUnixEpochDays));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", d.year, d.month, d.day, secs / 3600, secs / 60 % 60,
                       secs % 60);
}

std::string LocalClockText(int64_t UtcSeconds) {
    return QDateTime::fromSecsSinceEpoch(UtcSeconds, Qt::LocalTime)
        .toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
        .toStdString();
}
