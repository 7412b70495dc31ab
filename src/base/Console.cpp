/*
 * Sends each line to standard error and then to the subscribed listeners, all under one
 * process-wide lock that also guards subscribing and unsubscribing.
 */
#include "base/Console.h"

#include <cstdio>
#include <mutex>

namespace vellora::Console {
namespace {

struct State {
    // Recursive, because a listener runs with the lock held and may itself write, subscribe or
    // unsubscribe on that thread.
    std::recursive_mutex Mutex;
    Event<Level, std::string_view> Written;
};

State& SharedState() {
    static State state;
    return state;
}

} // namespace

void Write(Level level, std::string_view message) {
    State& state = SharedState();
    const std::lock_guard lock(state.Mutex);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    state.Written.Raise(level, message);
}

Listener::Listener(Callback callback) {
    const std::lock_guard lock(SharedState().Mutex);
    connection = SharedState().Written.Subscribe(std::move(callback));
}

Listener::~Listener() {
    // Waits for a line being delivered on another thread, so the callback is not running there
    // once destruction ends.
    const std::lock_guard lock(SharedState().Mutex);
    connection.Disconnect();
}

void ReportCurrentException(std::string_view source) {
    try {
        throw;
    } catch (const std::exception& error) {
        Write(Level::Exception, fmt::format("Exception in {}: {}", source, error.what()));
    } catch (...) {
        Write(Level::Exception, fmt::format("Unknown exception in {}", source));
    }
}

} // namespace vellora::Console
