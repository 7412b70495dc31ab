/*
 * Builds the game's buttons from the theme. The buttons with a text go through LabelledButton,
 * which takes its measures from a ButtonLook, while the icon and tile buttons are made directly.
 * Back, Cancel and the primary button also get a hotkey, so a screen that holds two with the same
 * key binds that key twice.
 */
#include "ui/common/kit/Buttons.h"

#include "ui/common/kit/Texts.h"

namespace vellora {

using engine::Flow;
using engine::Key;

namespace {

// Only Box has no themed default, so a caller can give the box alone and keep the usual text,
// height and width.
struct ButtonLook {
    engine::BoxStyle Box;
    engine::TextStyle Text = Theme::ButtonText;
    float Height = Theme::Touch;
    float MinWidth = Theme::ButtonMinWidth;
};

engine::Button& LabelledButton(Parent parent, std::string name, LocalizedString text, std::string icon,
                               const ButtonLook& look) {
    auto& button = parent.Make<engine::Button>(std::move(name), look.Box, Theme::ButtonFeedback);
    button.SetLayout({Flow::Row, 12.0f, {Theme::Loose, 0.0f}, Align::Center, Align::Center});
    // The height is fixed but the width is only a minimum, which leaves room for longer
    // translations.
    button.SetHeight(look.Height).SetMinSize(look.MinWidth, 0.0f);
    if (!icon.empty()) {
        // The icon follows the text size: text of size 38 gives 49.4, rounded to 49.
        Icon(button, std::move(icon), std::round(look.Text.Size * 1.3f), look.Text.Tint);
    }
    Label(button, std::move(text), look.Text);
    return button;
}

} // namespace

engine::Button& Button(Parent parent, std::string name, LocalizedString text, std::string icon) {
    return LabelledButton(parent, std::move(name), std::move(text), std::move(icon), {Theme::SecondaryBox});
}

engine::Button& PrimaryButton(Parent parent, std::string name, LocalizedString text, std::string icon) {
    const ButtonLook look{Theme::PrimaryBox, Theme::ButtonText.Sized(38), Theme::PrimaryHeight, 320.0f};
    return LabelledButton(parent, std::move(name), std::move(text), std::move(icon), look).AddHotkey(Key::Enter);
}

engine::Button& DangerButton(Parent parent, std::string name, LocalizedString text, std::string icon) {
    return LabelledButton(parent, std::move(name), std::move(text), std::move(icon), {Theme::DangerBox});
}

engine::Button& QuietButton(Parent parent, std::string name, LocalizedString text, std::string icon) {
    // Nothing but the radius is set on the box, and the last two fields keep their defaults, so
    // the button is as high as an ordinary one.
    const ButtonLook look{{.Radius = Theme::Radius}, Theme::StrongText.Sized(26).Tinted(Theme::Glacier)};
    return LabelledButton(parent, std::move(name), std::move(text), std::move(icon), look);
}

engine::Button& IconButton(Parent parent, std::string name, std::string icon) {
    auto& button = parent.Make<engine::Button>(std::move(name), Theme::SecondaryBox, Theme::ButtonFeedback);
    button.SetSize(Theme::Touch + Theme::Gap, Theme::Touch);
    Icon(button, std::move(icon), 48.0f);
    return button;
}

engine::Button& BackButton(Parent parent) {
    return IconButton(parent, "Back", "arrow-left").AddHotkey(Key::Escape);
}

engine::Button& CancelButton(Parent parent, LocalizedString text) {
    return Button(parent, "Cancel", std::move(text)).AddHotkey(Key::Escape);
}

engine::Button& TileButton(Parent parent, std::string name) {
    auto& button = parent.Make<engine::Button>(std::move(name), Theme::TileBox, Theme::FlatFeedback);
    // These are the same layout values and minimum height as in Tile. Change both together, or
    // clickable and plain entries no longer line up.
    button.SetLayout({Flow::Row, Theme::Wide, {Theme::Wide, Theme::Tight}, Align::Start, Align::Center});
    button.SetMinSize(0.0f, Theme::Touch);
    return button;
}

} // namespace vellora
