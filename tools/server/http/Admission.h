#pragma once

#include "server/http/Listener.h"

#include <deque>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace vellora::server {

using Clock = std::chrono::steady_clock;

/// The bounds that all connections share: how many are open, from which addresses, the bytes of requests and answers
/// they hold, and the turns of TLS handshakes. It chooses which connection makes room, and ends it through the callback
/// that it was opened with. Any thread may call it.
class Admission {
public:
    using Id = std::uint64_t;
    /// Ends a connection, or starts its turn. Called at most once, never under the admission's lock.
    using Ender = std::function<void()>;

    explicit Admission(const ListenerOptions& options) : options(options) {}

    /// Counts a new connection in, or gives none when its address holds its share and none of its connections has
    /// been quiet long enough to make room.
    std::optional<Id> Open(const std::string& address, Ender end, Clock::time_point now);
    /// Forgets it, and gives back what it held.
    void Close(Id id);

    /// True while fewer connections are open than the bound.
    bool HasRoom() const;
    /// Ends the connection that has been quiet longest, if one has been quiet long enough. Gives whether it did.
    bool MakeRoom(Clock::time_point now);

    /// The head is whole. A connection is quiet since it was opened, since its last answer or since this, less what
    /// its body's bytes make up for at `MinBodyRate`.
    void Heard(Id id, Clock::time_point now);
    /// Bytes of a body arrived. Gives how long the connection waits before it reads more of its body, so that its
    /// address keeps to `AddressBodyRate`: until then it counts as heard.
    Clock::duration Received(Id id, std::size_t bytes, Clock::time_point now);
    /// The request is whole, and its answer is being worked out: nobody takes its place until it has been sent.
    void Handling(Id id);

    /// Holds a body of this size until `Answering`. False when it does not fit even after making room, which the
    /// holder that has been quiet longest makes, or else one of another address that waits for its budget.
    bool Hold(Id id, std::size_t bytes, Clock::time_point now);
    /// Gives back the body, and counts the answer's bytes until `Sent`; may end the answers that have waited longest.
    void Answering(Id id, std::size_t bytes, Clock::time_point now);
    void Sent(Id id, Clock::time_point now);

    /// Asks for one of the `ConcurrentHandshakes` turns, for a step of a handshake whose bytes have come. True when
    /// it has one at once; otherwise `start` is called once it has. Those that wait take their turns by address, one
    /// address after another, so that many connections from one cannot keep another's waiting behind all of them.
    bool TakeTurn(Id id, Ender start);
    /// The step is done: the turn goes to the next that waits. Closing gives back a turn, or a place in the line.
    void GiveTurnBack(Id id);

    int Count() const;
    std::size_t HeldBytes() const;

private:
    enum class Phase { Reading, Handling, Answering, Ended };
    enum class Turn { None, Waiting, Holding };

    struct Entry {
        std::string Address;
        Ender End;
        Phase Now = Phase::Reading;
        Clock::time_point Heard;
        Clock::time_point AnswerStarted;
        std::size_t Held = 0;
        /// Until when it waits for its address's budget before it reads more of its body.
        Clock::time_point WaitsUntil;
        std::size_t Unsent = 0;
        Turn Shaking = Turn::None;
        /// While it waits for a turn.
        Ender Start;
    };

    struct Peer {
        int Connections = 0;
        /// Its connections that wait for a turn, first come first.
        std::deque<Id> Waiting;
        /// Bytes of bodies it may still send at once, as of `BudgetAt`: below zero its connections wait. An address
        /// with no connection left is kept until its budget is whole again, so that reconnecting does not renew it.
        double Budget = 0;
        std::optional<Clock::time_point> BudgetAt;
    };

    using Ended = std::vector<Ender>;

    /// Under the lock: marks it ended, gives back what it held, and hands its ender to `ended`, with the start of the
    /// turn that it gave back.
    void End(Entry& entry, Ended& ended);
    /// Under the lock: a turn is free, and goes to the first that waits from the address next in line.
    void PassTurn(Ended& started);
    void LeaveLine(Entry& entry);
    /// Under the lock: the reading connection, of `address` alone unless it is empty, that has been quiet longest.
    Entry* Quietest(const std::string& address, bool holdsBody = false);
    void ShedAnswers(Ended& ended);
    /// Under the lock: the holder of a body, of another address than `asking`'s, that waits longest for its address's
    /// budget.
    Entry* HeldBack(const Entry& asking, Clock::time_point now);
    /// Under the lock: the budget that the address has regained by now.
    void Refill(Peer& peer, Clock::time_point now) const;
    /// Under the lock: forgets the addresses that have no connection and a whole budget, once a second.
    void ForgetIdlePeers(Clock::time_point now);

    const ListenerOptions& options;
    mutable std::mutex mutex;
    std::unordered_map<Id, Entry> entries;
    std::unordered_map<std::string, Peer> peers;
    /// The addresses that have connections waiting for a turn, in the order in which they have their next.
    std::deque<std::string> line;
    Clock::time_point nextForgetting;
    int turnsTaken = 0;
    Id nextId = 1;
    int open = 0;
    std::size_t held = 0;
    std::size_t unsent = 0;
};

} // namespace vellora::server
