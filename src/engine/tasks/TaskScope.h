#pragma once

#include "engine/tasks/Future.h"

#include <type_traits>

namespace vellora::engine {

/// A started task. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskChain> started) : chain(std::move(started)) {}

    bool IsRunning() const;
    void Cancel();

private:
    std::weak_ptr<TaskChain> chain;
};

/// Owns running tasks and cancels them when it ends. Declare it after the members that its tasks use.
class TaskScope {
public:
    explicit TaskScope(Scheduler& owner) : scheduler(owner) {}
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { CancelAll(); }

    /// Runs the task up to its first wait. Its result is dropped, and an error that escapes it is logged.
    template <typename T>
    TaskHandle Start(Task<T> task) {
        return Launch(LogErrors(std::move(task)));
    }

    /// Like `Start`, but the result or the error goes to the future, which never completes if the task is cancelled.
    template <typename T>
    auto Spawn(Task<T> task) {
        const Promise<std::conditional_t<std::is_void_v<T>, std::monostate, T>> promise;
        Launch(Fulfil(std::move(task), promise));
        return promise.GetFuture();
    }

    void CancelAll();

private:
    template <typename T>
    static Task<> LogErrors(Task<T> task) {
        try {
            co_await task;
        } catch (...) {
            ReportEscapedError();
        }
    }

    template <typename T, typename Result>
    static Task<> Fulfil(Task<T> task, Promise<Result> promise) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                promise.Resolve();
            } else {
                T result = co_await task;
                promise.Resolve(std::move(result));
            }
        } catch (...) {
            promise.Fail(std::current_exception());
        }
    }

    static void ReportEscapedError();
    TaskHandle Launch(Task<> root);

    Scheduler& scheduler;
    std::vector<std::shared_ptr<TaskChain>> chains;
};

} // namespace vellora::engine
