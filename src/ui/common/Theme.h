#pragma once

#include "engine/widgets/Box.h"
#include "engine/widgets/controls/Selectable.h"
#include "engine/widgets/text/TextStyle.h"

/// Every colour, size and font of the screens. Lengths are canvas units: the screen is at least 1920 by 1080.
namespace vellora::Theme {

using engine::BoxStyle;
using engine::Color;
using engine::Feedback;
using engine::TextStyle;

inline constexpr Color Night = Color::Hex(0x040F26);
inline constexpr Color Navy = Color::Hex(0x081C3E);
/// For what is translucent: over snow, a darker navy turns grey.
inline constexpr Color Dusk = Color::Hex(0x041E52);
inline constexpr Color Ice = Color::Hex(0xF2F8FF);
inline constexpr Color Muted = Color::Hex(0xA3B9D6);
inline constexpr Color Line = Color::Hex(0xBFDCFF, 0.16f);
/// Only for a screen's main action and for what is chosen.
inline constexpr Color Accent = Color::Hex(0xFF6B1A);
/// Shards, links and the opponent.
inline constexpr Color Glacier = Color::Hex(0x6FD3FF);
inline constexpr Color Good = Color::Hex(0x22BF6B);
inline constexpr Color Bad = Color::Hex(0xEE3F4F);
/// Neither good nor bad.
inline constexpr Color Even = Color::Hex(0x74839A);
inline constexpr Color Gold = Color::Hex(0xFFC93C);
inline constexpr Color Silver = Color::Hex(0xCFDAE6);
inline constexpr Color Bronze = Color::Hex(0xDB8B52);

/// Distances on the 8-unit grid.
inline constexpr float Tight = 8.0f;
inline constexpr float Gap = 16.0f;
inline constexpr float Wide = 24.0f;
inline constexpr float Loose = 40.0f;
inline constexpr engine::Edges ScreenMargin{64.0f, 48.0f};

/// The smallest thing a thumb can hit.
inline constexpr float Touch = 88.0f;
inline constexpr float PrimaryHeight = 104.0f;
inline constexpr float ButtonMinWidth = 240.0f;
inline constexpr float DialogWidth = 880.0f;
inline constexpr float IconSize = 44.0f;
inline constexpr float SmallIconSize = 32.0f;
inline constexpr float CardRadius = 24.0f;
inline constexpr float Radius = 16.0f;
/// The lean of the italics, which buttons and plates share.
inline constexpr float Slant = 0.166f;

inline constexpr float IntroSeconds = 0.32f;
inline constexpr float OutroSeconds = 0.12f;

namespace Fonts {
inline constexpr std::string_view Regular = "Inter-Medium.otf";
inline constexpr std::string_view Bold = "Inter-Bold.otf";
inline constexpr std::string_view Italic = "Inter-ExtraBoldItalic.otf";
inline constexpr std::string_view Heavy = "Inter-BlackItalic.otf";
inline constexpr std::string_view Icons = "materialdesignicons-webfont.ttf";
} // namespace Fonts

inline constexpr engine::MarkupStyle MarkupStyles[] = {{"Link", Glacier, true}, {"Accent", Accent}, {"Muted", Muted},
                                                       {"Good", Good},          {"Bad", Bad},       {"Gold", Gold}};

inline constexpr Color TextShadow = Night.WithAlpha(0.45f);
inline constexpr TextStyle DisplayText{
    .FontFile = Fonts::Heavy, .Size = 128, .Tint = Ice, .LineHeight = 1.05f, .Capitals = true, .Shadow = TextShadow};
inline constexpr TextStyle TitleText{
    .FontFile = Fonts::Heavy, .Size = 64, .Tint = Ice, .LineHeight = 1.1f, .Capitals = true, .Shadow = TextShadow};
inline constexpr TextStyle HeadingText{
    .FontFile = Fonts::Italic, .Size = 40, .Tint = Ice, .LineHeight = 1.2f, .Capitals = true};
inline constexpr TextStyle NumberText{
    .FontFile = Fonts::Italic, .Size = 44, .Tint = Ice, .LineHeight = 1.1f, .TabularDigits = true};
/// A number that runs, set in fixed cells by its markup.
inline constexpr TextStyle ClockText{
    .FontFile = Fonts::Italic, .Size = 72, .Tint = Ice, .LineHeight = 1.1f, .LetterSpacing = 0.04f};
inline constexpr TextStyle ButtonText{
    .FontFile = Fonts::Italic, .Size = 30, .Tint = Ice, .LetterSpacing = 0.03f, .Capitals = true};
inline constexpr TextStyle StrongText{.FontFile = Fonts::Bold, .Size = 30, .Tint = Ice, .Markup = MarkupStyles};
inline constexpr TextStyle BodyText{
    .FontFile = Fonts::Regular, .Size = 30, .Tint = Ice, .LineHeight = 1.35f, .Markup = MarkupStyles};
inline constexpr TextStyle NoteText = BodyText.Sized(25).Tinted(Muted);
inline constexpr TextStyle CaptionText{
    .FontFile = Fonts::Bold, .Size = 22, .Tint = Muted, .LetterSpacing = 0.08f, .Capitals = true};
inline constexpr TextStyle ChipText{.FontFile = Fonts::Bold, .Size = 24, .Tint = Ice};

inline constexpr BoxStyle CardBox{.Fill = Color::Hex(0x0D2650, 0.94f),
                                  .FadeTo = Color::Hex(0x04132F, 0.94f),
                                  .Radius = CardRadius,
                                  .BorderWidth = 2,
                                  .Border = Line,
                                  .HaloWidth = 36,
                                  .Halo = Night.WithAlpha(0.35f)};
/// A row or tile that lies on a card.
inline constexpr BoxStyle TileBox{.Fill = Line.WithAlpha(0.09f), .Radius = Radius};
/// Behind the picture of an item: light enough for a black one.
inline constexpr BoxStyle ShowcaseBox{.Fill = Color::Hex(0x3D6CA8), .FadeTo = Color::Hex(0x16305C), .Radius = Radius};
/// Laid over the tile that is chosen.
inline constexpr BoxStyle ChosenFrame{
    .Fill = Accent.WithAlpha(0.0f), .Radius = Radius, .BorderWidth = 5, .Border = Accent};
/// What is sunk into a card: fields, tracks of bars, groups of tabs.
inline constexpr BoxStyle WellBox{.Fill = Night.WithAlpha(0.62f), .Radius = Radius, .BorderWidth = 2, .Border = Line};
/// A small leaning panel that stands on the scene.
inline constexpr BoxStyle PlateBox{.Fill = Color::Hex(0x041946, 0.84f), .Radius = 14, .Slant = Slant};
inline constexpr BoxStyle DimmerBox{.Fill = Color::Hex(0x021540, 0.7f)};
/// Darkens the top of the scene behind a title.
inline constexpr BoxStyle ScrimBox{.Fill = Dusk.WithAlpha(0.72f), .FadeTo = Dusk.WithAlpha(0.0f)};
inline constexpr BoxStyle BackdropBox{.Fill = Navy.WithAlpha(0.9f), .FadeTo = Color::Hex(0x123258, 0.8f)};

inline constexpr BoxStyle PrimaryBox{.Fill = Color::Hex(0xFF8A2B),
                                     .FadeTo = Color::Hex(0xF4500F),
                                     .Radius = 14,
                                     .Slant = Slant,
                                     .HaloWidth = 28,
                                     .Halo = Accent.WithAlpha(0.35f)};
inline constexpr BoxStyle SecondaryBox{.Fill = Color::Hex(0x24497A, 0.94f),
                                       .FadeTo = Color::Hex(0x173258, 0.94f),
                                       .Radius = 14,
                                       .Slant = Slant,
                                       .BorderWidth = 2,
                                       .Border = Line};
inline constexpr BoxStyle DangerBox{
    .Fill = Color::Hex(0xE8414F), .FadeTo = Color::Hex(0xB92435), .Radius = 14, .Slant = Slant};

inline constexpr Feedback ButtonFeedback{
    .Hovered = Ice.WithAlpha(0.15f), .Pressed = Night.WithAlpha(0.28f), .PressedScale = 0.96f, .DisabledOpacity = 0.5f};
/// For large and flat controls, which do not shrink.
inline constexpr Feedback FlatFeedback{
    .Hovered = Ice.WithAlpha(0.07f), .Pressed = Ice.WithAlpha(0.13f), .DisabledOpacity = 0.4f, .Seconds = 0.12f};

} // namespace vellora::Theme
