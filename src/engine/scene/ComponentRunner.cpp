#include "engine/scene/ComponentRunner.h"

namespace vellora::engine {

void ComponentRunner::Schedule(Component& component) {
    if (!std::exchange(component.scheduled, true)) {
        newcomers.push_back(&component);
    }
}

void ComponentRunner::StartNewcomers() {
    while (!newcomers.empty()) {
        auto batch = std::exchange(newcomers, {});
        std::sort(batch.begin(), batch.end(), Component::RunsBefore);
        const auto settled = std::ssize(ordered);
        for (Component* component : batch) {
            if (!component->running) {
                component->scheduled = false;
                continue;
            }
            ordered.push_back(component);
            if (!std::exchange(component->started, true)) {
                component->Call(&Component::OnStart);
            }
        }
        std::inplace_merge(ordered.begin(), ordered.begin() + settled, ordered.end(), Component::RunsBefore);
    }
}

void ComponentRunner::ForgetDisabled() {
    const auto forget = [](Component* component) {
        component->scheduled = component->running;
        return !component->running;
    };
    std::erase_if(ordered, forget);
    std::erase_if(newcomers, forget);
}

void ComponentRunner::Pass(Component::Callback callback) {
    StartNewcomers();
    for (Component* component : ordered) {
        if (component->running) {
            component->Call(callback);
        }
    }
}

} // namespace vellora::engine
