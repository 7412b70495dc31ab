#pragma once

#include "engine/input/Key.h"
#include "engine/widgets/controls/Selectable.h"

namespace vellora::engine {

class Button : public Selectable {
public:
    using Selectable::Selectable;

    /// Listens for as long as the button lives, so what `action` captures must live as long.
    Button& OnClick(std::function<void()> action);

    /// Calls the component's method for as long as both live.
    template <std::derived_from<Component> Target, typename Method>
    Button& OnClick(Target& target, Method method) {
        return OnClick([alive = Ref(target), method] {
            if (alive) {
                std::invoke(method, *alive);
            }
        });
    }

    /// The key clicks the button whenever a pointer could, so a pop-up's buttons take over from those below it.
    Button& AddHotkey(Key key);
    bool HasHotkey(Key key) const { return std::find(hotkeys.begin(), hotkeys.end(), key) != hotkeys.end(); }

    /// Does nothing while the button is not interactable.
    void Click();
    void OnPointerClick(const Pointer&) override { Click(); }

    Event<> Clicked;

private:
    std::vector<Key> hotkeys;
};

} // namespace vellora::engine
