/*
 * Decides which connections may open, hold a body, take a handshake turn or keep an answer
 * waiting, and which of them end to make room. An entry goes from reading through handling and
 * answering back to reading; `End` marks it ended and gives back its shares at once, but it stays
 * in `entries` until `Close` erases it. All state lies under one mutex. Callbacks are gathered in
 * an `Ended` list and called after the lock is released, so that one may call back in without
 * deadlock.
 */
#include "server/http/Admission.h"

#include <algorithm>

namespace vellora::server {
namespace {

/// The addresses that every local program connects from, whose connections no share of their own can bound.
bool IsShared(const std::string& address) {
    return address == "127.0.0.1" || address == "::1" || address == "::ffff:127.0.0.1";
}

void Call(const std::vector<Admission::Ender>& enders) {
    for (const Admission::Ender& end : enders) {
        // `Close` clears its own entry's ender, which still reaches the list empty, and calling an
        // empty `std::function` throws.
        if (end) {
            end();
        }
    }
}

} // namespace

std::optional<Admission::Id> Admission::Open(const std::string& address, Ender end, Clock::time_point now) {
    Ended ended;
    std::optional<Id> id;
    {
        const std::lock_guard lock(mutex);
        ForgetIdlePeers(now);
        if (!IsShared(address) && peers[address].Connections >= options.MaxConnectionsPerAddress) {
            // Past its share, an address only trades a quiet connection for a new one, so that it cannot make the
            // server read its bodies over and over.
            if (Entry* quietest = Quietest(address); quietest && now - quietest->Heard >= options.EvictableSilence) {
                End(*quietest, ended);
            }
        }
        // Counted afresh, since `End` may have freed a place above. It may even have erased the
        // peer, which `peers[address]` then makes anew with no connections. The bound on all
        // connections is not checked here but in `HasRoom`.
        if (IsShared(address) || peers[address].Connections < options.MaxConnectionsPerAddress) {
            id = nextId++;
            entries.emplace(*id, Entry{.Address = address, .End = std::move(end), .Heard = now});
            ++peers[address].Connections;
            ++open;
        }
    }
    Call(ended);
    return id;
}

void Admission::Close(Id id) {
    Ended started;
    {
        const std::lock_guard lock(mutex);
        if (const auto found = entries.find(id); found != entries.end()) {
            // It ends itself: only the turn that it gives back is started.
            found->second.End = nullptr;
            // Does nothing if the entry was ended earlier, so its shares are not given back twice.
            // It has to run before the erase, because leaving the line looks entries up by id.
            End(found->second, started);
            entries.erase(found);
        }
    }
    Call(started);
}

bool Admission::HasRoom() const {
    const std::lock_guard lock(mutex);
    // An ended connection no longer counts, even before it is closed, so `MakeRoom` shows here at
    // once.
    return open < options.MaxConnections;
}

bool Admission::MakeRoom(Clock::time_point now) {
    Ended ended;
    {
        const std::lock_guard lock(mutex);
        Entry* quietest = Quietest({});
        if (quietest && now - quietest->Heard >= options.EvictableSilence) {
            End(*quietest, ended);
        }
    }
    Call(ended);
    return !ended.empty();
}

void Admission::Heard(Id id, Clock::time_point now) {
    const std::lock_guard lock(mutex);
    if (const auto found = entries.find(id); found != entries.end()) {
        found->second.Heard = now;
    }
}

Clock::duration Admission::Received(Id id, std::size_t bytes, Clock::time_point now) {
    // The time that these bytes are worth: at a `MinBodyRate` of 1000, 500 bytes make up for half
    // a second. The lower bound of 1 avoids a division by zero.
    const auto heardFor = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
        static_cast<double>(bytes) / static_cast<double>(std::max<std::size_t>(options.MinBodyRate, 1))));
    const std::lock_guard lock(mutex);
    const auto found = entries.find(id);
    // One that has been ended may still read what was under way: its address may be forgotten by now.
    if (found == entries.end() || found->second.Now == Phase::Ended) {
        return {};
    }
    Entry& entry = found->second;
    // Moves forward by what the bytes are worth, never past now. A sender of 100 bytes a second
    // against a rate of 1000 gains 0.1 s each second, so its silence still grows by 0.9 s and it
    // becomes evictable.
    entry.Heard = std::min(now, entry.Heard + heardFor);
    if (IsShared(entry.Address)) {
        return {};
    }
    // The peer exists, since an entry that has not ended keeps its count above zero.
    Peer& peer = peers.at(entry.Address);
    Refill(peer, now);
    peer.Budget -= static_cast<double>(bytes);
    if (peer.Budget >= 0) {
        return {};
    }
    // With 1000 bytes of budget left, 3000 arriving leave -2000, which at a rate of 1000 is a wait
    // of 2 s. Rounded up, so that the budget is not still below zero when the wait ends.
    const auto wait = std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(
        -peer.Budget / static_cast<double>(std::max<std::size_t>(options.AddressBodyRate, 1))));
    // The wait is the server's doing: the connection is heard until it ends.
    entry.Heard = std::max(entry.Heard, now + wait);
    entry.WaitsUntil = now + wait;
    return wait;
}

