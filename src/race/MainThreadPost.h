#pragma once
// Wakes the main thread from the race worker: each Post (from any thread)
// queues one call of Deliver on the thread that created the object, run by
// that thread's event loop. The event carries nothing: what is delivered
// the worker hands over under its own lock. Destroying the object drops
// the calls still queued.
#include <QObject>
#include <functional>

class TMainThreadPost : public QObject {
public:
    explicit TMainThreadPost(std::function<void()> Deliver);
    void Post();

protected:
    bool event(QEvent* Event) override;

private:
    std::function<void()> deliver_;
};
