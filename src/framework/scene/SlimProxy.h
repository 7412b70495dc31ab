#pragma once

#include "engine/scene/World.h"
#include "framework/util/StringExtensions.h"

namespace vellora {

/// A reference to a component of another scene, which is looked for on first use and again once it is gone.
template <std::derived_from<engine::Component> T>
class SlimProxy {
public:
    /// Null when there is none. With an `InstanceName`, throws unless exactly one active object has it.
    T* Reference(const engine::World& world) {
        if (Reference_) {
            return Reference_.Get();
        }
        return reference ? reference.Get() : Locate(world);
    }

    T* Locate(const engine::World& world) {
        Invalidate();
        reference = StringExtensions::IsNullOrWhiteSpace(InstanceName)
                        ? world.FindComponent<T>(engine::Search::IncludeInactive)
                        : FindNamed(world);
        return reference.Get();
    }

    void Invalidate() { reference = nullptr; }

    /// Tells several apart by their object's name, ignoring case.
    std::string InstanceName;
    /// Wins over any search.
    engine::Ref<T> Reference_;
    /// For a proxy that a scene brings: it replaces the root's.
    bool OverridePreExisting = false;

private:
    T* FindNamed(const engine::World& world) const {
        std::vector<T*> matches = world.FindComponents<T>();
        std::erase_if(matches, [this](const T* candidate) {
            return !StringExtensions::EqualsIgnoreCase(candidate->Object().Name(), InstanceName);
        });
        if (matches.size() != 1) {
            throw std::logic_error("Not exactly one active object is named " + InstanceName);
        }
        return matches.front();
    }

    engine::Ref<T> reference;
};

} // namespace vellora
