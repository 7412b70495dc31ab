#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vellora::server {

/// Threads of their own that run the work handed to them, in order, with a bounded queue, so that a kind of work that
/// takes long holds up only its own kind. Any thread may hand it work.
class WorkerPool {
public:
    /// `threadCount` run at once, and up to `queued` more wait for one.
    WorkerPool(int threadCount, int queued);
    /// Runs what was handed to it before it goes.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// False, and nothing is kept, when the queue is full. The work must not throw.
    bool TryPost(std::function<void()> work);

    /// The pieces of work that wait for a thread or run on one.
    int Busy() const;

private:
    void Work();

    const int capacity;
    mutable std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> queue;
    int running = 0;
    bool isStopping = false;
    std::vector<std::thread> threads;
};

} // namespace vellora::server
