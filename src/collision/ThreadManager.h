#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vellora::rigid {

/// Runs batches of tasks on all cores. One thread at a time may add tasks and execute them, and a task may do neither.
class ThreadManager {
public:
    static constexpr unsigned ThreadsPerProcessor = 1;

    /// The pool that all worlds share. Its workers start with the first call, so a race never pays for them, and are
    /// joined at exit.
    static ThreadManager& Instance();

    /// `threadCount` includes the thread that calls Execute.
    explicit ThreadManager(unsigned threadCount);
    ~ThreadManager();

    size_t ThreadCount() const { return workers.size() + 1; }

    void AddTask(std::function<void()> task);
    /// Runs each added task once and returns when all are done. Then rethrows the first exception that one threw.
    void Execute();

private:
    void RunWorker();
    void PumpTasks(std::unique_lock<std::mutex>& lock);
    bool HasUnclaimedTask() const { return currentTaskIndex < batch.size(); }

    std::vector<std::function<void()>> tasks;

    std::mutex mutex;
    std::condition_variable batchStarted;
    std::condition_variable batchFinished;
    std::vector<std::function<void()>> batch;
    size_t currentTaskIndex = 0;
    size_t finishedTaskCount = 0;
    std::exception_ptr failure;
    bool isStopping = false;

    std::vector<std::thread> workers;
};

} // namespace vellora::rigid
