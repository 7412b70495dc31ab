#include "server/http/Listener.h"

#include "base/Console.h"
#include "server/http/Connection.h"

#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace vellora::server {
namespace {

/// Connection attempts that the system holds until the loop accepts them.
constexpr int Backlog = 512;
constexpr std::uint64_t ListeningId = 0;
constexpr std::uint64_t WakeId = 1;
constexpr int MaxEventsAtOnce = 64;
/// The loop looks at its deadlines at least this often.
constexpr std::chrono::milliseconds LongestSleep{250};

struct Work {
    std::uint64_t Connection;
    server::Request Request;
};

struct Answer {
    std::uint64_t Connection;
    server::Response Response;
};

/// Gives the socket, listening, and its port.
std::pair<int, int> Listen(const ListenerOptions& options) {
    const addrinfo hints{.ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const std::string port = std::to_string(options.Port);
    const auto failure = [&] {
        return std::runtime_error(fmt::format("Cannot listen on {} port {}", options.Address, options.Port));
    };
    if (getaddrinfo(options.Address.c_str(), port.c_str(), &hints, &found) != 0) {
        throw failure();
    }
    const int listening = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Only the address is reused: sharing the port as well would let two servers split the requests between them.
    const bool isListening = listening >= 0 && setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
                             bind(listening, found->ai_addr, found->ai_addrlen) == 0 && listen(listening, Backlog) == 0;
    freeaddrinfo(found);
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    if (!isListening || getsockname(listening, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
        if (listening >= 0) {
            close(listening);
        }
        throw failure();
    }
    const auto& asVersion4 = reinterpret_cast<const sockaddr_in&>(bound);
    const auto& asVersion6 = reinterpret_cast<const sockaddr_in6&>(bound);
    return {listening, ntohs(bound.ss_family == AF_INET6 ? asVersion6.sin6_port : asVersion4.sin_port)};
}

} // namespace

/// The thread that waits for every connection, and the workers that run the handler.
class Listener::Loop {
public:
    Loop(const ListenerOptions& options, Handler handler, int listening)
        : options(options), handler(std::move(handler)), listening(listening),
          tls(options.Certificate.empty() ? nullptr
                                          : std::make_unique<TlsContext>(options.Certificate, options.PrivateKey)),
          scheme(tls ? "https" : "http") {
        Watch(listening, ListeningId, EPOLLIN);
        Watch(wake, WakeId, EPOLLIN);
        for (int worker = 0; worker < options.Workers; ++worker) {
            workers.emplace_back([this] { RunWorker(); });
        }
        thread = std::thread([this] { Run(); });
    }

    ~Loop() {
        {
            const std::lock_guard lock(mutex);
            isStopping = true;
        }
        queued.notify_all();
        Wake();
        thread.join();
        for (std::thread& worker : workers) {
            worker.join();
        }
        connections.clear();
        close(wake);
        close(events);
        close(listening);
    }

    int ConnectionCount() const { return openCount; }

private:
    void Run();
    void Accept(Clock::time_point now);
    void Serve(std::uint64_t id, Clock::time_point now);
    void Deliver(Clock::time_point now);
    void Expire(Clock::time_point now);
    void Shed();
    void Settle(std::uint64_t id, Connection& connection);
    void Dispatch(std::uint64_t id, Connection& connection, Clock::time_point now);
    std::chrono::milliseconds TimeToNextDeadline(Clock::time_point now) const;
    void RunWorker();
    /// A handler that throws after all gives 500.
    Response Handle(const Request& request) const;

    void Watch(int socket, std::uint64_t id, std::uint32_t interest) {
        epoll_event event{.events = interest, .data = {.u64 = id}};
        epoll_ctl(events, EPOLL_CTL_ADD, socket, &event);
    }
    void Wake() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(wake, &one, sizeof one);
    }

    const ListenerOptions options;
    const Handler handler;
    const int listening;
    const std::unique_ptr<TlsContext> tls;
    const std::string scheme;
    const int events = epoll_create1(EPOLL_CLOEXEC);
    const int wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);

    // Only the loop's thread touches these.
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> connections;
    std::uint64_t nextId = WakeId + 1;
    std::atomic<int> openCount = 0;

    std::mutex mutex;
    std::condition_variable queued;
    std::deque<Work> work;
    std::deque<Answer> answers;
    /// Requests handed to the workers whose answers have not come back.
    int pending = 0;
    bool isStopping = false;

    std::vector<std::thread> workers;
    std::thread thread;
};

void Listener::Loop::Run() {
    // A client that goes away while TLS writes to it must not end the process.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    epoll_event ready[MaxEventsAtOnce];
    while (true) {
        const int count =
            epoll_wait(events, ready, MaxEventsAtOnce, static_cast<int>(TimeToNextDeadline(Clock::now()).count()));
        const Clock::time_point now = Clock::now();
        {
            const std::lock_guard lock(mutex);
            if (isStopping) {
                return;
            }
        }
        for (int index = 0; index < count; ++index) {
            const std::uint64_t id = ready[index].data.u64;
            if (id == ListeningId) {
                Accept(now);
            } else if (id == WakeId) {
                Deliver(now);
            } else {
                Serve(id, now);
            }
        }
        Expire(now);
    }
}

