#pragma once

#include "engine/widgets/Label.h"

/// For the widgets of a screen that a view is free to leave out.
namespace vellora::UiUtils {

inline void Show(const engine::Ref<engine::Widget>& widget, bool isShown) {
    if (widget) {
        widget->SetShown(isShown);
    }
}

inline void Write(const engine::Ref<engine::Label>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

} // namespace vellora::UiUtils
