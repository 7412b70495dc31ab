/*
 * Runs a slow handler on a fixed set of threads fed by a bounded queue, with one mutex guarding
 * the queue and the stop flag.
 */
#include "server/http/Workers.h"

namespace vellora::server {

Workers::Workers(int count, std::size_t maxQueued, Work work) : maxQueued(maxQueued), work(std::move(work)) {
    for (int thread = 0; thread < count; ++thread) {
        threads.emplace_back([this] { Run(); });
    }
}

Workers::~Workers() {
    {
        const std::lock_guard lock(mutex);
        // Set under the lock, so that no worker misses it between its test and its sleep.
        isStopping = true;
    }
    queued.notify_all();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

void Workers::Post(Request request, Reply reply) {
    {
        const std::lock_guard lock(mutex);
        if (jobs.size() < maxQueued) {
            jobs.push_back({std::move(request), std::move(reply)});
            queued.notify_one();
            return;
        }
    }
    // Runs on the calling thread, with the lock released.
    reply({.Status = Status::ServiceUnavailable, .ContentType = "", .Headers = {{"Retry-After", "1"}}});
}

void Workers::Run() {
    while (true) {
        std::unique_lock lock(mutex);
        queued.wait(lock, [this] { return isStopping || !jobs.empty(); });
        // Tested before the queue, so waiting jobs are dropped.
        if (isStopping) {
            return;
        }
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // Lets other workers take jobs meanwhile.
        lock.unlock();
        job.Reply(work(job.Request));
    }
}

} // namespace vellora::server
