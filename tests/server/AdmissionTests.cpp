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

/// Bodies that connections of a few addresses receive, at times given.
class BodyBudget : public testing::Test {
protected:
    Admission::Id Open(const std::string& address) {
        return *admission.Open(
            address, [] {}, start);
    }

    /// The body comes in reads of 64 KiB, as the listener reads it; gives the longest wait that one of them was given.
    server::Clock::duration Receive(Admission::Id id, std::size_t bytes, server::Clock::time_point at) {
        server::Clock::duration longest{};
        for (std::size_t read = 0; read < bytes; read += 64 * 1024) {
            longest = std::max(longest, admission.Received(id, std::min<std::size_t>(64 * 1024, bytes - read), at));
        }
        return longest;
    }

    const server::Clock::time_point start = server::Clock::now();
    const std::size_t ghost = 1 << 20;
    server::ListenerOptions options;
    Admission admission{options};
};

TEST_F(BodyBudget, NeverHoldsAPlayersUploadsButHoldsAFloodToItsAddresssRate) {
    const Admission::Id player = Open("10.0.0.1");
    // Four ghosts at once, then one every second.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Receive(player, ghost, start), server::Clock::duration::zero());
    }
    for (int second = 1; second <= 20; ++second) {
        EXPECT_EQ(Receive(player, ghost, start + std::chrono::seconds(second)), server::Clock::duration::zero());
    }

    // Sixteen connections of one address that post bodies at once: what passes the burst waits for the rate.
    std::vector<Admission::Id> flood;
    for (int i = 0; i < 16; ++i) {
        flood.push_back(Open("10.0.0.2"));
    }
    server::Clock::duration wait{};
    for (const Admission::Id id : flood) {
        wait = Receive(id, ghost, start);
    }
    const double owed = 16.0 * static_cast<double>(ghost) - static_cast<double>(options.AddressBodyBurst);
    EXPECT_NEAR(std::chrono::duration<double>(wait).count(), owed / static_cast<double>(options.AddressBodyRate),
                0.001);
    // Once the rate has paid for it, the next read goes on, and the one after it waits again.
    const server::Clock::time_point paid = start + wait + std::chrono::milliseconds(1);
    EXPECT_EQ(admission.Received(flood[0], 1, paid), server::Clock::duration::zero());
    EXPECT_GT(admission.Received(flood[0], 64 * 1024, paid), server::Clock::duration::zero());

    // Another address is not held by it, nor is the address that every local program shares.
    EXPECT_EQ(Receive(Open("10.0.0.3"), ghost, start), server::Clock::duration::zero());
    const Admission::Id local = Open("127.0.0.1");
    EXPECT_EQ(Receive(local, 100 * ghost, start), server::Clock::duration::zero());
}

TEST_F(BodyBudget, AConnectionThatWaitsIsNotQuietNorRenewsItsBudgetByReconnecting) {
    options.MaxConnections = 1;
    const Admission::Id id = Open("10.0.0.2");
    const server::Clock::duration wait = Receive(id, 2 * options.AddressBodyBurst, start);
    ASSERT_GT(wait, server::Clock::duration::zero());
    // It is heard until its wait ends, and quiet only from there.
    EXPECT_FALSE(admission.MakeRoom(start + wait + options.EvictableSilence - std::chrono::milliseconds(1)));
    admission.Close(id);

    // A new connection of the same address owes what the last one did, until the rate has paid for it, even once
    // the addresses without connections have been looked over.
    const server::Clock::time_point halfway = start + wait / 2;
    const Admission::Id again = *admission.Open(
        "10.0.0.2", [] {}, halfway);
    EXPECT_NEAR(std::chrono::duration<double>(admission.Received(again, 1, halfway)).count(),
                std::chrono::duration<double>(wait / 2).count(), 0.001);
}

TEST_F(BodyBudget, ABodyThatComesAfterItsConnectionWasEndedIsLetBe) {
    // Ended while nothing of its body was counted, and the last of its address: the address is forgotten.
    const Admission::Id id = Open("10.0.0.2");
    ASSERT_TRUE(admission.Hold(id, ghost, start));
    ASSERT_TRUE(admission.MakeRoom(start + options.EvictableSilence));
    // The read that was under way still ends before the connection is closed.
    EXPECT_EQ(admission.Received(id, 64 * 1024, start + options.EvictableSilence), server::Clock::duration::zero());
    admission.Close(id);
    EXPECT_EQ(admission.Count(), 0);
}

} // namespace
} // namespace vellora::test
