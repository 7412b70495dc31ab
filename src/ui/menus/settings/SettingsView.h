#pragma once

#include "ui/common/kit/Parent.h"

namespace vellora {

class SettingsMenuHandler;

/// The settings, which open over the menus and over a paused race alike.
void BuildSettingsView(engine::SceneObject& root);

/// Fills the page of the controls tab: the schemes to choose from, and the chosen one's options.
void BuildControlsTab(Parent page, SettingsMenuHandler& settings);

} // namespace vellora
