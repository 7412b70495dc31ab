#include "server/http/Listener.h"

#include "server/http/detail/Session.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <fmt/core.h>
#include <openssl/ssl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace vellora::server {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;

/// Connection attempts that the system holds while the listener has no room for them.
constexpr int Backlog = 512;
/// While every connection is busy and a client waits, how often the listener looks again for room.
constexpr std::chrono::milliseconds RoomPoll{20};
/// The niceness of the handshake threads: below every thread of normal priority, this server's I/O threads first, so
/// that a flood of handshakes takes little from the connections already open; but not the lowest, at which a machine
/// with no processor to spare made some six handshakes a second, and a new client waited past 10 s for its own; and
/// never `SCHED_IDLE`, under which they could starve.
constexpr int HandshakeNiceness = 10;
/// After the system has run out of descriptors or memory for a connection, the first wait and the longest.
constexpr std::chrono::milliseconds FirstBackOff{50};
constexpr std::chrono::milliseconds LongestBackOff{1000};
/// The room for large bodies kept between one body and the next: eight of the largest, which a flood of bodies cut
/// short keeps reusing, and which stays with the server once it has been used, on top of the bodies held.
constexpr std::size_t KeptBodyBlocks = 8 << 20;
/// The key exchanges that a handshake may use, the client's first choice among them taken.
constexpr const char* KeyExchangeGroups = "X25519:P-256:P-384:P-521";

std::runtime_error CannotListen(const ListenerOptions& options) {
    return std::runtime_error(fmt::format("Cannot listen on {} port {}", options.Address, options.Port));
}

std::unique_ptr<asio::ssl::context> MakeTls(const ListenerOptions& options) {
    if (options.Certificate.empty()) {
        return nullptr;
    }
    auto tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    error_code error;
    tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                         asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1,
                     error);
    // Elliptic curves alone: OpenSSL also offers finite fields, and a client that asks for 8192 bits of one alone
    // costs its handshake some 140 ms of the handshake thread, against 4 ms for P-384, and keeps every other client's
    // handshake waiting behind its own.
    if (!error && SSL_CTX_set1_groups_list(tls->native_handle(), KeyExchangeGroups) != 1) {
        error = asio::error::invalid_argument;
    }
    if (!error) {
        tls->use_certificate_chain_file(options.Certificate.string(), error);
    }
    if (!error) {
        tls->use_private_key_file(options.PrivateKey.string(), asio::ssl::context::pem, error);
    }
    if (error) {
        throw std::runtime_error(fmt::format("Cannot use the certificate {} with the key {}",
                                             options.Certificate.string(), options.PrivateKey.string()));
    }
    return tls;
}

/// The errors of `accept` that come from a lack of descriptors or memory, which a retry at once would meet again.
bool IsExhausted(const error_code& error) {
    return error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
           error == asio::error::no_memory || error.value() == ENFILE;
}

/// One context for each I/O thread, which serves its connections alone: a completion wakes no other thread, and no
/// thread waits for another's lock on a shared queue. Each opens its descriptors for waiting at once, with a timer's
/// first use, since later the system may have none to give.
class IoContexts {
public:
    explicit IoContexts(int threads) {
        for (int thread = 0; thread < std::max(threads, 1); ++thread) {
            contexts.push_back(std::make_unique<asio::io_context>(1));
            asio::steady_timer opening(*contexts.back());
        }
    }
    /// The first goes first. The acceptor's accept, left waiting in it once the acceptor has gone, holds the strand
    /// of the context its connection was dealt to, and is dropped with the first context: so that strand's context
    /// must still be there. No handler of the others holds anything of another context.
    ~IoContexts() {
        for (std::unique_ptr<asio::io_context>& context : contexts) {
            context.reset();
        }
    }
    IoContexts(const IoContexts&) = delete;
    IoContexts& operator=(const IoContexts&) = delete;

    asio::io_context& operator[](std::size_t index) const { return *contexts[index]; }
    std::size_t size() const { return contexts.size(); }
    auto begin() const { return contexts.begin(); }
    auto end() const { return contexts.end(); }

private:
    std::vector<std::unique_ptr<asio::io_context>> contexts;
};

} // namespace

