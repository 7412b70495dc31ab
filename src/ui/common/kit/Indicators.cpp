/*
 * Builds small display widgets from styled panels, icons and labels. Each builder makes its outer
 * panel below the given parent, adds the parts as children of that panel and returns a reference,
 * so callers can go on styling it. Medal colours are set in one place, which serves both a new
 * disc and a later change of its kind. The progress bar and the spinner get their behaviour from a
 * component added to the panel's object.
 */
#include "ui/common/kit/Indicators.h"

#include "ui/common/components/SmallComponents.h"
#include "ui/common/kit/Containers.h"
#include "ui/common/kit/Texts.h"

namespace vellora {

using engine::BoxStyle;
using engine::Color;
using engine::Flow;
using engine::Lerp;

namespace {

// Slightly less than a full turn a second: 360 / 330 gives about 1.09 seconds a turn.
constexpr float SpinnerDegreesPerSecond = 330.0f;

// `None` falls through to bronze, so a caller must test for it separately, as `SetMedal` does.
Color MetalOf(MedalKind kind) {
    return kind == MedalKind::Gold ? Theme::Gold : kind == MedalKind::Silver ? Theme::Silver : Theme::Bronze;
}

} // namespace

engine::Box& Chip(Parent parent, LocalizedString text, std::string icon, Color color) {
    const BoxStyle style{.Fill = Lerp(Theme::Navy, color, 0.2f).WithAlpha(0.9f),
                         .Radius = BoxStyle::Round,
                         .BorderWidth = 2,
                         .Border = color.WithAlpha(0.45f)};
    auto& chip = Panel(parent, style, "Chip");
    chip.SetLayout({Flow::Row, Theme::Tight, {20.0f, 0.0f}, Align::Center, Align::Center}).SetHeight(48.0f);
    // The icon is added before the label so that it comes first in the row.
    if (!icon.empty()) {
        Icon(chip, std::move(icon), 28.0f, color);
    }
    Label(chip, std::move(text), Theme::ChipText);
    return chip;
}

engine::Box& Badge(Parent parent, LocalizedString text) {
    const BoxStyle style{.Fill = Theme::Accent, .Radius = BoxStyle::Round, .BorderWidth = 3, .Border = Theme::Ice};
    auto& badge = Panel(parent, style, "Badge");
    badge.SetAnchor(Anchor::TopRight, {-4.0f, -4.0f}).SetPivot(Anchor::Center);
    // The minimum size keeps an empty or one-digit badge as wide as it is high; the side padding
    // lets longer text widen it.
    badge.SetMinSize(36.0f, 36.0f).SetPadding({10.0f, 0.0f});
    Label(badge, std::move(text), Theme::ChipText.Sized(20)).SetTextAlign(Align::Center);
    return badge;
}

engine::Box& KeyCap(Parent parent, LocalizedString text, std::string icon) {
    auto& cap = Panel(parent, {.Fill = Theme::Ice, .FadeTo = Theme::Silver, .Radius = 10}, "Key");
    cap.SetHeight(48.0f).SetMinSize(48.0f, 0.0f);
    // The icon wins: when both are given, the text is not used.
    if (icon.empty()) {
        Label(cap.SetPadding({12.0f, 0.0f}), std::move(text), Theme::ChipText.Tinted(Theme::Navy))
            .SetTextAlign(Align::Center);
    } else {
        Icon(cap, std::move(icon), Theme::SmallIconSize, Theme::Navy);
    }
    return cap;
}

engine::Box& MedalDisc(Parent parent, MedalKind kind, float size) {
    // Border and star scale with the disc: a size of 64 gives a border of about 4.6 and a star of
    // about 39.7.
    auto& disc = Panel(parent, {.Radius = BoxStyle::Round, .BorderWidth = size / 14.0f}, "Medal");
    disc.SetSize(size, size);
    Icon(disc, "star", size * 0.62f);
    // Must come after the star is made, because `SetMedal` looks it up among the children to
    // colour it.
    SetMedal(disc, kind);
    return disc;
}

void SetMedal(engine::Box& disc, MedalKind kind) {
    const bool won = kind != MedalKind::None;
    const Color metal = MetalOf(kind);
    // Multiplying the metal by itself darkens its weaker channels most: 0.8 becomes 0.54 and 0.4
    // becomes 0.14, which deepens the hue as well.
    const Color shaded = metal * metal * Color{0.85f, 0.85f, 0.85f};
    disc.Style.Fill = won ? Lerp(metal, Theme::Ice, 0.2f) : Theme::WellBox.Fill;
    disc.Style.FadeTo = won ? shaded : Theme::WellBox.Fill;
    disc.Style.Border = won ? Lerp(metal, Theme::Ice, 0.45f) : Theme::Line;
    auto* star = disc.Object().GetInChildren<engine::Icon>();
    star->SetColor(won ? Lerp(metal, Theme::Ice, 0.85f) : Theme::Line);
}

ProgressBar& Bar(Parent parent, std::string name, Color color, float height) {
    auto& track = Panel(parent, {.Fill = Theme::Muted.WithAlpha(0.25f), .Radius = BoxStyle::Round}, std::move(name));
    track.SetHeight(height).SetMinSize(160.0f, 0.0f);
    const BoxStyle fill{
        .Fill = color, .FadeTo = Lerp(color, Theme::Ice, 0.25f), .FadesSideways = true, .Radius = BoxStyle::Round};
    // The component sits on the track's object and drives the fill, which is a child of the track.
    auto& bar = track.Object().Add<ProgressBar>(Panel(track, fill, "Fill"));
    bar.SetProgress(0.0f);
    return bar;
}

engine::Widget& Spinner(Parent parent, float size) {
    auto& ring = Panel(parent, {.Fill = Theme::Ice.WithAlpha(0.0f), .FadeTo = Theme::Ice}, "Spinner");
    // A sweep of 300 degrees leaves a gap of 60, which makes the turning visible. A size of 72
    // gives a stroke 8 thick.
    ring.SetArc({.Sweep = 300.0f, .Thickness = size / 9.0f}).SetSize(size, size);
    ring.Object().Add<ContinuousRotation>(SpinnerDegreesPerSecond);
    return ring;
}

} // namespace vellora
