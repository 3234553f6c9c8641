// Code listeners of a scene event and handlers of an advert event follow one rule during an emission.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ads/Signal.h"
#include "engine/core/Event.h"
#include "engine/platform/Debug.h"

namespace engine {
namespace {

// The same scenario on both kinds of list: listener 1 removes listener 2 and adds listener 4, listener 3
// throws. Returns what was called over two emissions.
template <class AddFn, class RemoveFn, class EmitFn>
std::vector<std::string> TwoEmissions(AddFn add, RemoveFn remove, EmitFn emit) {
    std::vector<std::string> calls;
    uint64_t second = 0;
    add([&] {
        calls.push_back("1");
        remove(second);
        add([&] { calls.push_back("4"); });
    });
    second = add([&] { calls.push_back("2"); });
    add([&] {
        calls.push_back("3");
        throw std::runtime_error("boom");
    });
    emit();
    calls.push_back("|");
    emit();
    return calls;
}

TEST(ListenerList, AListenerRemovedDuringAnEmissionIsNotCalledAfterwardsOnEitherList) {
    const std::vector<std::string> expected = {"1", "3", "|", "1", "3", "4"};
    Debug::ClearRecord();
    Event<> event;
    EXPECT_EQ(TwoEmissions([&](auto f) { return event.AddListener(f); }, [&](uint64_t id) { event.RemoveListener(id); },
                           [&] { event.Invoke(); }),
              expected);
    EXPECT_TRUE(Debug::Contains("Exception in an event listener: boom"));

    ads::Signal<> signal;
    EXPECT_EQ(TwoEmissions([&](auto f) { return static_cast<uint64_t>(signal.Connect(f)); },
                           [&](uint64_t id) { signal.Disconnect(static_cast<int>(id)); }, [&] { signal.Emit(); }),
              expected);
    EXPECT_TRUE(Debug::Contains("Advert event handler failed: boom"));
}

TEST(ListenerList, AListenerMayRemoveItselfWhileItRuns) {
    Event<int> event;
    int calls = 0;
    Event<int>::ListenerId self = 0;
    self = event.AddListener([&](int n) {
        calls += n;
        event.RemoveListener(self);
    });
    event.Invoke(2);
    event.Invoke(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(event.listenerCount(), 0u);
}

}  // namespace
}  // namespace engine
