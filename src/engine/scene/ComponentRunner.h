#pragma once

#include "engine/scene/Component.h"

namespace vellora::engine {

/// Gives a world's enabled components their recurring calls, in execution order.
class ComponentRunner {
public:
    std::uint64_t NextSerial() { return ++serial; }

    /// Takes a component that has just been enabled. It joins at the start of the next pass.
    void Schedule(Component& component);

    void StartNewcomers();
    void FixedStep() { Pass(&Component::OnFixedStep); }
    void Frame() { Pass(&Component::OnFrame); }
    void AfterFrame() { Pass(&Component::OnAfterFrame); }
    void EndOfFrame() { Pass(&Component::OnEndOfFrame); }

    /// Lets go of every component that is not enabled. Must precede freeing one, and never run inside a pass.
    void ForgetDisabled();

private:
    void Pass(Component::Callback callback);

    std::vector<Component*> ordered;
    std::vector<Component*> newcomers;
    std::uint64_t serial = 0;
};

} // namespace vellora::engine
