#pragma once
// A registration list: whoever wants to hear of a change subscribes a
// callback and keeps the token to unsubscribe. Callbacks run in the order
// they subscribed. During a notice a callback may unsubscribe itself or
// another one, and may subscribe new ones (they hear from the next notice
// on): each callback lives in its own shared block that the running notice
// holds, so neither the list growing nor an unsubscription frees a callback
// while it runs.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... Args>
class TNotifier {
public:
    using TCallback = std::function<void(const Args&...)>;
    using TToken = int;

    TToken Subscribe(TCallback Callback) {
        entries_.push_back({++lastToken_, std::make_shared<const TCallback>(std::move(Callback))});
        return lastToken_;
    }
    void Unsubscribe(TToken Token) {
        for (auto& e : entries_)
            if (e.Token == Token) e.Callback.reset();
        if (depth_ == 0) Compact();
    }
    void Notify(const Args&... args) {
        ++depth_;
        // Callbacks subscribed during the run wait for the next one.
        const size_t count = entries_.size();
        try {
            for (size_t i = 0; i < count; ++i) {
                // The copy keeps the callback alive until it returns.
                const std::shared_ptr<const TCallback> callback = entries_[i].Callback;
                if (callback && *callback) (*callback)(args...);
            }
        } catch (...) {
            Leave();
            throw;
        }
        Leave();
    }
    bool Empty() const {
        return std::none_of(entries_.begin(), entries_.end(), [](const TEntry& e) { return bool(e.Callback); });
    }

private:
    struct TEntry {
        TToken Token;
        std::shared_ptr<const TCallback> Callback;
    };
    void Leave() {
        if (--depth_ == 0) Compact();
    }
    void Compact() {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const TEntry& e) { return !e.Callback; }),
                       entries_.end());
    }
    std::vector<TEntry> entries_;
    TToken lastToken_ = 0;
    int depth_ = 0;
};
