/*
 * Takes the local date from Qt; a failed encoding gives 0.
 */
#include "app/common/Clock.h"

#include <QDate>

TDateTime CurrentDate() {
    const QDate d = QDate::currentDate();
    return TryEncodeDate(d.year(), d.month(), d.day()).value_or(0);
}
