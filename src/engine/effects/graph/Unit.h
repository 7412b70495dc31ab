#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <any>
#include <string>
#include <variant>

namespace vellora::engine {

class Unit;

/// A value as a stored graph writes it. An enumeration is its number.
using Literal = std::variant<bool, double, Vector3, std::string>;

/// Where a unit meets others. It is a member of its unit, which finds it by its key.
class Port {
public:
    Port(Unit& unit, std::string_view portKey);
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    virtual ~Port() = default;

    std::string_view Key() const { return key; }

    /// Both are false unless this is an input that can take it.
    virtual bool ConnectTo(const Port& /*source*/) { return false; }
    virtual bool Assign(const Literal& /*literal*/) { return false; }

protected:
    /// Marks a port as in use for a scope; throws when it already is, as a loop in the graph would never end.
    class Visit {
    public:
        explicit Visit(const Port& visited);
        ~Visit() { port.inUse = false; }

    private:
        const Port& port;
    };

private:
    std::string_view key;
    mutable bool inUse = false;
};

/// Runs the control inputs that follow it, in the order in which they were connected.
class ControlOutput final : public Port {
public:
    using Port::Port;

    void Fire();
    Connection Follow(std::function<void()> action) const { return fired.Subscribe(std::move(action)); }

private:
    Event<> fired;
};

class ControlInput final : public Port {
public:
    ControlInput(Unit& unit, std::string_view portKey, std::function<void()> onEntry)
        : Port(unit, portKey), action(std::move(onEntry)) {}

    bool ConnectTo(const Port& source) override;

private:
    std::function<void()> action;
    Connection link;
};

/// Works its value out afresh for every read.
template <typename T>
class ValueOutput final : public Port {
public:
    ValueOutput(Unit& unit, std::string_view portKey, std::function<T()> getter)
        : Port(unit, portKey), get(std::move(getter)) {}

    T Read() const {
        const Visit visit(*this);
        return get();
    }

private:
    std::function<T()> get;
};

/// Reads the output that it is connected to, else its literal. A float input also takes an integer output.
template <typename T>
class ValueInput final : public Port {
public:
    ValueInput(Unit& unit, std::string_view portKey, T defaultValue = {})
        : Port(unit, portKey), literalValue(std::move(defaultValue)) {}

    T Read() const { return get ? get() : literalValue; }

    bool ConnectTo(const Port& source) override {
        if constexpr (std::is_same_v<T, float>) {
            return ConnectAs<float>(source) || ConnectAs<int>(source);
        } else {
            return ConnectAs<T>(source);
        }
    }

    bool Assign(const Literal& literal) override {
        const auto take = [this]<typename Given>(const Given& given) {
            if constexpr (std::is_same_v<Given, T> || (std::is_same_v<Given, double> && IsNumber)) {
                literalValue = static_cast<T>(given);
                return true;
            } else {
                return false;
            }
        };
        return std::visit(take, literal);
    }

private:
    static constexpr bool IsNumber = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_enum_v<T>;

    template <typename Given>
    bool ConnectAs(const Port& source) {
        const auto* output = dynamic_cast<const ValueOutput<Given>*>(&source);
        if (output) {
            get = [output] { return static_cast<T>(output->Read()); };
        }
        return output != nullptr;
    }

    T literalValue;
    std::function<T()> get;
};

/// One node of a visual-scripting graph. A subclass declares its ports as members.
class Unit {
public:
    Unit() = default;
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;
    virtual ~Unit() = default;

    /// Null when it has no such port.
    Port* FindPort(std::string_view key) const;

    /// Called each time that the component which runs the graph is enabled.
    virtual void StartListening(Component& runner) { machine = runner; }

protected:
    Component& Machine() const { return *machine; }

private:
    friend class Port;

    std::vector<Port*> ports;
    Ref<Component> machine;
};

/// Carries named hooks to every graph of a world that listens for them.
class EventBus {
public:
    static EventBus& Of(World& world);

    void Trigger(std::string_view hook, const std::any& payload = {}) { triggered.Raise(hook, payload); }
    Connection Listen(std::string_view hook, std::function<void(const std::any&)> listener) const;

private:
    Event<std::string_view, const std::any&> triggered;
};

/// Starts its graph when its hook arrives.
class EventUnit : public Unit {
public:
    explicit EventUnit(std::string_view hookName) : hook(hookName) {}

    void StartListening(Component& runner) override;

    ControlOutput trigger{*this, "trigger"};

protected:
    /// Keeps what the outputs are to give, before the graph runs.
    virtual void AssignArguments(const std::any& /*payload*/) {}

private:
    std::string_view hook;
};

} // namespace vellora::engine
