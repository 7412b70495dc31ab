#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct ssl_ctx_st;
struct ssl_st;

namespace vellora::server {

/// The certificate and key of a TLS server, shared by its connections.
class TlsContext {
public:
    /// Throws `std::runtime_error` when the files cannot be used.
    TlsContext(const std::filesystem::path& certificate, const std::filesystem::path& privateKey);
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;

    ssl_ctx_st* Get() const { return context; }

private:
    ssl_ctx_st* context = nullptr;
};

/// A connected socket that never blocks, plain or TLS. It closes the socket when it goes.
class Transport {
public:
    /// What an operation did: moved bytes, or why it did not.
    enum class Outcome { Done, WouldBlock, Closed };

    /// Without a context it is plain.
    Transport(int socket, const TlsContext* context);
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    /// Ends the TLS handshake; `Done` at once for a plain socket.
    Outcome Handshake();
    /// Appends at most `limit` bytes to `buffer`. `Done` when some were appended.
    Outcome Receive(std::string& buffer, std::size_t limit);
    /// Sends from `bytes`, and counts in `sent` how many of them are gone.
    Outcome Send(std::string_view bytes, std::size_t& sent);
    /// Says that nothing more is sent; what the client still sends can be read.
    void EndSending();

    int Socket() const { return socket; }
    /// True when TLS waits for the socket to take bytes before it can go on, whatever the operation.
    bool NeedsWritable() const { return needsWritable; }
    bool NeedsReadable() const { return needsReadable; }

private:
    Outcome Classify(int result);

    int socket;
    ssl_st* tls = nullptr;
    bool needsWritable = false;
    bool needsReadable = false;
};

} // namespace vellora::server