void Admission::Handling(Id id) {
    const std::lock_guard lock(mutex);
    // Only from reading, so that an ended entry is not revived. Once handling, it is passed over
    // by `Quietest` and `HeldBack`, which look at reading entries alone.
    if (const auto found = entries.find(id); found != entries.end() && found->second.Now == Phase::Reading) {
        found->second.Now = Phase::Handling;
    }
}

bool Admission::Hold(Id id, std::size_t bytes, Clock::time_point now) {
    Ended ended;
    bool fits = false;
    {
        const std::lock_guard lock(mutex);
        const auto found = entries.find(id);
        // Each pass holds the body, gives up or ends one holder, which lowers `held`, so the loop
        // finishes. `found` stays valid throughout because `End` erases no entry.
        while (found != entries.end() && found->second.Now == Phase::Reading) {
            // A small body is let in even over the bound, yet is counted. With a bound of 100 and
            // 90 held, a body of 20 needs room made, while one within `SmallBodySize` does not.
            if (bytes <= options.SmallBodySize || held + bytes <= options.MaxHeldRequestBytes) {
                held += bytes;
                found->second.Held += bytes;
                fits = true;
                break;
            }
            Entry* quietest = Quietest({}, true);
            // The asker may itself be the quietest holder, and must not be ended for its own body.
            if (!quietest || quietest == &found->second || now - quietest->Heard < options.EvictableSilence) {
                // Its wait keeps a holder heard, but says that its address sends more than its share: it makes room
                // for another's body rather than pin its bytes until its wait ends.
                quietest = HeldBack(found->second, now);
            }
            // Nobody else can make room. Holders ended in earlier passes stay ended, although this
            // body is refused.
            if (!quietest) {
                break;
            }
            End(*quietest, ended);
        }
    }
    Call(ended);
    return fits;
}

void Admission::Answering(Id id, std::size_t bytes, Clock::time_point now) {
    Ended ended;
    {
        const std::lock_guard lock(mutex);
        const auto found = entries.find(id);
        if (found == entries.end() || found->second.Now == Phase::Ended) {
            return;
        }
        Entry& entry = found->second;
        held -= entry.Held;
        entry.Held = 0;
        entry.Now = Phase::Answering;
        entry.AnswerStarted = now;
        entry.Unsent = bytes;
        unsent += bytes;
        // May end this very connection: with a bound of 100, an older answer of 60 and a new one
        // of 120, the older goes first, 120 is still too much, and the new one goes too.
        ShedAnswers(ended);
    }
    Call(ended);
}

void Admission::Sent(Id id, Clock::time_point now) {
    const std::lock_guard lock(mutex);
    // An ended entry has already given back its unsent bytes, and taking them off again would wrap
    // the unsigned total.
    if (const auto found = entries.find(id); found != entries.end() && found->second.Now == Phase::Answering) {
        unsent -= found->second.Unsent;
        found->second.Unsent = 0;
        found->second.Now = Phase::Reading;
        found->second.Heard = now;
    }
}

bool Admission::TakeTurn(Id id, Ender start) {
    const std::lock_guard lock(mutex);
    const auto found = entries.find(id);
    // Asking again changes nothing: a holder is told true, one that waits or has ended false, and
    // the new `start` is dropped.
    if (found == entries.end() || found->second.Now == Phase::Ended || found->second.Shaking != Turn::None) {
        return found != entries.end() && found->second.Shaking == Turn::Holding;
    }
    Entry& entry = found->second;
    // A newcomer does not overtake those in line. At least one turn exists whatever the options
    // say, because the line moves only when a holder gives its turn back.
    if (line.empty() && turnsTaken < std::max(options.ConcurrentHandshakes, 1)) {
        ++turnsTaken;
        entry.Shaking = Turn::Holding;
        return true;
    }
    std::deque<Id>& waiting = peers[entry.Address].Waiting;
    // An address stands in `line` once, exactly while its `Waiting` is not empty. `PassTurn` and
    // `LeaveLine` rely on this.
    if (waiting.empty()) {
        line.push_back(entry.Address);
    }
    waiting.push_back(id);
    entry.Shaking = Turn::Waiting;
    entry.Start = std::move(start);
    return false;
}

void Admission::GiveTurnBack(Id id) {
    Ended started;
    {
        const std::lock_guard lock(mutex);
        // A connection that ended while holding has already passed its turn on, so a late call
        // here frees nothing.
        if (const auto found = entries.find(id); found != entries.end() && found->second.Shaking == Turn::Holding) {
            found->second.Shaking = Turn::None;
            PassTurn(started);
        }
    }
    Call(started);
}

int Admission::Count() const {
    const std::lock_guard lock(mutex);
    return open;
}

std::size_t Admission::HeldBytes() const {
    const std::lock_guard lock(mutex);
    return held;
}

