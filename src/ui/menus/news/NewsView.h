#pragma once

#include "engine/widgets/controls/Button.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

/// The news pop-up, which also opens when the newsfeed asks for it.
void BuildNewsView(engine::SceneObject& root);

/// Opens the news, and wears a dot while some are unread.
engine::Button& NewsButton(Parent parent);

} // namespace vellora
