/*
 * Implements how units meet and how a graph is started. A hook raised on the world's EventBus
 * reaches an EventUnit, which stores the payload and fires its trigger; the control inputs that
 * follow it then run inside that call.
 */
#include "engine/effects/graph/Unit.h"

#include "base/Console.h"
#include "engine/scene/World.h"

namespace vellora::engine {

Port::Port(Unit& unit, std::string_view portKey) : key(portKey) {
    unit.ports.push_back(this);
}

Port::Visit::Visit(const Port& visited) : port(visited) {
    // When this throws, the destructor does not run, so the flag stays with the outer visit, which
    // clears it as the stack unwinds.
    if (std::exchange(port.inUse, true)) {
        throw std::logic_error("A graph runs in a circle through the port " + std::string(port.key) + ".");
    }
}

void ControlOutput::Fire() {
    const Visit visit(*this);
    fired.Raise();
}

bool ControlInput::ConnectTo(const Port& source) {
    const auto* output = dynamic_cast<const ControlOutput*>(&source);
    if (output) {
        link = output->Follow(action);
    }
    return output != nullptr;
}

Port* Unit::FindPort(std::string_view key) const {
    const auto found = std::find_if(ports.begin(), ports.end(), [key](const Port* port) { return port->Key() == key; });
    return found == ports.end() ? nullptr : *found;
}

EventBus& EventBus::Of(World& world) {
    return world.Shared<EventBus>();
}

Connection EventBus::Listen(std::string_view hook, std::function<void(const std::any&)> listener) const {
    // The hook is copied, since the view may not outlive the subscription.
    return triggered.Subscribe(
        [wanted = std::string(hook), listener = std::move(listener)](std::string_view name, const std::any& payload) {
            if (name == wanted) {
                listener(payload);
            }
        });
}

void EventUnit::StartListening(Component& runner) {
    // This sets the machine, which the units and the error report below rely on.
    Unit::StartListening(runner);
    runner.WhileEnabled(EventBus::Of(runner.GetWorld()).Listen(hook, [this](const std::any& payload) {
        // Whoever raised the hook must not be cut short by a faulty graph.
        try {
            // The arguments come first, so that outputs read during the run give this payload.
            AssignArguments(payload);
            trigger.Fire();
        } catch (const std::exception& error) {
            Console::Error("{}: {}", Machine().Object().Path(), error.what());
        }
    }));
}

} // namespace vellora::engine
