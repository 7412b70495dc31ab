#include "serverload/Wire.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>

namespace vellora::load {
namespace {

// Turns an OpenSSL free function into a deleter type without state, so the function is fixed at
// compile time and need not be passed to each `unique_ptr`.
template <typename T, void (*Free)(T*)>
struct Freeing {
    void operator()(T* value) const { Free(value); }
};
using Key = std::unique_ptr<EVP_PKEY, Freeing<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freeing<X509, X509_free>>;

void WritePem(const std::filesystem::path& path, const std::function<int(FILE*)>& write) {
    const std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "w"), std::fclose);
    // The PEM writers return 1 on success. The file is closed on the throwing path too, since
    // `file` owns it.
    if (!file || write(file.get()) != 1) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

/// Where the head of an answer ends, and the length of its body; none until the head is whole.
std::optional<std::pair<std::size_t, std::size_t>> BodyOf(const std::string& text) {
    // For "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", `end` is 34 and the result is (38,
    // 5), so the answer is whole at 43 bytes.
    const std::size_t end = text.find("\r\n\r\n");
    if (end == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t length = text.find("\nContent-Length:");
    const std::size_t lengthLower = text.find("\ncontent-length:");
    // A spelling that is not found gives npos, the largest value, so the minimum picks the one
    // that is there. A match past `end` lies in the body and does not count. The 16 skipped below
    // is the length of "\nContent-Length:", and npos as the size means that no length was stated.
    const std::size_t at = std::min(length, lengthLower);
    const std::size_t size = at < end ? std::strtoull(text.c_str() + at + 16, nullptr, 10) : std::string::npos;
    return std::pair(end + 4, size);
}

/// Whether the head of an answer says "Connection: close", in any case.
bool SaysClose(std::string_view head) {
    std::string lower(head);
    // The parameter is unsigned because `std::tolower` is undefined for negative values, which a
    // plain char above 127 may have.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The pattern needs a line end on both sides, so `head` must include its closing blank line
    // for a last header to match.
    return lower.find("\r\nconnection: close\r\n") != std::string::npos;
}

/// The seconds of the head's "Retry-After", in any case; zero without it, or for a date, which this server never sends.
std::chrono::seconds RetryAfterOf(std::string_view head) {
    std::string lower(head);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::string_view Name = "\r\nretry-after:";
    const std::size_t at = lower.find(Name);
    // `atoll` skips the space after the colon and gives 0 where no digits follow, which is how a
    // date comes out as zero.
    return std::chrono::seconds(at == std::string::npos ? 0 : std::atoll(lower.c_str() + at + Name.size()));
}

std::string HeaderLines(const std::map<std::string, std::string>& headers) {
    std::string lines;
    for (const auto& [name, value] : headers) {
        lines += fmt::format("{}: {}\r\n", name, value);
    }
    return lines;
}

constexpr std::string_view Closing = "\r\nConnection: close\r\n";

/// What a client of `context` sends first: a handshake in memory, stopped where it waits for the server.
std::string HelloOf(SSL_CTX* context) {
    const std::unique_ptr<SSL, Freeing<SSL, SSL_free>> opening(SSL_new(context));
    BIO* const fromServer = BIO_new(BIO_s_mem());
    BIO* const toServer = BIO_new(BIO_s_mem());
    // Until `SSL_set_bio` hands them over, the two BIOs have no owner and must be freed by hand
    // here; `BIO_free` accepts null.
    if (!opening || !fromServer || !toServer) {
        BIO_free(fromServer);
        BIO_free(toServer);
        throw std::runtime_error("No TLS");
    }
    SSL_set_bio(opening.get(), fromServer, toServer);
    SSL_set_connect_state(opening.get());
    // This cannot complete, as `fromServer` is empty: it writes the hello to `toServer` and
    // returns wanting to read. The result is therefore ignored, and success is judged by the bytes
    // written.
    SSL_do_handshake(opening.get());
    ERR_clear_error();
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(toServer, &bytes);
    if (size <= 0) {
        throw std::runtime_error("No TLS hello");
    }
    // Copies the bytes, which belong to `toServer` and go when `opening` is freed on return.
    return {bytes, static_cast<std::size_t>(size)};
}

} // namespace

TlsClient::TlsClient() : context(SSL_CTX_new(TLS_client_method())) {
    if (!context) {
        throw std::runtime_error("No TLS");
    }
    SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
    try {
        hello = HelloOf(context);
    } catch (...) {
        // A destructor does not run for an object whose constructor threw, so the context is freed
        // here.
        SSL_CTX_free(context);
        throw;
    }
}

TlsClient::~TlsClient() {
    SSL_CTX_free(context);
}

// Walks whole TLS records, each with a 5-byte head: the type, two bytes of version, then a
// big-endian length. Length bytes 0x01 0x2C mean 300, so the next record starts 305 bytes on. A
// record that is cut short gives false, so a caller that gathers bytes should ask again from the
// start once more have come.
bool EndsServerFlight(std::string_view bytes) {
    constexpr unsigned char Alert = 21;
    constexpr unsigned char Encrypted = 23;
    constexpr std::size_t HeadSize = 5;
    while (bytes.size() >= HeadSize) {
        const auto type = static_cast<unsigned char>(bytes[0]);
        const std::size_t size =
            static_cast<std::size_t>(static_cast<unsigned char>(bytes[3])) << 8 | static_cast<unsigned char>(bytes[4]);
        if (bytes.size() < HeadSize + size) {
            return false;
        }
        if (type == Alert || type == Encrypted) {
            return true;
        }
        bytes.remove_prefix(HeadSize + size);
    }
    return false;
}

void WriteSelfSignedCertificate(const std::filesystem::path& certificatePath, const std::filesystem::path& keyPath) {
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Certificate certificate(X509_new());
    if (!key || !certificate) {
        throw std::runtime_error("No key for TLS");
    }
    // X.509 counts versions from zero, so 2 means version 3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 60 * 60);
    X509_set_pubkey(certificate.get(), key.get());
    // This name belongs to the certificate and must not be freed. Using it as the issuer too makes
    // the certificate self-signed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Signing comes last because the signature covers all the fields set above. It returns the
    // signature's size, or 0 on failure.
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0) {
        throw std::runtime_error("Cannot sign the certificate");
    }
    WritePem(certificatePath, [&](FILE* file) { return PEM_write_X509(file, certificate.get()); });
    WritePem(keyPath,
             [&](FILE* file) { return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

Socket::Socket(const Target& target, std::chrono::milliseconds patience, std::uint32_t from)
    : handle(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(patience).count();
    // 1500 ms becomes 1 s and 500000 µs. The limit holds for each blocking call rather than for a
    // whole exchange, and to the kernel zero means no limit at all.
    const timeval timeout{.tv_sec = microseconds / 1'000'000, .tv_usec = microseconds % 1'000'000};
    setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    // Port 0 lets the kernel choose the port, while `bind` fixes only the source address. With
    // `from` at 0 the bind is skipped.
    const sockaddr_in source{AF_INET, 0, {htonl(from)}};
    const bool isBound = from == 0 || bind(handle, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0;
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(target.Port)), {htonl(INADDR_LOOPBACK)}};
    if (!isBound || connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Loopback gives each pair of addresses one range of ports; this side has none left when they all wait.
        lacksPort = errno == EADDRNOTAVAIL || errno == EADDRINUSE;
        // `errno` has to be read before `Close`, whose own calls may overwrite it.
        failure = std::strerror(errno);
        Close();
        return;
    }
    if (target.Tls) {
        tls = SSL_new(target.Tls->Context());
        SSL_set_fd(tls, handle);
        if (SSL_connect(tls) != 1) {
            failure = "no TLS handshake";
            Close();
        }
    }
}

Socket::~Socket() {
    Close();
}

// Safe to repeat, as both members are reset: a failed constructor calls it, and the destructor
// calls it again. `SSL_set_fd` leaves the descriptor with the caller, so freeing `tls` does not
// close `handle`.
void Socket::Close() {
    if (tls) {
        SSL_free(tls);
        tls = nullptr;
        ERR_clear_error();
    }
    if (handle >= 0) {
        close(handle);
        handle = -1;
    }
}

bool Socket::Send(std::string_view bytes) {
    while (handle >= 0 && !bytes.empty()) {
        // Either call may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a closed
        // peer an error return instead of a SIGPIPE that would end the process.
        const long sent = tls ? SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()))
                              : send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return handle >= 0;
}

long Socket::Read(char* into, std::size_t size) {
    return tls ? SSL_read(tls, into, static_cast<int>(size)) : recv(handle, into, size, 0);
}

Answer Socket::Receive(bool keeps) {
    std::string text;
    char chunk[16 * 1024];
    long size = 0;
    std::optional<std::pair<std::size_t, std::size_t>> body;
    // Zero means that the server closed and a negative size an error or a timeout. Without a
    // stated length only the close ends the body, so a timeout then discards what came.
    while (handle >= 0 && (size = Read(chunk, sizeof chunk)) > 0) {
        text.append(chunk, static_cast<std::size_t>(size));
        body = BodyOf(text);
        if (body && body->second != std::string::npos && text.size() >= body->first + body->second) {
            // The server closes first, as asked, so that the ports of this side are not held in TIME_WAIT.
            while (!keeps && Read(chunk, sizeof chunk) > 0) {
            }
            break;
        }
    }
    const bool isWhole =
        size >= 0 || (body && body->second != std::string::npos && text.size() >= body->first + body->second);
    if (!isWhole || !text.starts_with("HTTP/1.1 ") || !body) {
        return {};
    }
    const std::string_view head = std::string_view(text).substr(0, body->first);
    // The status starts after the 9 characters of "HTTP/1.1 ", checked above: "HTTP/1.1 429 Too
    // Many Requests" gives 429.
    return {.Status = std::atoi(text.c_str() + 9),
            .Body = text.substr(body->first),
            .IsLast = SaysClose(head),
            .RetryAfter = RetryAfterOf(head)};
}

bool Socket::HasEnded() const {
    pollfd ready{.fd = handle, .events = POLLIN};
    // A timeout of 0 makes `poll` return at once. Any readiness counts, unread bytes included,
    // since none are expected between two requests.
    return handle < 0 || poll(&ready, 1, 0) != 0;
}

std::string Socket::ReceiveUntil(const std::function<bool(std::string_view)>& isEnough) {
    std::string text;
    char chunk[16 * 1024];
    long size = 0;
    // The predicate is asked before each read and sees all the text so far, so one that accepts
    // empty text reads nothing.
    while (handle >= 0 && !isEnough(text) && (size = Read(chunk, sizeof chunk)) > 0) {
        text.append(chunk, static_cast<std::size_t>(size));
    }
    return text;
}

Connection::Connection(const Target& target, std::chrono::milliseconds patience, std::uint32_t from)
    : target(target), patience(patience), from(from) {}

Answer Connection::Exchange(const std::string& request) {
    std::string kept = request;
    const std::size_t head = kept.find("\r\n\r\n");
    // The comparison with `head` keeps a body that holds the same text untouched. Two characters
    // fewer are erased than matched, so the final "\r\n" still ends the line before.
    if (const std::size_t closing = kept.find(Closing); closing != std::string::npos && closing < head) {
        kept.erase(closing, Closing.size() - 2);
    }
    // Runs at most twice: a failure on a used socket drops it, and the second pass opens a new one
    // with `wasUsed` false, which returns whatever comes.
    for (;;) {
        if (socket && socket->HasEnded()) {
            socket.reset();
        }
        if (!socket) {
            socket = std::make_unique<Socket>(target, patience, from);
            isUsed = false;
            ++opened;
        }
        const bool wasUsed = isUsed;
        Answer answer = socket->Send(kept) ? socket->Receive(true) : Answer{};
        // Both are read before the reset below destroys the socket.
        answer.NotConnected = socket->Failure();
        answer.LacksPort = socket->LacksPort();
        isUsed = answer.Status != 0 && !answer.IsLast;
        if (!isUsed) {
            socket.reset();
        }
        // A kept connection that the server closed as it came back unused is no failure of the request.
        if (answer.Status != 0 || !wasUsed) {
            return answer;
        }
    }
}

Answer Exchange(const Target& target, const std::string& request, std::chrono::milliseconds patience,
                std::uint32_t from) {
    Socket socket(target, patience, from);
    Answer answer = socket.Send(request) ? socket.Receive() : Answer{};
    answer.NotConnected = socket.Failure();
    answer.LacksPort = socket.LacksPort();
    return answer;
}

std::string Get(const std::string& path, const std::map<std::string, std::string>& headers) {
    // Each header line brings its own "\r\n", so the last one here forms the blank line that ends
    // the head, even with no headers.
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n{}\r\n", path, HeaderLines(headers));
}

std::string Post(const std::string& path, const std::string& body, const std::map<std::string, std::string>& headers) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                       "Content-Type: application/json\r\nContent-Length: {}\r\n{}\r\n{}",
                       path, body.size(), HeaderLines(headers), body);
}

// A plain search, not a JSON parser: it takes the first match, allows no space around the colon
// and stops at the next quote without undoing escapes. For {"ticket":"ab1"} the value starts at
// 11, the quote is at 14, and "ab1" is returned.
std::string TextField(const std::string& body, const std::string& name) {
    const std::string opening = fmt::format("\"{}\":\"", name);
    const std::size_t start = body.find(opening);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t from = start + opening.size();
    return body.substr(from, body.find('"', from) - from);
}

std::optional<std::int64_t> NumberField(const std::string& body, const std::string& name) {
    const std::string opening = fmt::format("\"{}\":", name);
    const std::size_t start = body.find(opening);
    if (start == std::string::npos) {
        return std::nullopt;
    }
    const char* const from = body.c_str() + start + opening.size();
    char* end = nullptr;
    const long long number = std::strtoll(from, &end, 10);
    // `end` stays at `from` when no number could be read, as for null or a quoted value, which
    // tells that apart from a real 0.
    return end == from ? std::nullopt : std::optional<std::int64_t>(number);
}

} // namespace vellora::load
