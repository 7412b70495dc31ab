#pragma once

#include "server/http/Message.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace vellora::server {

/// Threads of their own for a handler that takes its time, so that the listener's never wait for it. Past its queue a
/// request gets 503 at once.
class Workers {
public:
    /// Runs on many threads at once, and must not throw.
    using Work = std::function<Response(const Request&)>;

    Workers(int count, std::size_t maxQueued, Work work);
    /// Answers nothing that still waits.
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// Returns at once; the reply comes from a worker.
    void Post(Request request, Reply reply);

private:
    struct Job {
        server::Request Request;
        server::Reply Reply;
    };

    void Run();

    const std::size_t maxQueued;
    const Work work;
    std::mutex mutex;
    std::condition_variable queued;
    std::deque<Job> jobs;
    bool isStopping = false;
    std::vector<std::thread> threads;
};

} // namespace vellora::server
