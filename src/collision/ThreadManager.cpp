/*
 * Spreads a batch of tasks over worker threads and the thread that calls Execute. New tasks gather
 * in a list that workers don't read, until Execute swaps it into the shared batch under the mutex.
 * The batch, its two counters and the failure are guarded by that mutex, which is released only
 * while a task runs.
 */
#include "collision/ThreadManager.h"

#include <utility>

namespace vellora::rigid {
namespace {

// Null when the task succeeds. An exception that escaped a worker thread would end the process.
std::exception_ptr RunCatching(const std::function<void()>& task) {
    try {
        task();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

} // namespace

ThreadManager& ThreadManager::Instance() {
    static ThreadManager instance(std::thread::hardware_concurrency() * ThreadsPerProcessor);
    return instance;
}

ThreadManager::ThreadManager(unsigned threadCount) {
    // Starts at 1 to count the caller: 8 gives 7 workers, and 0 or 1 gives none.
    for (unsigned index = 1; index < threadCount; ++index) {
        workers.emplace_back([this] { RunWorker(); });
    }
}

ThreadManager::~ThreadManager() {
    {
        const std::lock_guard lock(mutex);
        // Set under the lock, or a worker about to wait could miss the wake-up.
        isStopping = true;
    }
    batchStarted.notify_all();
    for (std::thread& worker : workers) {
        worker.join();
    }
}

void ThreadManager::AddTask(std::function<void()> task) {
    tasks.push_back(std::move(task));
}

void ThreadManager::Execute() {
    std::unique_lock lock(mutex);
    batch.swap(tasks);
    currentTaskIndex = 0;
    finishedTaskCount = 0;
    batchStarted.notify_all();

    PumpTasks(lock);
    batchFinished.wait(lock, [this] { return finishedTaskCount == batch.size(); });
    batch.clear();
    if (failure) {
        std::rethrow_exception(std::exchange(failure, nullptr));
    }
}

void ThreadManager::RunWorker() {
    std::unique_lock lock(mutex);
    while (!isStopping) {
        batchStarted.wait(lock, [this] { return isStopping || HasUnclaimedTask(); });
        PumpTasks(lock);
    }
}

void ThreadManager::PumpTasks(std::unique_lock<std::mutex>& lock) {
    while (HasUnclaimedTask()) {
        // The reference outlives the unlock because the batch stays unchanged until every task is
        // counted as finished.
        const auto& task = batch[currentTaskIndex++];
        lock.unlock();
        std::exception_ptr thrown = RunCatching(task);
        lock.lock();
        if (!failure) {
            failure = std::move(thrown);
        }
        if (++finishedTaskCount == batch.size()) {
            batchFinished.notify_one();
        }
    }
}

} // namespace vellora::rigid
