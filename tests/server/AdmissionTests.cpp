#include "server/http/Admission.h"

#include <gmock/gmock.h>

namespace vellora::test {
namespace {

using server::Admission;

/// Connections of a few addresses that ask for handshake turns, and the order in which those that waited got them.
class Turns : public testing::Test {
protected:
    /// Heard last a second after `start`, or at it.
    Admission::Id Open(const std::string& address, bool isQuietest = false) {
        return *admission.Open(
            address, [] {}, isQuietest ? start : start + std::chrono::seconds(1));
    }

    /// True when it has a turn at once; otherwise it joins `started` once it has one.
    bool Ask(Admission::Id id) {
        return admission.TakeTurn(id, [this, id] { started.push_back(id); });
    }

    const server::Clock::time_point start = server::Clock::now();
    server::ListenerOptions options{.ConcurrentHandshakes = 2};
    Admission admission{options};
    std::vector<Admission::Id> started;
};

TEST_F(Turns, AreBoundAndGoRoundTheAddressesBeforeAnyTakesASecond) {
    const Admission::Id a1 = Open("10.0.0.1"), a2 = Open("10.0.0.1"), a3 = Open("10.0.0.1"), a4 = Open("10.0.0.1");
    const Admission::Id a5 = Open("10.0.0.1"), b1 = Open("10.0.0.2"), b2 = Open("10.0.0.2"), c1 = Open("10.0.0.3");
    EXPECT_TRUE(Ask(a1));
    EXPECT_TRUE(Ask(a2));
    for (const Admission::Id id : {a3, a4, a5, b1, b2, c1}) {
        EXPECT_FALSE(Ask(id));
    }
    EXPECT_THAT(started, testing::IsEmpty());

    // Each turn given back goes to one that waits, the next address's first before any address's second.
    admission.GiveTurnBack(a1);
    admission.GiveTurnBack(a2);
    EXPECT_THAT(started, testing::ElementsAre(a3, b1));
    for (const Admission::Id id : {a3, b1, c1, a4, b2}) {
        admission.GiveTurnBack(id);
    }
    EXPECT_THAT(started, testing::ElementsAre(a3, b1, c1, a4, b2, a5));

    // a5 alone holds one. Giving back a turn that it does not hold, or twice, frees none.
    admission.GiveTurnBack(a1);
    admission.GiveTurnBack(a4);
    EXPECT_TRUE(Ask(a1));
    EXPECT_FALSE(Ask(b1));
    admission.GiveTurnBack(a5);
    EXPECT_THAT(started, testing::ElementsAre(a3, b1, c1, a4, b2, a5, b1));
}

TEST_F(Turns, AClosedConnectionGivesBackItsTurnAndItsPlaceInTheLine) {
    const Admission::Id a1 = Open("10.0.0.1"), a2 = Open("10.0.0.1"), a3 = Open("10.0.0.1");
    const Admission::Id b1 = Open("10.0.0.2"), c1 = Open("10.0.0.3", true), c2 = Open("10.0.0.3");
    EXPECT_TRUE(Ask(a1));
    EXPECT_TRUE(Ask(a2));
    for (const Admission::Id id : {a3, b1, c1, c2}) {
        EXPECT_FALSE(Ask(id));
    }
    // b1 leaves the line, and its address with it; a1's turn goes to the first that still waits.
    admission.Close(b1);
    admission.Close(a1);
    EXPECT_THAT(started, testing::ElementsAre(a3));
    // c1, the quietest, is made to make room: c2 keeps their address's place.
    EXPECT_TRUE(admission.MakeRoom(start + options.EvictableSilence));
    admission.GiveTurnBack(a2);
    EXPECT_THAT(started, testing::ElementsAre(a3, c2));
    // A closed connection asks in vain, and the turns all come back.
    EXPECT_FALSE(Ask(b1));
    admission.Close(a3);
    admission.Close(c2);
    const Admission::Id d1 = Open("10.0.0.4"), d2 = Open("10.0.0.4");
    EXPECT_TRUE(Ask(d1));
    EXPECT_TRUE(Ask(d2));
}

} // namespace
} // namespace vellora::test
