#pragma once

#include "server/http/Message.h"

#include <chrono>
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

    /// Threads that run the handler. Waiting for a client never takes one.
    int Workers = 16;
    /// Connections open at once. When they are all taken, the oldest that has not yet sent its request makes room.
    int MaxConnections = 512;
    /// Requests whose answer is being worked out or waits for a worker; beyond them a request gets 503.
    int MaxQueuedRequests = 256;
    /// From the connection to the end of the request's head, and from there to the end of its body.
    std::chrono::milliseconds HeadTimeout = std::chrono::seconds(10);
    std::chrono::milliseconds BodyTimeout = std::chrono::seconds(30);
    /// For the whole answer to be taken.
    std::chrono::milliseconds AnswerTimeout = std::chrono::seconds(30);
    /// Bytes of answers that wait for their clients to take them, all connections together. Past them the connection
    /// that has waited longest ends, so that clients that read slowly cannot fill the memory with answers.
    std::size_t MaxUnsentBytes = 64 << 20;
};

/// Serves HTTP/1.1, one request for each connection, on threads of its own for as long as it lives. One thread waits
/// for every client and reads and writes for them, so a slow or idle client costs a socket and a few kilobytes and
/// holds up nobody. It turns away oversized and malformed requests by itself; `RequestHead` has the bounds.
class Listener {
public:
    /// Runs on many threads at once, and must not throw.
    using Handler = std::function<Response(const Request&)>;

    /// Throws `std::runtime_error` when the port is taken or the certificate cannot be used.
    Listener(const ListenerOptions& options, Handler handler);
    ~Listener();

    /// Such as "http://127.0.0.1:8471".
    const std::string& Url() const { return url; }

    /// The connections that are open now.
    int ConnectionCount() const;

private:
    class Loop;

    std::string url;
    std::unique_ptr<Loop> loop;
};

} // namespace vellora::server
