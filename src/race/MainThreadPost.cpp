/*
 * Turns each Post into a Qt event of a type registered at start-up, which event() answers by
 * calling deliver_ if set, leaving other events to QObject.
 */
#include "race/MainThreadPost.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
const QEvent::Type kDeliverEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
}

TMainThreadPost::TMainThreadPost(std::function<void()> Deliver) : deliver_(std::move(Deliver)) {}

void TMainThreadPost::Post() { QCoreApplication::postEvent(this, new QEvent(kDeliverEvent)); }

bool TMainThreadPost::event(QEvent* Event) {
    if (Event->type() != kDeliverEvent) return QObject::event(Event);
    if (deliver_) deliver_();
    return true;
}
