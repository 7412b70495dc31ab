#pragma once

#include "engine/localization/LocalizedString.h"
#include "ui/common/Theme.h"

namespace vellora {

using engine::Align;
using engine::LocalizedString;
namespace Anchor = engine::Anchor;

/// Where a builder puts what it makes: below an object, or below the object of any widget or other component.
class Parent {
public:
    Parent(engine::SceneObject& parent) : object(parent) {}
    Parent(const engine::Component& component) : object(component.Object()) {}

    engine::SceneObject& Object() const { return object; }

    /// A new child object with one widget.
    template <std::derived_from<engine::Widget> T, typename... Args>
    T& Make(std::string name, Args&&... args) const {
        return object.CreateChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
    }

private:
    engine::SceneObject& object;
};

/// Renames the widget's object, so that a test can find it.
template <std::derived_from<engine::Component> T>
T& Named(std::string name, T& widget) {
    widget.Object().SetName(std::move(name));
    return widget;
}

} // namespace vellora