void Admission::End(Entry& entry, Ended& ended) {
    if (entry.Now == Phase::Ended) {
        return;
    }
    entry.Now = Phase::Ended;
    // The turn or the place in line goes before the peer may be erased below, since `LeaveLine`
    // looks the peer up.
    if (entry.Shaking == Turn::Holding) {
        PassTurn(ended);
    } else if (entry.Shaking == Turn::Waiting) {
        LeaveLine(entry);
    }
    entry.Shaking = Turn::None;
    --open;
    // A peer whose budget was ever drawn on is kept for `ForgetIdlePeers`, or reconnecting would
    // bring a full burst.
    if (const auto peer = peers.find(entry.Address); --peer->second.Connections == 0 && !peer->second.BudgetAt) {
        peers.erase(peer);
    }
    held -= entry.Held;
    unsent -= entry.Unsent;
    entry.Held = 0;
    entry.Unsent = 0;
    ended.push_back(std::move(entry.End));
}

void Admission::PassTurn(Ended& started) {
    // The count drops and rises again when somebody waits, so a turn is handed over directly and
    // no newcomer can slip in between.
    --turnsTaken;
    if (line.empty()) {
        return;
    }
    const std::string address = std::move(line.front());
    line.pop_front();
    std::deque<Id>& waiting = peers.at(address).Waiting;
    Entry& next = entries.at(waiting.front());
    waiting.pop_front();
    if (!waiting.empty()) {
        // To the back of the line: if one address waits with connections 1 and 2 and another with
        // 3, the turns go 1, 3, 2.
        line.push_back(address);
    }
    ++turnsTaken;
    next.Shaking = Turn::Holding;
    started.push_back(std::move(next.Start));
}

void Admission::LeaveLine(Entry& entry) {
    std::deque<Id>& waiting = peers.at(entry.Address).Waiting;
    // An entry does not know its own id, so it is recognised by its place in the map, which stays
    // fixed until it is erased.
    std::erase_if(waiting, [this, &entry](Id id) { return &entries.at(id) == &entry; });
    if (waiting.empty()) {
        std::erase(line, entry.Address);
    }
    entry.Start = nullptr;
}

Admission::Entry* Admission::Quietest(const std::string& address, bool holdsBody) {
    Entry* quietest = nullptr;
    for (auto& [id, entry] : entries) {
        // Connections being handled or answered are never chosen, however long ago they were
        // heard.
        const bool fits = entry.Now == Phase::Reading && (address.empty() || entry.Address == address) &&
                          (!holdsBody || entry.Held > 0);
        if (fits && (!quietest || entry.Heard < quietest->Heard)) {
            quietest = &entry;
        }
    }
    return quietest;
}

Admission::Entry* Admission::HeldBack(const Entry& asking, Clock::time_point now) {
    Entry* longest = nullptr;
    for (auto& [id, entry] : entries) {
        const bool fits =
            entry.Now == Phase::Reading && entry.Held > 0 && entry.WaitsUntil > now && entry.Address != asking.Address;
        if (fits && (!longest || entry.WaitsUntil > longest->WaitsUntil)) {
            longest = &entry;
        }
    }
    return longest;
}

void Admission::Refill(Peer& peer, Clock::time_point now) const {
    const auto burst = static_cast<double>(options.AddressBodyBurst);
    // The first use starts with the whole burst. Later ones add time by rate up to that burst:
    // from -500, 5 s at a rate of 200 give 500.
    if (!peer.BudgetAt) {
        peer.Budget = burst;
    } else if (now > *peer.BudgetAt) {
        const double regained =
            std::chrono::duration<double>(now - *peer.BudgetAt).count() * static_cast<double>(options.AddressBodyRate);
        peer.Budget = std::min(burst, peer.Budget + regained);
    }
    // Never moves back. Threads may read the clock before they get the lock, and an earlier `now`
    // would let the same time be credited twice.
    peer.BudgetAt = std::max(now, peer.BudgetAt.value_or(now));
}

void Admission::ForgetIdlePeers(Clock::time_point now) {
    if (now < nextForgetting) {
        return;
    }
    nextForgetting = now + std::chrono::seconds(1);
    for (auto peer = peers.begin(); peer != peers.end();) {
        // Refilled here because a peer without connections receives nothing that would bring its
        // budget up to date.
        if (peer->second.Connections == 0) {
            Refill(peer->second, now);
        }
        const bool isIdle =
            peer->second.Connections == 0 && peer->second.Budget >= static_cast<double>(options.AddressBodyBurst);
        peer = isIdle ? peers.erase(peer) : std::next(peer);
    }
}

/// Each answer has the same time to be taken, so the one that began first is the one that has waited longest. A client
/// that is cut off sees fewer bytes than the answer announced.
void Admission::ShedAnswers(Ended& ended) {
    while (unsent > options.MaxUnsentBytes) {
        Entry* oldest = nullptr;
        for (auto& [id, entry] : entries) {
            if (entry.Now == Phase::Answering && (!oldest || entry.AnswerStarted < oldest->AnswerStarted)) {
                oldest = &entry;
            }
        }
        // Without an answer left to end, `unsent` could not fall and the loop would not stop.
        if (!oldest) {
            return;
        }
        End(*oldest, ended);
    }
}

} // namespace vellora::server
