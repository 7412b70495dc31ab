#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace vellora::engine {

class Scheduler;

/// One started chain of tasks, each awaiting the next. Only awaitables need this: see `Waits.h` and `Future.h`.
class TaskChain : public std::enable_shared_from_this<TaskChain> {
public:
    TaskChain(Scheduler& owner, std::coroutine_handle<> first) : scheduler(owner), root(first), next(first) {}
    TaskChain(const TaskChain&) = delete;
    TaskChain& operator=(const TaskChain&) = delete;
    ~TaskChain() { DestroyFrames(); }

    Scheduler& GetScheduler() const { return scheduler; }
    bool IsRunning() const { return root && !cancelled; }

    /// Runs the chain until it waits or ends.
    void Resume();

    /// Destroys the chain's frames; when it is on the stack, as soon as it next awaits.
    void Cancel();

    /// Passes control to another coroutine of the chain without growing the stack.
    void ContinueWith(std::coroutine_handle<> coroutine) {
        next = coroutine;
        waiting = false;
    }

private:
    void DestroyFrames();

    Scheduler& scheduler;
    std::coroutine_handle<> root;
    std::coroutine_handle<> next;
    bool waiting = false;
    bool onStack = false;
    bool cancelled = false;
};

struct TaskPromiseBase {
    struct ReturnToCaller : std::suspend_always {
        TaskPromiseBase& Promise;

        void await_suspend(std::coroutine_handle<>) const noexcept {
            if (Promise.Caller) {
                Promise.Chain->ContinueWith(Promise.Caller);
            }
        }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {{}, *this}; }
    void unhandled_exception() { Error = std::current_exception(); }

    TaskChain* Chain = nullptr;
    std::coroutine_handle<> Caller;
    std::exception_ptr Error;
};

template <typename T>
struct TaskResult : TaskPromiseBase {
    void return_value(T result) { Value.emplace(std::move(result)); }
    T Take() { return std::move(*Value); }

    std::optional<T> Value;
};

template <>
struct TaskResult<void> : TaskPromiseBase {
    void return_void() const {}
    void Take() const {}
};

/// A main-thread coroutine. It does nothing until it is awaited or started in a `TaskScope`, and it stops with that
/// scope: its locals are destroyed and the code after the current `co_await` never runs.
///
/// Take parameters by value, and write tasks as functions: a lambda's captures die with the lambda. GCC 12
/// mishandles braced temporaries and `?:` inside a `co_await` expression, so give such arguments a name first.
template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Task() {
        if (coroutine) {
            coroutine.destroy();
        }
    }

    bool await_ready() const noexcept { return false; }

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) const {
        coroutine.promise().Caller = caller;
        coroutine.promise().Chain = caller.promise().Chain;
        coroutine.promise().Chain->ContinueWith(coroutine);
    }

    T await_resume() const {
        if (coroutine.promise().Error) {
            std::rethrow_exception(coroutine.promise().Error);
        }
        return coroutine.promise().Take();
    }

private:
    friend class TaskScope;

    explicit Task(std::coroutine_handle<promise_type> handle) : coroutine(handle) {}

    std::coroutine_handle<promise_type> coroutine;
};

} // namespace vellora::engine
