// The notifier under AddressSanitizer: a callback that unsubscribes itself
// or subscribes others while it runs keeps working on its own captures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/common/Notifier.h"

namespace {

using TIntNotifier = TNotifier<int>;

}  // namespace

TEST(Notifier, CallbacksRunInTheOrderTheySubscribed) {
    TIntNotifier n;
    std::vector<std::string> calls;
    n.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    n.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    n.Notify(1);
    n.Notify(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

// The capture is a long string, so the callback lives on the heap: freeing
// it while it runs is a use after free.
TEST(Notifier, ACallbackThatUnsubscribesItselfKeepsItsCapturesUntilItReturns) {
    TIntNotifier n;
    std::vector<std::string> seen;
    TIntNotifier::TToken self = 0;
    const std::string name(64, 'x');
    self = n.Subscribe([&, name](int) {
        n.Unsubscribe(self);
        seen.push_back(name);
    });
    n.Notify(0);
    n.Notify(0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], name);
    EXPECT_TRUE(n.Empty());
}

TEST(Notifier, ACallbackUnsubscribedByAnEarlierOneDoesNotRunInThatNotice) {
    TIntNotifier n;
    std::vector<std::string> calls;
    TIntNotifier::TToken second = 0;
    n.Subscribe([&](int) {
        calls.push_back("first");
        n.Unsubscribe(second);
    });
    second = n.Subscribe([&, tag = std::string(40, 's')](int) { calls.push_back(tag); });
    n.Subscribe([&](int) { calls.push_back("third"); });
    n.Notify(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

// The capture is small (two words) and lives inside the list's storage; the
// list grows while the callback runs.
TEST(Notifier, ACallbackThatSubscribesOthersKeepsItsCapturesAndTheyHearTheNextNotice) {
    struct TState {
        TIntNotifier Notifier;
        int Added = 0;
        std::vector<int> Values;
    } state;
    const int offset = 1000;
    state.Notifier.Subscribe([s = &state, offset](int v) {
        for (int k = 0; k < 100; ++k) s->Notifier.Subscribe([s](int) { ++s->Added; });
        s->Values.push_back(v + offset);
    });
    state.Notifier.Notify(1);
    EXPECT_EQ(state.Added, 0);
    EXPECT_EQ(state.Values, (std::vector<int>{1001}));
    state.Notifier.Notify(2);
    EXPECT_EQ(state.Added, 100);
    EXPECT_EQ(state.Values, (std::vector<int>{1001, 1002}));
}

TEST(Notifier, AnErrorEndsTheNoticeAndTheUnsubscribedAreGoneAfterwards) {
    TIntNotifier n;
    int later = 0;
    TIntNotifier::TToken self = 0;
    self = n.Subscribe([&](int) {
        n.Unsubscribe(self);
        throw std::runtime_error("stop");
    });
    n.Subscribe([&](int) { ++later; });
    EXPECT_THROW(n.Notify(0), std::runtime_error);
    EXPECT_EQ(later, 0);
    n.Notify(0);
    EXPECT_EQ(later, 1);
}
