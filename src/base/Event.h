#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vellora {

/// One subscription to an `Event`. It ends with this object, which may outlive the event.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> connectedFlag) : connected(std::move(connectedFlag)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            connected = std::move(other.connected);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    bool IsConnected() const {
        const auto flag = connected.lock();
        return flag && *flag;
    }

    void Disconnect() {
        if (const auto flag = std::exchange(connected, {}).lock()) {
            *flag = false;
        }
    }

    /// Leaves the listener subscribed for the event's whole life: for listeners that cannot die before the event.
    void Detach() { connected.reset(); }

private:
    std::weak_ptr<bool> connected;
};

/// Subscriptions that end together.
class Connections {
public:
    void operator+=(Connection connection) { connections.push_back(std::move(connection)); }
    void Clear() { connections.clear(); }
    bool IsEmpty() const { return connections.empty(); }

private:
    std::vector<Connection> connections;
};

/// A multicast event for one thread. Listeners run in the order in which they subscribed. During a raise a listener
/// may subscribe (it is first called by the next raise), unsubscribe anyone (who is then not called), raise again or
/// destroy the event. Raising allocates nothing.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&& other) noexcept {
        Clear();
        slots = std::move(other.slots);
        return *this;
    }
    ~Event() { Clear(); }

    /// Const, so that an owner can hand out `const Event&`: others may listen but not raise.
    Connection Subscribe(Listener listener) const {
        // A raise in progress keeps walking the list it started with, so the list is replaced, never edited.
        auto next = std::make_shared<SlotList>();
        if (slots) {
            std::copy_if(slots->begin(), slots->end(), std::back_inserter(*next), IsLive);
        }
        const auto& slot = next->emplace_back(std::make_shared<Slot>(Slot{std::move(listener)}));
        Connection connection(std::shared_ptr<bool>(slot, &slot->Connected));
        slots = std::move(next);
        return connection;
    }

    template <typename Target, typename Method>
    Connection Subscribe(Target& target, Method method) const {
        return Subscribe([&target, method](Args... args) { std::invoke(method, target, args...); });
    }

    void Raise(Args... args) {
        const auto current = slots;
        if (!current) {
            return;
        }
        for (const auto& slot : *current) {
            if (slot->Connected) {
                slot->Call(args...);
            }
        }
    }

    bool HasListeners() const { return slots && std::any_of(slots->begin(), slots->end(), IsLive); }

    void Clear() {
        if (const auto old = std::exchange(slots, nullptr)) {
            for (const auto& slot : *old) {
                slot->Connected = false;
            }
        }
    }

private:
    struct Slot {
        Listener Call;
        bool Connected = true;
    };
    using SlotList = std::vector<std::shared_ptr<Slot>>;

    static bool IsLive(const std::shared_ptr<Slot>& slot) { return slot->Connected; }

    mutable std::shared_ptr<const SlotList> slots;
};

} // namespace vellora
