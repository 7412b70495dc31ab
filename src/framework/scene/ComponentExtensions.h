#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/logging/Log.h"

#include <tuple>
#include <typeinfo>

namespace vellora::ComponentExtensions {

/// A component that lists its settings: `static constexpr std::tuple Fields{&Lamp::Colour, &Lamp::range};`. Its place
/// in the scene and its subscriptions are not settings.
template <typename T>
concept ListsItsFields = std::derived_from<T, engine::Component> && requires {
    T::Fields;
};

/// Gives `comp` the settings of `other`, and returns it. Null, after one error line, when they are of different types.
template <ListsItsFields T>
T* GetCopyOf(T& comp, const T& other) {
    if (typeid(comp) != typeid(other)) {
        Korvel::Log::Error(R"(The type "{}" of "{}" does not match the type "{}" of "{}"!)", typeid(comp).name(),
                           comp.Object().Name(), typeid(other).name(), other.Object().Name());
        return nullptr;
    }
    std::apply([&](auto... field) { ((comp.*field = other.*field), ...); }, T::Fields);
    return &comp;
}

} // namespace vellora::ComponentExtensions
