#pragma once

#include "engine/widgets/controls/Button.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

/// `name` is what tests tap. `icon` is a name of the icon font, or empty.
engine::Button& Button(Parent parent, std::string name, LocalizedString text, std::string icon = {});
/// A screen's one main action: orange, larger, and pressed by Enter.
engine::Button& PrimaryButton(Parent parent, std::string name, LocalizedString text, std::string icon = {});
/// For what cannot be undone.
engine::Button& DangerButton(Parent parent, std::string name, LocalizedString text, std::string icon = {});
/// Only its text, for a side road such as "Forgot your password?".
engine::Button& QuietButton(Parent parent, std::string name, LocalizedString text, std::string icon = {});
engine::Button& IconButton(Parent parent, std::string name, std::string icon);

/// An arrow named "Back", and a button named "Cancel". Escape presses either.
engine::Button& BackButton(Parent parent);
engine::Button& CancelButton(Parent parent, LocalizedString text = LocalizedString("Common: Cancel"));

/// A `Tile` that can be clicked; fill it in the same way.
engine::Button& TileButton(Parent parent, std::string name);

} // namespace vellora
