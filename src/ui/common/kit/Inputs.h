#pragma once

#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/TextField.h"
#include "engine/widgets/controls/Toggle.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

/// A tile with a text and a switch; a click anywhere on it flips the switch.
engine::Toggle& Switch(Parent parent, std::string name, LocalizedString text);
/// A box to tick, before a text that wraps.
engine::Toggle& Checkbox(Parent parent, std::string name, LocalizedString text);

/// A sunken row for `Segment`s, of which one is chosen.
engine::Box& Segments(Parent parent);
/// Joins the nearest `ToggleGroup` at or above its parent. With an empty text it shows only the icon.
engine::Toggle& Segment(Parent parent, std::string name, LocalizedString text, std::string icon = {});
/// An empty column, framed in orange while it is on. It joins the nearest `ToggleGroup`, if there is one.
engine::Toggle& ChoiceTile(Parent parent, std::string name);

/// From 0 to 1 until `SetRange`.
engine::Slider& Slider(Parent parent, std::string name);
/// A tile with a text and a slider. What is then added to the slider's `ParentWidget` stands to its right.
engine::Slider& SliderRow(Parent parent, std::string name, LocalizedString text);

/// Enter in it presses the screen's main action.
engine::TextField& Field(Parent parent, std::string name, LocalizedString placeholder);

} // namespace vellora
