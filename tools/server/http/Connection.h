#pragma once

#include "server/http/Listener.h"
#include "server/http/Parsing.h"
#include "server/http/Transport.h"

#include <sys/socket.h>

#include <chrono>

namespace vellora::server {

using Clock = std::chrono::steady_clock;

/// One client's connection, which carries one request and its answer. Nothing that it does blocks, and it holds at
/// most a head's worth of bytes more than the request's body.
class Connection {
public:
    /// Takes the socket, which it closes when it goes. Throws when TLS cannot start.
    Connection(int socket, const TlsContext* tls, const sockaddr_storage& peer, const ListenerOptions& options,
               Clock::time_point now);

    /// Reads or writes what the socket allows now.
    void Step(Clock::time_point now);

    /// True once a whole request has arrived, until it is taken.
    bool HasRequest() const { return phase == Phase::Complete; }
    Request TakeRequest(const std::string& scheme);
    /// Sends the answer, and ends the connection after it.
    void Answer(const Response& response, Clock::time_point now);
    /// The deadline has passed: a request that is still arriving gets 408, and anything else ends.
    void Expire(Clock::time_point now);

    /// Ends the connection at once, whatever its phase.
    void Drop() { phase = Phase::Over; }

    bool IsOver() const { return phase == Phase::Over; }
    /// The bytes of the answer that the socket has not taken yet; 0 before the answer.
    std::size_t Unsent() const { return phase == Phase::Answering ? outgoing.size() - sent : 0; }
    bool IsWaitingForRequest() const { return phase <= Phase::Body; }
    Clock::time_point Started() const { return started; }
    /// The time by which the current phase must end; far ahead while the handler works.
    Clock::time_point Deadline() const { return deadline; }
    /// The events of the socket that it waits for; 0 for none.
    std::uint32_t Interest() const;
    int Socket() const { return wire.Socket(); }

    /// What the loop watches for now.
    std::uint32_t Watched = 0;

private:
    enum class Phase { Handshake, Head, Body, Complete, Handling, Answering, Lingering, Over };

    void Read(Clock::time_point now);
    void ReadHead(std::size_t headEnd, Clock::time_point now);
    void Refuse(int status, Clock::time_point now);
    void Write(Clock::time_point now);
    void Drain();

    Transport wire;
    const ListenerOptions& options;
    std::string address;
    Phase phase = Phase::Handshake;
    Clock::time_point started;
    Clock::time_point deadline;
    std::string received;
    std::optional<RequestHead> head;
    std::string outgoing;
    std::size_t sent = 0;
    bool endsAbruptly = false;
    std::size_t drained = 0;
};

} // namespace vellora::server
