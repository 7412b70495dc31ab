/*
 * Makes labels and icons in the theme's text styles. The named label builders go through `Label`,
 * except for figures, which take their own object name and start without a text.
 */
#include "ui/common/kit/Texts.h"

#include "ui/common/kit/Containers.h"

namespace vellora {

engine::Label& Label(Parent parent, LocalizedString text, const engine::TextStyle& style) {
    return parent.Make<engine::Label>("Label", style).SetText(std::move(text));
}

engine::Label& Display(Parent parent, LocalizedString text) {
    return Label(parent, std::move(text), Theme::DisplayText);
}

engine::Label& Title(Parent parent, LocalizedString text) {
    // Renamed from the default "Label", so titles can be found by name.
    return Named("Title", Label(parent, std::move(text), Theme::TitleText));
}

engine::Label& Heading(Parent parent, LocalizedString text) {
    return Label(parent, std::move(text), Theme::HeadingText);
}

engine::Label& Strong(Parent parent, LocalizedString text) {
    return Label(parent, std::move(text), Theme::StrongText);
}

engine::Label& Body(Parent parent, LocalizedString text) {
    return Label(parent, std::move(text), Theme::BodyText).SetWraps(true);
}

engine::Label& Note(Parent parent, LocalizedString text) {
    return Label(parent, std::move(text), Theme::NoteText).SetWraps(true);
}

engine::Label& Caption(Parent parent, LocalizedString text) {
    return Label(parent, std::move(text), Theme::CaptionText);
}

engine::Label& Figure(Parent parent, std::string name, float size) {
    return parent.Make<engine::Label>(std::move(name), Theme::NumberText.Sized(size));
}

engine::Label& Stat(Parent parent, std::string name, LocalizedString caption, Align align) {
    auto& column = Column(parent, 4.0f);
    Caption(column, std::move(caption)).SetTextAlign(align);
    // Returns the figure and not the column, since its text is what changes later; `name`
    // therefore names the figure's object.
    return Figure(column, std::move(name)).SetTextAlign(align);
}

engine::Icon& Icon(Parent parent, std::string glyph, float size, engine::Color color) {
    // An icon is drawn as text: a glyph of the icon font, tinted like a letter.
    const engine::TextStyle style{.FontFile = Theme::Fonts::Icons, .Size = size, .Tint = color};
    auto& icon = parent.Make<engine::Icon>("Icon", style, std::move(glyph));
    icon.SetSize(size, size);
    return icon;
}

engine::Label& LabelOf(const engine::Component& widget) {
    // Inactive labels count too, such as the hidden one of a segment without text. Dereferencing
    // through `Ref` is what turns a missing label into an exception.
    return *engine::Ref<engine::Label>(widget.Object().GetInChildren<engine::Label>(engine::Search::IncludeInactive));
}

} // namespace vellora