void Listener::Loop::Accept(Clock::time_point now) {
    while (true) {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        const int socket = accept4(listening, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            openCount = static_cast<int>(connections.size());
            return;
        }
        if (std::ssize(connections) >= options.MaxConnections) {
            const auto oldest = std::min_element(connections.begin(), connections.end(), [](auto& a, auto& b) {
                return std::pair(!a.second->IsWaitingForRequest(), a.second->Started()) <
                       std::pair(!b.second->IsWaitingForRequest(), b.second->Started());
            });
            if (oldest == connections.end() || !oldest->second->IsWaitingForRequest()) {
                close(socket);
                continue;
            }
            connections.erase(oldest);
        }
        try {
            const std::uint64_t id = nextId++;
            auto connection = std::make_unique<Connection>(socket, tls.get(), peer, options, now);
            Watch(socket, id, EPOLLIN);
            connection->Watched = EPOLLIN;
            connections.emplace(id, std::move(connection));
        } catch (const std::exception&) {
            // The connection's constructor has closed the socket.
        }
    }
}

void Listener::Loop::Serve(std::uint64_t id, Clock::time_point now) {
    const auto found = connections.find(id);
    if (found == connections.end()) {
        return;
    }
    Connection& connection = *found->second;
    connection.Step(now);
    if (connection.HasRequest()) {
        Dispatch(id, connection, now);
    }
    Settle(id, connection);
}

void Listener::Loop::Dispatch(std::uint64_t id, Connection& connection, Clock::time_point now) {
    Request request = connection.TakeRequest(scheme);
    {
        const std::lock_guard lock(mutex);
        if (pending < options.MaxQueuedRequests) {
            ++pending;
            work.push_back({id, std::move(request)});
            queued.notify_one();
            return;
        }
    }
    connection.Answer({.Status = Status::ServiceUnavailable, .ContentType = ""}, now);
}

/// Closes a connection that is over, and watches the others for what each waits for.
void Listener::Loop::Settle(std::uint64_t id, Connection& connection) {
    if (connection.IsOver()) {
        connections.erase(id);
        openCount = static_cast<int>(connections.size());
        return;
    }
    const std::uint32_t interest = connection.Interest();
    if (interest != connection.Watched) {
        epoll_event event{.events = interest, .data = {.u64 = id}};
        // While the handler works, nothing is watched: a closed socket would be reported over and over.
        const int operation = connection.Watched == 0 ? EPOLL_CTL_ADD : interest == 0 ? EPOLL_CTL_DEL : EPOLL_CTL_MOD;
        epoll_ctl(events, operation, connection.Socket(), &event);
        connection.Watched = interest;
    }
}

void Listener::Loop::Deliver(Clock::time_point now) {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(wake, &count, sizeof count);
    std::deque<Answer> delivered;
    {
        const std::lock_guard lock(mutex);
        delivered.swap(answers);
        pending -= static_cast<int>(delivered.size());
    }
    for (Answer& answer : delivered) {
        if (const auto found = connections.find(answer.Connection); found != connections.end()) {
            found->second->Answer(answer.Response, now);
            Settle(answer.Connection, *found->second);
        }
    }
    Shed();
}

/// Ends the connections whose answers have waited longest until the others' fit in the bound. Each answer has the
/// same time to be taken, so the earliest deadline is the answer that began first. A client that is cut off sees fewer
/// bytes than the answer announced.
void Listener::Loop::Shed() {
    std::vector<std::pair<std::uint64_t, Connection*>> waiting;
    std::size_t unsent = 0;
    for (const auto& [id, connection] : connections) {
        if (connection->Unsent() > 0) {
            unsent += connection->Unsent();
            waiting.emplace_back(id, connection.get());
        }
    }
    std::sort(waiting.begin(), waiting.end(),
              [](const auto& a, const auto& b) { return a.second->Deadline() < b.second->Deadline(); });
    for (const auto& [id, connection] : waiting) {
        if (unsent <= options.MaxUnsentBytes) {
            return;
        }
        unsent -= connection->Unsent();
        connection->Drop();
        Settle(id, *connection);
    }
}

void Listener::Loop::Expire(Clock::time_point now) {
    std::vector<std::uint64_t> late;
    for (const auto& [id, connection] : connections) {
        if (connection->Deadline() <= now) {
            late.push_back(id);
        }
    }
    for (const std::uint64_t id : late) {
        Connection& connection = *connections.at(id);
        connection.Expire(now);
        Settle(id, connection);
    }
}

std::chrono::milliseconds Listener::Loop::TimeToNextDeadline(Clock::time_point now) const {
    Clock::time_point next = now + LongestSleep;
    for (const auto& [id, connection] : connections) {
        next = std::min(next, connection->Deadline());
    }
    return std::clamp(std::chrono::ceil<std::chrono::milliseconds>(next - now), std::chrono::milliseconds(0),
                      LongestSleep);
}

Response Listener::Loop::Handle(const Request& request) const {
    try {
        return handler(request);
    } catch (...) {
        Console::ReportCurrentException("a request's handler");
        return {.Status = Status::InternalError, .ContentType = ""};
    }
}

void Listener::Loop::RunWorker() {
    while (true) {
        std::unique_lock lock(mutex);
        queued.wait(lock, [this] { return isStopping || !work.empty(); });
        if (isStopping) {
            return;
        }
        Work next = std::move(work.front());
        work.pop_front();
        lock.unlock();

        Answer answer{next.Connection, Handle(next.Request)};
        lock.lock();
        answers.push_back(std::move(answer));
        lock.unlock();
        Wake();
    }
}

Listener::Listener(const ListenerOptions& options, Handler handler) {
    const auto [listening, port] = Listen(options);
    try {
        loop = std::make_unique<Loop>(options, std::move(handler), listening);
    } catch (...) {
        close(listening);
        throw;
    }
    const bool isVersion6 = options.Address.find(':') != std::string::npos;
    url = fmt::format("{}://{}:{}", options.Certificate.empty() ? "http" : "https",
                      isVersion6 ? "[" + options.Address + "]" : options.Address, port);
}

Listener::~Listener() = default;

int Listener::ConnectionCount() const {
    return loop->ConnectionCount();
}

} // namespace vellora::server
