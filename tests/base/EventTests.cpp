/*
 * Checks that listeners may change an event, or even destroy it, while it is being raised.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

#include <string>

namespace vellora {
namespace {

TEST(Event, ListenersChangedDuringARaiseTakeEffectSafely) {
    Event<char> event;
    std::string calls;
    Connection first, second, late;
    first = event.Subscribe([&](char) {
        calls += 'a';
        first.Disconnect();
        second.Disconnect();
        late = event.Subscribe([&](char value) { calls += value; });
    });
    second = event.Subscribe([&](char) { calls += 'b'; });
    const Connection third = event.Subscribe([&](char) { calls += 'c'; });

    // The first raise calls a, skips b, which a has just disconnected, and reaches c, but not the
    // newcomer: "ac". The second calls c and then the newcomer, which adds its value: "c2".
    event.Raise('1');
    event.Raise('2');

    EXPECT_EQ(calls, "acc2");
}

TEST(Event, MayBeDestroyedByItsOwnListener) {
    auto event = std::make_unique<Event<>>();
    const Connection destroyer = event->Subscribe([&] { event.reset(); });
    const Connection later = event->Subscribe([] { FAIL() << "called after the event was destroyed"; });

    // The first listener destroys the event while it is running, so the raise has to end without
    // touching the event or the second listener.
    event->Raise();

    EXPECT_FALSE(later.IsConnected());
}

} // namespace
} // namespace vellora
