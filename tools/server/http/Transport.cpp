/*
 * Moves bytes over a connected socket, plain or through OpenSSL, behind one set of outcomes. After
 * construction, a TLS connection goes through `Handshake`, then `Receive` and `Send`, each called
 * again after `WouldBlock`. `Classify` turns OpenSSL's results into outcomes and notes which
 * readiness of the socket TLS waits for; plain operations never set these flags.
 */
#include "server/http/Transport.h"

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace vellora::server {
namespace {

constexpr std::size_t ReadChunk = 16 * 1024;

} // namespace

TlsContext::TlsContext(const std::filesystem::path& certificate, const std::filesystem::path& privateKey)
    : context(SSL_CTX_new(TLS_server_method())) {
    const bool isUsable = context != nullptr && SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) == 1 &&
                          SSL_CTX_use_certificate_chain_file(context, certificate.c_str()) == 1 &&
                          SSL_CTX_use_PrivateKey_file(context, privateKey.c_str(), SSL_FILETYPE_PEM) == 1 &&
                          SSL_CTX_check_private_key(context) == 1;
    // The error queue belongs to the thread, and `SSL_get_error` consults it, so an entry left
    // here could spoil the result of a later TLS call.
    ERR_clear_error();
    if (!isUsable) {
        SSL_CTX_free(context);
        throw std::runtime_error(
            fmt::format("Cannot use the certificate {} with the key {}", certificate.string(), privateKey.string()));
    }
    // A write may end after part of the bytes, which `Send` counts, and a retry may pass the same
    // bytes from another address, as when the caller's buffer has moved.
    SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
}

TlsContext::~TlsContext() {
    SSL_CTX_free(context);
}

// Owns the socket from the start: the destructor does not run when a constructor throws, so the
// failure path closes it here.
Transport::Transport(int socket, const TlsContext* context) : socket(socket) {
    if (context) {
        tls = SSL_new(context->Get());
        if (!tls || SSL_set_fd(tls, socket) != 1) {
            SSL_free(tls);
            close(socket);
            throw std::runtime_error("Cannot start TLS on a connection");
        }
        SSL_set_accept_state(tls);
    }
}

Transport::~Transport() {
    // `SSL_set_fd` leaves the descriptor to its owner, so `SSL_free` does not close it and the
    // next line does so once.
    SSL_free(tls);
    close(socket);
}

Transport::Outcome Transport::Handshake() {
    return tls ? Classify(SSL_do_handshake(tls)) : Outcome::Done;
}

Transport::Outcome Transport::Receive(std::string& buffer, std::size_t limit) {
    const std::size_t before = buffer.size();
    const std::size_t wanted = std::min(limit, ReadChunk);
    // No room is not a closed connection, so the caller gets `WouldBlock` and the buffer stays as
    // it is.
    if (wanted == 0) {
        return Outcome::WouldBlock;
    }
    buffer.resize(before + wanted);
    char* into = buffer.data() + before;
    Outcome outcome = Outcome::Done;
    std::size_t received = 0;
    if (tls) {
        outcome = Classify(SSL_read_ex(tls, into, wanted, &received));
    } else {
        const ssize_t result = recv(socket, into, wanted, 0);
        received = result > 0 ? static_cast<std::size_t>(result) : 0;
        // A result of 0 means that the client has ended its sending, and counts as closed.
        outcome = result > 0                                          ? Outcome::Done
                  : result < 0 && (errno == EAGAIN || errno == EINTR) ? Outcome::WouldBlock
                                                                      : Outcome::Closed;
    }
    // Cuts off the room that was not filled; after a failure the buffer has its former size.
    buffer.resize(before + received);
    return outcome;
}

// Resumes at `sent`, which also counts what went out before a `WouldBlock`: with 10 bytes and
// `sent` at 4, the next call offers the last 6. A TLS retry must offer the same bytes again.
Transport::Outcome Transport::Send(std::string_view bytes, std::size_t& sent) {
    while (sent < bytes.size()) {
        std::size_t written = 0;
        if (tls) {
            const int result = SSL_write_ex(tls, bytes.data() + sent, bytes.size() - sent, &written);
            if (result != 1) {
                return Classify(result);
            }
        } else {
            // `MSG_NOSIGNAL` turns a write to a gone client into an error instead of a SIGPIPE,
            // which would end the process.
            const ssize_t result = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (result < 0) {
                return errno == EAGAIN || errno == EINTR ? Outcome::WouldBlock : Outcome::Closed;
            }
            written = static_cast<std::size_t>(result);
        }
        sent += written;
    }
    needsReadable = false;
    needsWritable = false;
    return Outcome::Done;
}

void Transport::EndSending() {
    if (tls) {
        SSL_shutdown(tls);
        ERR_clear_error();
    }
    shutdown(socket, SHUT_WR);
}

// `result` must come from the latest call on `tls`, with no other OpenSSL call in between, or
// `SSL_get_error` misjudges it.
Transport::Outcome Transport::Classify(int result) {
    needsReadable = false;
    needsWritable = false;
    if (result == 1) {
        return Outcome::Done;
    }
    const int error = SSL_get_error(tls, result);
    ERR_clear_error();
    needsReadable = error == SSL_ERROR_WANT_READ;
    needsWritable = error == SSL_ERROR_WANT_WRITE;
    return needsReadable || needsWritable ? Outcome::WouldBlock : Outcome::Closed;
}

} // namespace vellora::server
