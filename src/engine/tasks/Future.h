#pragma once

#include "engine/tasks/Task.h"

#include <variant>
#include <vector>

namespace vellora::engine {

template <typename T>
class Promise;

/// A result that arrives later, on the main thread. Any number of tasks may await it, before or after it arrives.
template <typename T = std::monostate>
class Future {
public:
    bool IsDone() const { return state->Value || state->Error; }

    /// Throws the error that the result failed with, or `std::bad_optional_access` before it is done.
    const T& Result() const {
        if (state->Error) {
            std::rethrow_exception(state->Error);
        }
        return state->Value.value();
    }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Result(); }

    template <typename TaskPromise>
    void await_suspend(std::coroutine_handle<TaskPromise> waiter) const {
        state->Waiters.push_back(waiter.promise().Chain->weak_from_this());
    }

private:
    friend class Promise<T>;

    struct State {
        std::optional<T> Value;
        std::exception_ptr Error;
        std::vector<std::weak_ptr<TaskChain>> Waiters;
    };

    Future() = default;

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// The producing end of a `Future`: the bridge from callbacks to tasks. Copies share one result; the first wins.
template <typename T = std::monostate>
class Promise {
public:
    Future<T> GetFuture() const { return future; }

    /// The waiting tasks go on inside this call.
    void Resolve(T value = {}) const {
        if (!future.IsDone()) {
            future.state->Value.emplace(std::move(value));
            ResumeWaiters();
        }
    }

    void Fail(std::exception_ptr error) const {
        if (!future.IsDone()) {
            future.state->Error = std::move(error);
            ResumeWaiters();
        }
    }

private:
    void ResumeWaiters() const {
        const auto waiters = std::move(future.state->Waiters);
        for (const auto& waiter : waiters) {
            if (const auto chain = waiter.lock()) {
                chain->Resume();
            }
        }
    }

    Future<T> future;
};

} // namespace vellora::engine
