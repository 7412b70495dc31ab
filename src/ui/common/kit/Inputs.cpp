/*
 * Builds the controls a player operates: toggles in several looks, sliders and a text field. The
 * toggle builders first make their parts and then pass `SetAppearance` a callback, which turns a
 * blend from 0 (off) to 1 (on) into colours, opacity or positions. Those callbacks hold references
 * to the toggle and its child widgets, so the parts must stay for as long as the toggle does.
 * Segments and choice tiles also look upwards for a group that makes them exclusive.
 */
#include "ui/common/kit/Inputs.h"

#include "engine/widgets/WidgetSystem.h"
#include "ui/common/kit/Containers.h"
#include "ui/common/kit/Texts.h"

namespace vellora {

using engine::BoxStyle;
using engine::Flow;
using engine::Lerp;
using engine::Toggle;

namespace {

constexpr float KnobSize = 40.0f;
constexpr BoxStyle KnobBox{
    .Fill = Theme::Ice, .Radius = BoxStyle::Round, .HaloWidth = 10, .Halo = Theme::Night.WithAlpha(0.4f)};
constexpr BoxStyle TrackBox{.Fill = Theme::Muted.WithAlpha(0.3f), .Radius = BoxStyle::Round};

// The common base of `Switch` and `Checkbox`: a row at least as high as a touch target, whose
// children the callers add from left to right.
Toggle& ToggleRow(Parent parent, std::string name, const BoxStyle& style) {
    auto& toggle = parent.Make<Toggle>(std::move(name), style, Theme::FlatFeedback);
    toggle.SetLayout({Flow::Row, Theme::Wide, {Theme::Wide, Theme::Tight}, Align::Start, Align::Center});
    toggle.SetMinSize(0.0f, Theme::Touch);
    return toggle;
}

// Searches upwards from the toggle's object, so the toggle must already be in its place in the
// tree. Without a group it is returned unchanged and switches independently.
Toggle& JoinNearestGroup(Toggle& toggle) {
    auto* group = toggle.Object().GetInParents<engine::ToggleGroup>();
    return group ? toggle.SetGroup(*group) : toggle;
}

} // namespace

Toggle& Switch(Parent parent, std::string name, LocalizedString text) {
    auto& toggle = ToggleRow(parent, std::move(name), Theme::TileBox);
    // The growing text takes the spare width and so pushes the track to the right end.
    Body(toggle, std::move(text)).SetGrow();
    auto& track = Panel(toggle, TrackBox, "Track");
    track.SetSize(96.0f, 52.0f);
    auto& knob = Panel(track, KnobBox, "Knob");
    knob.SetSize(KnobSize, KnobSize);
    return toggle.SetAppearance([&track, &knob](float on) {
        track.SetColor(Lerp(TrackBox.Fill, Theme::Accent, on));
        // At an offset of 22 the knob's edge is at 22 + 20 = 42 of the track's half width of 48.
        // The gap of 6 equals the one above and below it, (52 - 40) / 2.
        knob.SetPosition({Lerp(-22.0f, 22.0f, engine::SmoothStep(on)), 0.0f});
    });
}

Toggle& Checkbox(Parent parent, std::string name, LocalizedString text) {
    auto& toggle = ToggleRow(parent, std::move(name), {.Radius = Theme::Radius});
    auto& box = Panel(toggle, {.Radius = 12, .BorderWidth = 3}, "Box");
    box.SetSize(48.0f, 48.0f);
    auto& tick = Icon(box, "check", 40.0f);
    Body(toggle, std::move(text)).SetGrow();
    return toggle.SetAppearance([&box, &tick](float on) {
        // The accent's alpha follows the blend, so an unticked box shows just its border.
        box.SetColor(Theme::Accent.WithAlpha(on)).Style.Border = Lerp(Theme::Muted, Theme::Accent, on);
        tick.SetOpacity(on);
    });
}

engine::Box& Segments(Parent parent) {
    BoxStyle style = Theme::PlateBox;
    style.Fill = Theme::Night.WithAlpha(0.72f);
    auto& row = Panel(parent, style, "Segments");
    row.SetLayout({.Direction = Flow::Row});
    // This is the group that `Segment` finds when it is built below this row.
    row.Object().Add<engine::ToggleGroup>();
    return row;
}

Toggle& Segment(Parent parent, std::string name, LocalizedString text, std::string icon) {
    auto& toggle = parent.Make<Toggle>(std::move(name), Theme::PlateBox, Theme::FlatFeedback);
    toggle.SetLayout({Flow::Row, 12.0f, {Theme::Wide, 0.0f}, Align::Center, Align::Center});
    toggle.SetHeight(Theme::Touch).SetGrow();
    // The text's emptiness has to be read here and in the next line, before the text is moved into
    // the label. An icon alone gets 48, one beside a word 36.
    engine::Icon* glyph = icon.empty() ? nullptr : &Icon(toggle, std::move(icon), text.IsEmpty() ? 48.0f : 36.0f);
    const bool hasText = !text.IsEmpty();
    auto& label = Label(toggle, std::move(text), Theme::ButtonText.Sized(28));
    // The label is made even without a text and then hidden, so the callback below can colour it
    // without a check.
    label.SetShown(hasText);
    return JoinNearestGroup(toggle).SetAppearance([&toggle, &label, glyph](float on) {
        toggle.SetColor(Theme::Ice.WithAlpha(on));
        label.SetColor(Lerp(Theme::Muted, Theme::Navy, on));
        if (glyph) {
            glyph->SetColor(Lerp(Theme::Muted, Theme::Accent, on));
        }
    });
}

Toggle& ChoiceTile(Parent parent, std::string name) {
    auto& toggle = parent.Make<Toggle>(std::move(name), Theme::TileBox, Theme::FlatFeedback);
    toggle.SetLayout({.Direction = Flow::Column, .Spacing = Theme::Tight, .Padding = Theme::Gap});
    toggle.SetMinSize(Theme::Touch, Theme::Touch);
    // The frame keeps its width in both states and just its alpha changes, so choosing a tile does
    // not alter its measurements.
    toggle.Style.BorderWidth = 4.0f;
    return JoinNearestGroup(toggle).SetAppearance(
        [&toggle](float on) { toggle.Style.Border = Theme::Accent.WithAlpha(on); });
}

engine::Slider& Slider(Parent parent, std::string name) {
    // Takes over just the opacity for the disabled state; the other settings keep the defaults of
    // `Feedback`.
    const engine::Feedback feedback{.DisabledOpacity = Theme::FlatFeedback.DisabledOpacity};
    auto& slider = parent.Make<engine::Slider>(std::move(name), BoxStyle(), feedback);
    // Half a knob of padding on either side leaves room for the knob at both ends of the track,
    // where it sticks out by 20.
    slider.SetHeight(Theme::Touch - Theme::Gap).SetMinSize(320.0f, 0.0f).SetPadding({KnobSize / 2.0f, 0.0f});
    auto& track = Panel(slider, TrackBox, "Track");
    track.SetHeight(12.0f);
    auto& fill = Panel(track, {.Fill = Theme::Accent, .Radius = BoxStyle::Round}, "Fill");
    return slider.SetParts(fill, Panel(track, KnobBox, "Knob").SetSize(KnobSize, KnobSize));
}

engine::Slider& SliderRow(Parent parent, std::string name, LocalizedString text) {
    // The name is copied for the tile here, before it is moved into the slider below.
    auto& tile = Tile(parent, name + " Row");
    Body(tile, std::move(text)).SetGrow();
    auto& slider = Slider(tile, std::move(name));
    slider.SetGrow();
    return slider;
}

engine::TextField& Field(Parent parent, std::string name, LocalizedString placeholder) {
    auto& field = parent.Make<engine::TextField>(std::move(name), Theme::WellBox, Theme::FlatFeedback, Theme::BodyText,
                                                 Theme::Accent);
    field.SetHeight(Theme::Touch).SetMinSize(400.0f, 0.0f).SetPadding({Theme::Wide, 0.0f});
    field.SetPlaceholder(Label(field, std::move(placeholder), Theme::BodyText.Tinted(Theme::Muted.WithAlpha(0.7f))));
    // Passes the submit on as an Enter hotkey, so the field needs no knowledge of the button that
    // answers to it. The handler captures the field whose own event it is subscribed to.
    field.Submitted.Subscribe([&field] { field.Use<engine::WidgetSystem>().PressHotkey(engine::Key::Enter); }).Detach();
    return field;
}

} // namespace vellora