/// The acceptor and the threads that serve every connection.
class Listener::Loop {
public:
    Loop(const ListenerOptions& options, Handler handler)
        : options(options), admission(this->options),
          tls(MakeTls(options)), shared{.Options = this->options,
                                        .Handler = std::move(handler),
                                        .Admission = admission,
                                        .Blocks = blocks,
                                        .Tls = tls.get(),
                                        .Handshakes = handshakes.get_executor(),
                                        .Gate = gate} {
        Listen();
        Accept();
        for (const std::unique_ptr<asio::io_context>& context : contexts) {
            threads.emplace_back([&context = *context] {
                pthread_setname_np(pthread_self(), "http-io");
                // Runs while the listener lives, whether or not it has connections.
                const auto serving = asio::make_work_guard(context);
                context.run();
            });
        }
        for (int thread = 0; tls && thread < std::max(options.ConcurrentHandshakes, 1); ++thread) {
            threads.emplace_back([this] {
                pthread_setname_np(pthread_self(), "http-handshake");
                // The priority is this thread's alone, and it cannot be raised again: so the thread only shakes hands.
                setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), HandshakeNiceness);
                handshakes.run();
            });
        }
    }

    /// The steps that still wait for a handshake thread are dropped with the handshake threads' context, before the
    /// sockets' own goes.
    ~Loop() {
        {
            const std::lock_guard lock(gate->Mutex);
            gate->IsOpen = false;
        }
        for (const std::unique_ptr<asio::io_context>& context : contexts) {
            context->stop();
        }
        handshakes.stop();
        for (std::thread& thread : threads) {
            thread.join();
        }
    }

    int Port() const { return acceptor.local_endpoint().port(); }
    int ConnectionCount() const { return admission.Count(); }
    std::uint64_t ReadCount() const { return shared.Reads.load(std::memory_order_relaxed); }

private:
    void Listen() {
        error_code error;
        const tcp::endpoint endpoint(asio::ip::make_address(options.Address, error),
                                     static_cast<std::uint16_t>(options.Port));
        // Only the address is reused: sharing the port as well would let two servers split the requests between them.
        const auto fails = [&error] { return static_cast<bool>(error); };
        if (!fails()) {
            acceptor.open(endpoint.protocol(), error);
        }
        if (!fails()) {
            acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        }
        if (!fails()) {
            acceptor.bind(endpoint, error);
        }
        if (!fails()) {
            acceptor.listen(Backlog, error);
        }
        if (fails()) {
            throw CannotListen(options);
        }
    }

    /// Takes the next client while there is room; otherwise leaves it in the backlog until there is.
    void Accept() {
        if (!admission.HasRoom()) {
            acceptor.async_wait(tcp::acceptor::wait_read, [this](error_code error) {
                if (!error) {
                    AwaitRoom();
                }
            });
            return;
        }
        asio::io_context& context = contexts[nextContext];
        nextContext = (nextContext + 1) % contexts.size();
        acceptor.async_accept(asio::make_strand(context),
                              [this](error_code error, tcp::socket socket) { OnAccept(error, std::move(socket)); });
    }

    /// A client waits: the connection that has been quiet longest may make room for it.
    void AwaitRoom() {
        if (admission.HasRoom() || admission.MakeRoom(Clock::now())) {
            Accept();
        } else {
            Pause(RoomPoll);
        }
    }

    void OnAccept(error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) {
            return;
        }
        if (IsExhausted(error)) {
            // Without a descriptor the client stays in the backlog: waiting, rather than trying again at once, leaves
            // the processor to the connections that may end and give one back.
            admission.MakeRoom(Clock::now());
            Pause(backOff);
            backOff = std::min(backOff * 2, LongestBackOff);
            return;
        }
        backOff = FirstBackOff;
        if (!error) {
            detail::Serve(std::move(socket), shared);
        }
        Accept();
    }

    void Pause(std::chrono::milliseconds time) {
        pause.expires_after(time);
        pause.async_wait([this](error_code error) {
            if (!error) {
                Accept();
            }
        });
    }

    const ListenerOptions options;
    Admission admission;
    detail::BodyBlocks blocks{KeptBodyBlocks};
    const std::shared_ptr<detail::Gate> gate = std::make_shared<detail::Gate>();
    // Before what uses it, so that it goes after them, with the sessions that its handlers hold.
    const IoContexts contexts{options.IoThreads};
    std::size_t nextContext = 0;
    asio::io_context handshakes{std::max(options.ConcurrentHandshakes, 1)};
    /// Keeps the handshake threads waiting for steps while there are none.
    asio::executor_work_guard<asio::io_context::executor_type> handshaking{handshakes.get_executor()};
    const std::unique_ptr<asio::ssl::context> tls;
    detail::Shared shared;
    tcp::acceptor acceptor{asio::make_strand(contexts[0])};
    asio::steady_timer pause{acceptor.get_executor()};
    std::chrono::milliseconds backOff = FirstBackOff;
    std::vector<std::thread> threads;
};

Listener::Listener(const ListenerOptions& options, Handler handler)
    : loop(std::make_unique<Loop>(options, std::move(handler))) {
    const bool isVersion6 = options.Address.find(':') != std::string::npos;
    url = fmt::format("{}://{}:{}", options.Certificate.empty() ? "http" : "https",
                      isVersion6 ? "[" + options.Address + "]" : options.Address, loop->Port());
}

Listener::~Listener() = default;

int Listener::ConnectionCount() const {
    return loop->ConnectionCount();
}

std::uint64_t Listener::ReadCount() const {
    return loop->ReadCount();
}

} // namespace vellora::server
