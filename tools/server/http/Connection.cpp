/*
 * Carries one HTTP request and its answer over a non-blocking socket, as a state machine that
 * advances when the socket is ready or a deadline passes. Bytes gather in `received` until the
 * head is parsed and the body is whole; the caller then takes the request and later hands back a
 * response, which is serialized into `outgoing`, written, and followed by a short drain. A refusal
 * goes out the same way without reaching the caller. `phase` decides what a step does and which
 * events are waited for. Nothing here locks, so calls on one connection must not overlap.
 */
#include "server/http/Connection.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>

namespace vellora::server {
namespace {

/// After the answer, what the client still sends is read and dropped for a while, since closing a socket with unread
/// bytes would reset the connection, and the client might lose the answer.
constexpr std::chrono::seconds LingerTime{2};
constexpr std::size_t MaxLingerBytes = 64 * 1024;
constexpr std::size_t DrainChunk = 16 * 1024;
constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";

// Gives an empty string when `inet_ntop` fails, as it does for a family other than IPv4 and IPv6.
std::string AddressOf(const sockaddr_storage& peer) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* bytes = peer.ss_family == AF_INET6
                            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
                            : &reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
    return inet_ntop(peer.ss_family, bytes, text, sizeof text) ? text : "";
}

const char* ReasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 411: return "Length Required";
        case 413: return "Content Too Large";
        case 414: return "URI Too Long";
        case 415: return "Unsupported Media Type";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        // Keeps the status line well formed for a code that is not listed; clients go by the
        // number.
        default: return "Status";
    }
}

/// An answer cut short announces a byte more than it has, so that even an empty one is incomplete.
std::string Serialize(const Response& response) {
    // With the body "hello" and `CutAfter` 2, 6 bytes are announced and "he" is sent. A `CutAfter`
    // of 100 sends all 5, still one short of the 6.
    const std::size_t announced = response.Body.size() + (response.CutAfter ? 1 : 0);
    std::string bytes = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nCache-Control: no-store\r\n"
                                    "X-Content-Type-Options: nosniff\r\nConnection: close\r\n",
                                    response.Status, ReasonOf(response.Status), announced);
    if (!response.ContentType.empty()) {
        bytes += fmt::format("Content-Type: {}\r\n", response.ContentType);
    }
    bytes += "\r\n";
    bytes.append(response.Body, 0, std::min(response.CutAfter.value_or(response.Body.size()), response.Body.size()));
    return bytes;
}

} // namespace

// `options` is kept by reference and must outlive the connection. The first deadline covers the
// handshake and the head together, since finishing the handshake does not move it.
Connection::Connection(int socket, const TlsContext* tls, const sockaddr_storage& peer, const ListenerOptions& options,
                       Clock::time_point now)
    : wire(socket, tls), options(options), address(AddressOf(peer)), started(now), deadline(now + options.HeadTimeout) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void Connection::Step(Clock::time_point now) {
    if (phase == Phase::Handshake) {
        const Transport::Outcome outcome = wire.Handshake();
        if (outcome == Transport::Outcome::Closed) {
            phase = Phase::Over;
        } else if (outcome == Transport::Outcome::Done) {
            phase = Phase::Head;
        }
    }
    // Not an `else` of the handshake: once that is done, the head is read in the same step, as its
    // first bytes may already be here.
    if (phase == Phase::Head || phase == Phase::Body) {
        Read(now);
    } else if (phase == Phase::Answering) {
        Write(now);
    } else if (phase == Phase::Lingering) {
        Drain();
    }
}

void Connection::Read(Clock::time_point now) {
    while (phase == Phase::Head || phase == Phase::Body) {
        // The one byte beyond `MaxSize` tells a head that is too long from one that just fits:
        // with `MaxSize` bytes held and no end found, the limit is 1, and the next byte either
        // ends the head or brings the refusal. The body's limit stops at its last byte.
        const std::size_t limit =
            phase == Phase::Head ? RequestHead::MaxSize + 1 - received.size() : head->BodySize - received.size();
        const Transport::Outcome outcome = wire.Receive(received, limit);
        if (outcome == Transport::Outcome::WouldBlock) {
            return;
        }
        if (outcome == Transport::Outcome::Closed) {
            phase = Phase::Over;
            return;
        }
        if (phase == Phase::Head) {
            if (const std::optional<std::size_t> end = FindHeadEnd(received)) {
                ReadHead(*end, now);
            } else if (received.size() > RequestHead::MaxSize) {
                // Without a line end the request line alone is too long.
                Refuse(received.find("\r\n") == std::string::npos ? Status::UriTooLong : Status::HeaderFieldsTooLarge,
                       now);
            }
        }
        // Checked in the same round in which `ReadHead` may have entered the body phase, so a
        // request without a body, or with one that came along with its head, completes without
        // another read, whose limit would be 0.
        if (phase == Phase::Body && received.size() >= head->BodySize) {
            phase = Phase::Complete;
        }
    }
}

