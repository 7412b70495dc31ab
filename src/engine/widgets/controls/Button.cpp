/*
 * Keeps a button's hotkeys and click actions; pointer and hotkey clicks both pass through `Click`,
 * which announces before raising `Clicked`.
 */
#include "engine/widgets/controls/Button.h"

namespace vellora::engine {

Button& Button::OnClick(std::function<void()> action) {
    Clicked.Subscribe(std::move(action)).Detach();
    return *this;
}

Button& Button::AddHotkey(Key key) {
    hotkeys.push_back(key);
    return *this;
}

void Button::Click() {
    if (IsInteractable()) {
        AnnounceClick();
        Clicked.Raise();
    }
}

} // namespace vellora::engine
