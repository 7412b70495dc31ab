/*
 * Runs posted work on a fixed set of threads that share one queue, one mutex and one condition
 * variable. TryPost adds at the back and wakes a thread, and Work takes from the front.
 */
#include "server/limits/WorkerPool.h"

namespace vellora::server {

WorkerPool::WorkerPool(int threadCount, int queued) : capacity(queued) {
    threads.reserve(threadCount);
    for (int thread = 0; thread < threadCount; ++thread) {
        threads.emplace_back([this] { Work(); });
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    posted.notify_all();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

bool WorkerPool::TryPost(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex);
        if (std::ssize(queue) >= capacity) {
            return false;
        }
        queue.push_back(std::move(work));
    }
    posted.notify_one();
    return true;
}

int WorkerPool::Busy() const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(queue.size()) + running;
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        // The wait ends with an empty queue only when the pool is stopping, so work still queued
        // then is run before the threads return.
        posted.wait(lock, [this] { return isStopping || !queue.empty(); });
        if (queue.empty()) {
            return;
        }
        std::function<void()> work = std::move(queue.front());
        queue.pop_front();
        ++running;
        lock.unlock();
        work();
        // Whatever the work captured is destroyed while the mutex is free and the piece still
        // counts as running.
        work = nullptr;
        lock.lock();
        --running;
    }
}

} // namespace vellora::server