void Connection::ReadHead(std::size_t headEnd, Clock::time_point now) {
    std::variant<RequestHead, int> parsed = ParseHead(std::string_view(received).substr(0, headEnd));
    if (const int* status = std::get_if<int>(&parsed)) {
        Refuse(*status, now);
        return;
    }
    head = std::move(std::get<RequestHead>(parsed));
    received.erase(0, headEnd);
    // Bytes past the body are dropped: of 25 that follow the head of a 10-byte body, 10 stay. This
    // also keeps the subtraction in `Read` from wrapping below zero.
    received.resize(std::min(received.size(), head->BodySize));
    phase = Phase::Body;
    deadline = now + options.BodyTimeout;
    if (head->ExpectsContinue && received.size() < head->BodySize) {
        // So short that a socket that has just taken a whole head takes it at once; a client that does not get it
        // sends the body after a while all the same.
        std::size_t continued = 0;
        wire.Send(Continue, continued);
    }
}

// Call only while `HasRequest()` is true, since it needs `head`, and only once, since it moves the
// head and the body out.
Request Connection::TakeRequest(const std::string& scheme) {
    Request request = std::move(head->Request);
    request.Body = std::move(received);
    request.Address = address;
    request.Origin = scheme + "://" + request.Header("host");
    if (request.Header("content-type").starts_with("application/x-www-form-urlencoded")) {
        // A broken escape leaves the fields that came before it, and the handler finds the rest missing.
        ReadFields(request.Body, request.Fields);
    }
    head.reset();
    phase = Phase::Handling;
    // The time the handler takes is not bounded here; `Answer` sets the next deadline.
    deadline = Clock::time_point::max();
    return request;
}

void Connection::Answer(const Response& response, Clock::time_point now) {
    outgoing = Serialize(response);
    endsAbruptly = response.CutAfter.has_value();
    sent = 0;
    received.clear();
    // `clear` alone would keep the memory for as long as a slow client takes over its answer.
    received.shrink_to_fit();
    phase = Phase::Answering;
    deadline = now + options.AnswerTimeout;
    // Tried at once, without waiting for an event. What the socket does not take stays in
    // `outgoing`, and a later `Step` goes on from `sent`.
    Write(now);
}

void Connection::Refuse(int status, Clock::time_point now) {
    Answer({.Status = status, .ContentType = ""}, now);
}

void Connection::Write(Clock::time_point now) {
    const Transport::Outcome outcome = wire.Send(outgoing, sent);
    if (outcome == Transport::Outcome::WouldBlock) {
        return;
    }
    // An answer meant to be cut skips both the orderly end of sending and the drain, so the client
    // sees the connection end before the announced length.
    if (outcome == Transport::Outcome::Closed || endsAbruptly) {
        phase = Phase::Over;
        return;
    }
    wire.EndSending();
    outgoing.clear();
    outgoing.shrink_to_fit();
    phase = Phase::Lingering;
    deadline = now + LingerTime;
    Drain();
}

// Ends when the client closes, when too much has come, or through `Expire` once the linger time is
// up. `drained` counts across calls, so a client that keeps sending cannot start the count afresh.
void Connection::Drain() {
    while (phase == Phase::Lingering) {
        std::string dropped;
        const Transport::Outcome outcome = wire.Receive(dropped, DrainChunk);
        drained += dropped.size();
        if (outcome == Transport::Outcome::WouldBlock) {
            return;
        }
        // Four full chunks make exactly 64 KiB, which is still allowed; the next byte ends it.
        if (outcome == Transport::Outcome::Closed || drained > MaxLingerBytes) {
            phase = Phase::Over;
        }
    }
}

void Connection::Expire(Clock::time_point now) {
    // A TLS handshake that is late gets no answer, since none could be read.
    if (phase == Phase::Head || phase == Phase::Body) {
        // The refusal sets a new deadline for the answer, so a client that does not take the 408
        // either is ended by the next expiry.
        Refuse(Status::RequestTimeout, now);
    } else if (phase != Phase::Handling && phase != Phase::Complete) {
        phase = Phase::Over;
    }
}

std::uint32_t Connection::Interest() const {
    const std::uint32_t tlsWants =
        (wire.NeedsWritable() ? std::uint32_t{EPOLLOUT} : 0) | (wire.NeedsReadable() ? std::uint32_t{EPOLLIN} : 0);
    switch (phase) {
        // Before the first step the transport may ask for nothing; the client speaks first, so its
        // bytes are what to wait for.
        case Phase::Handshake: return tlsWants != 0 ? tlsWants : EPOLLIN;
        case Phase::Head:
        case Phase::Body:
        // TLS may have to write before it can read, and the reverse, so its wants are added to the
        // phase's own direction.
        case Phase::Lingering: return EPOLLIN | tlsWants;
        case Phase::Answering: return EPOLLOUT | tlsWants;
        // While the handler works there is nothing to read or write, and asking for input would
        // wake the loop again and again for bytes that nobody takes.
        default: return 0;
    }
}

} // namespace vellora::server
