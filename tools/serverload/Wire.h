#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct ssl_st;
struct ssl_ctx_st;

namespace vellora::load {

/// What came back; a status of 0 when the connection failed, broke or took longer than it was given.
struct Answer {
    int Status = 0;
    std::string Body;
    /// Why the connection was never made, or its handshake failed; empty once it was made.
    std::string NotConnected;
    /// The connection was never made for want of a port of this side: the fault is the load tool's, not the server's.
    bool LacksPort = false;
    /// The server said that it closes the connection after this answer.
    bool IsLast = false;
    /// How long the server said to wait before asking again, as a 429 or a 503 does; zero when it did not say.
    std::chrono::seconds RetryAfter{};
};

/// A client's TLS settings. It trusts any certificate: it only ever speaks to the server that it started.
class TlsClient {
public:
    TlsClient();
    ~TlsClient();
    TlsClient(const TlsClient&) = delete;
    TlsClient& operator=(const TlsClient&) = delete;

    ssl_ctx_st* Context() const { return context; }
    /// The bytes that open a handshake, made once with these settings. The server answers each copy with its key, its
    /// certificate and its signature, new each time, while sending it again costs this side nothing.
    const std::string& Hello() const { return hello; }

private:
    ssl_ctx_st* context = nullptr;
    std::string hello;
};

/// Whether `bytes`, from a TLS server that was sent a `TlsClient::Hello`, end its part of the handshake as far as the
/// first record that it encrypts, or an alert: everything that the handshake's crypto on the server made.
bool EndsServerFlight(std::string_view bytes);

/// A new key and a certificate for 127.0.0.1 that it signs itself, written as PEM. Throws when they cannot be made.
void WriteSelfSignedCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key);

/// Where the server listens, and how it is spoken to.
struct Target {
    int Port = 0;
    /// Set when the server speaks TLS.
    const TlsClient* Tls = nullptr;
};

/// A connection of its own to the server on loopback, closed when it goes. Every wait on it is bounded.
class Socket {
public:
    /// From 127.0.0.1, or from `from` (one of 127.0.0.0/8 in host order). With TLS, the handshake is made at once.
    Socket(const Target& target, std::chrono::milliseconds patience, std::uint32_t from = 0);
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool IsOpen() const { return handle >= 0; }
    /// Why the connection, with its handshake, was not made; empty once it was, whatever became of it since.
    const std::string& Failure() const { return failure; }
    /// The connection was not made since this side had no port left for it.
    bool LacksPort() const { return lacksPort; }
    /// False once the server has stopped taking bytes.
    bool Send(std::string_view bytes);
    /// Reads one answer, to the end of its stated length or until the server closes the connection. Unless `keeps`, it
    /// then waits for the server to close, as it was asked to.
    Answer Receive(bool keeps = false);
    /// True when the server has closed its end or answered, without waiting.
    bool HasEnded() const;
    /// Reads what the server sends until `isEnough` says of all that came that it is enough, the server closes or the
    /// patience runs out; gives all that came.
    std::string ReceiveUntil(const std::function<bool(std::string_view)>& isEnough);

private:
    long Read(char* into, std::size_t size);
    void Close();

    int handle = -1;
    ssl_st* tls = nullptr;
    std::string failure;
    bool lacksPort = false;
};

/// One request after another on a connection that is kept, as the game's HTTP client keeps it: a new one is opened
/// only when the server has closed the last, and a request that meets a connection closed while it was unused is sent
/// again on a new one.
class Connection {
public:
    /// From 127.0.0.1, or from `from` (see `Socket`). Nothing is opened before the first request.
    Connection(const Target& target, std::chrono::milliseconds patience, std::uint32_t from = 0);

    /// Sends `request`, made by `Get` or `Post`, asking for the connection to be kept, and reads its answer.
    Answer Exchange(const std::string& request);
    /// How many connections it has opened.
    int Opened() const { return opened; }

private:
    Target target;
    std::chrono::milliseconds patience;
    std::uint32_t from;
    std::unique_ptr<Socket> socket;
    /// The socket has carried an answer, so the server may have closed it while it waited for the next request.
    bool isUsed = false;
    int opened = 0;
};

/// One request on a connection of its own, and its answer.
Answer Exchange(const Target& target, const std::string& request, std::chrono::milliseconds patience,
                std::uint32_t from = 0);

/// The text of a request that asks for the connection to end with the answer.
std::string Get(const std::string& path, const std::map<std::string, std::string>& headers = {});
std::string Post(const std::string& path, const std::string& body,
                 const std::map<std::string, std::string>& headers = {});

/// The text of a JSON field of the body, such as the ticket of a login; empty without it.
std::string TextField(const std::string& body, const std::string& name);
/// The whole number of a JSON field of the body, such as a ghost's verdict; none without it.
std::optional<std::int64_t> NumberField(const std::string& body, const std::string& name);

} // namespace vellora::load
