#pragma once

#include "engine/widgets/Icon.h"
#include "engine/widgets/Label.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

/// A text of content/strings/UI. A label that shows it follows a change of language.
inline LocalizedString Text(std::string key) {
    return LocalizedString(std::move(key));
}

/// A text that is the same in every language.
inline LocalizedString Verbatim(std::string text) {
    return LocalizedString::Verbatim(std::move(text));
}

/// One line in any style. Like all that do not wrap, it shrinks a little and is then cut when it lacks room.
engine::Label& Label(Parent parent, LocalizedString text, const engine::TextStyle& style);

/// Heavy italic capitals, from the largest down.
engine::Label& Display(Parent parent, LocalizedString text = {});
engine::Label& Title(Parent parent, LocalizedString text = {});
engine::Label& Heading(Parent parent, LocalizedString text = {});
/// One bold line, as for a name.
engine::Label& Strong(Parent parent, LocalizedString text = {});
/// Running text that wraps; a note is smaller and fainter.
engine::Label& Body(Parent parent, LocalizedString text = {});
engine::Label& Note(Parent parent, LocalizedString text = {});
/// Small capitals above a value or a section.
engine::Label& Caption(Parent parent, LocalizedString text = {});
/// A time, speed or count, whose digits keep their places.
engine::Label& Figure(Parent parent, std::string name, float size = Theme::NumberText.Size);
/// A caption with a figure below it. Gives the figure.
engine::Label& Stat(Parent parent, std::string name, LocalizedString caption, Align align = Align::Start);

/// `glyph` is a name of the icon font, such as "flag-checkered".
engine::Icon& Icon(Parent parent, std::string glyph, float size = Theme::IconSize, engine::Color color = Theme::Ice);

/// The first label at or below the widget, such as a button's. Throws when there is none.
engine::Label& LabelOf(const engine::Component& widget);

} // namespace vellora
