#pragma once

#include "server/http/Message.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace vellora::server {

struct ListenerOptions {
    std::string Address = "127.0.0.1";
    /// 0 lets the system choose.
    int Port = 0;
    /// PEM files. With them the listener speaks TLS.
    std::filesystem::path Certificate;
    std::filesystem::path PrivateKey;

    /// Threads that read and write, each for the connections given to it in turn, on a context of its own. None of
    /// them ever waits for a client.
    int IoThreads = 4;
    /// Steps of TLS handshakes worked on at once, each on a thread of its own whose priority is the lowest there is,
    /// so that however many clients shake hands, the I/O threads stay free for the connections already open, and on a
    /// machine with no processor to spare the handshakes wait rather than they. A step takes a turn once the client's
    /// bytes have come and gives it back when its answer is to be written, so that a client that is slow or silent
    /// holds none; those that wait take their turns address by address. One serves some 300 handshakes a second where
    /// the key exchange is P-384, and 12 clients that shake hands without end slow no request of a kept connection.
    int ConcurrentHandshakes = 1;
    /// Connections open at once. Past them new clients wait in the system's backlog, until a connection ends or one
    /// that has been quiet for `EvictableSilence` makes room.
    int MaxConnections = 512;
    /// Connections open at once from one address, but for 127.0.0.1 and ::1, which every program of this machine
    /// shares. A further one takes the place of that address's connection that has been quiet longest, if that has been
    /// quiet for `EvictableSilence`, and is closed at once otherwise.
    int MaxConnectionsPerAddress = 64;
    /// How long a connection must have been quiet before another may take its place: waiting for its next request or
    /// for the rest of its head, or sending its body slower than `MinBodyRate`. A client whose body keeps coming at
    /// that rate is never cut; nor is one whose request is being answered.
    std::chrono::milliseconds EvictableSilence{500};
    /// Bytes a second. Each byte of a body counts as heard for its share of a second at this rate, so a body that
    /// trickles grows as quiet as one that stops, and cannot hold its place for the whole body time-out.
    std::size_t MinBodyRate = 16 * 1024;
    /// Bytes of bodies a second that one address's connections may send together, but for 127.0.0.1 and ::1, with
    /// `AddressBodyBurst` at once on top. Past them its connections wait before their next read of a body, a wait that
    /// counts as neither quiet nor slow, nor against the body time-out. Reading a body costs the I/O threads its copies
    /// and the workers its memory, so without a bound 16 connections from one address that post 1 MiB bodies without
    /// end take 2.4 GB a second of the I/O threads' time, and other clients' requests wait ten times as long. A ghost
    /// comes in one body of 1 MiB at most, and a player uploads one now and then: the burst holds four, which never
    /// wait, and the rate is a ghost every eighth of a second, far more than any player makes.
    std::size_t AddressBodyRate = 8 << 20;
    std::size_t AddressBodyBurst = 4 << 20;

    /// The request line and headers, the target alone, and the count of header lines: past them 431, or 414.
    std::size_t MaxHeadSize = 16 * 1024;
    std::size_t MaxTargetLength = 2048;
    std::size_t MaxHeaderCount = 64;
    /// Past it 413.
    std::size_t MaxBodySize = 1 << 20;
    /// Bytes of request bodies held, all connections together, from the head until the answer. Past them the holder
    /// that has been quiet longest makes room, and without one the request gets 503.
    std::size_t MaxHeldRequestBytes = 64 << 20;
    /// A body this small is always taken, as most requests' are, so that large ones cannot crowd them out: the bound
    /// on connections bounds what they hold.
    std::size_t SmallBodySize = 16 * 1024;

    /// From the connection, or the end of the last answer, to the end of the request's head; from there to the end of
    /// its body.
    std::chrono::milliseconds HeadTimeout = std::chrono::seconds(10);
    std::chrono::milliseconds BodyTimeout = std::chrono::seconds(30);
    /// For the whole answer to be taken.
    std::chrono::milliseconds AnswerTimeout = std::chrono::seconds(30);
    /// Bytes of answers that wait for their clients to take them, all connections together. Past them the connection
    /// that has waited longest ends, so that clients that read slowly cannot fill the memory with answers.
    std::size_t MaxUnsentBytes = 64 << 20;
};

/// Serves HTTP/1.1 with keep-alive, on threads of its own for as long as it lives. A slow or idle client costs a socket
/// and a few kilobytes and holds up nobody. It turns away oversized and malformed requests by itself, answers HEAD as
/// GET without the body, and hands every other request to the handler.
class Listener {
public:
    /// Called on an I/O thread: it must return soon, and never wait for a lock that slow work may hold, nor throw.
    /// The reply may come from any thread.
    using Handler = std::function<void(Request, Reply)>;

    /// Throws `std::runtime_error` when the port is taken or the certificate cannot be used.
    Listener(const ListenerOptions& options, Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// Such as "http://127.0.0.1:8471".
    const std::string& Url() const { return url; }

    /// The connections that are open now.
    int ConnectionCount() const;
    /// The reads that the connections have made of their requests' heads and bodies, all together.
    std::uint64_t ReadCount() const;

private:
    class Loop;

    std::string url;
    std::unique_ptr<Loop> loop;
};

} // namespace vellora::server
