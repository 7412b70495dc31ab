/*
 * Lays out the choice of control schemes, with a tile for each on one side and the chosen scheme's
 * options in a card on the other. `BuildScheme` makes a tile and its hidden column and ties them
 * together with a `ControlTypeToggle`; the function for that scheme then fills the column.
 * Controls that change a setting are stored in the `SettingsMenuHandler`, which also supplies the
 * reset functions.
 */
#include "engine/input/Input.h"
#include "framework/Systems.h"
#include "framework/settings/SettingsManager.h"
#include "race/controls/ControlTypeToggle.h"
#include "ui/common/Kit.h"
#include "ui/menus/settings/SettingsMenuHandler.h"
#include "ui/menus/settings/SettingsView.h"
#include "ui/race/controls/ControlPanels.h"

namespace vellora {

namespace {

/// Disables the tilt scheme's tile, and says why, until an accelerometer reports.
class NeedsAccelerometer final : public engine::Component {
public:
    NeedsAccelerometer(engine::Widget& choice, engine::Label& hint) : tile(choice), note(hint) {}

private:
    // The sensor is looked at only when this is enabled, so one that starts to report later is
    // noticed the next time. Exactly zero counts as no sensor, since an accelerometer at rest
    // still measures gravity.
    void OnEnable() override {
        const bool hasSensor = Use<engine::Input>().Acceleration() != engine::Vector3(0.0f);
        tile->SetInteractable(hasSensor);
        note->SetText(Text(hasSensor ? "Controls: TiltControls Hint" : "Controls: No Sensor"));
    }

    engine::Ref<engine::Widget> tile;
    engine::Ref<engine::Label> note;
};

// References only, passed straight from `BuildScheme` to the function that fills the options.
struct SchemeParts {
    engine::Toggle& Tile;
    engine::Label& Hint;
    /// A row, which holds the heading.
    engine::Widget& Header;
    /// A column.
    engine::Widget& Options;
};

/// A tile among the `choices`, and a column of the `card` that is shown while it is chosen.
SchemeParts BuildScheme(Parent choices, Parent card, ControlType type, std::string icon) {
    // The name is also part of the text keys: "TiltControls" leads to "Controls: TiltControls" and
    // "Controls: TiltControls Hint". A renamed type needs its texts renamed with it.
    const std::string name(GetControlTypeName(type));
    auto& tile = ChoiceTile(choices, name);
    tile.SetLayout({engine::Flow::Row, Theme::Wide, {Theme::Wide, Theme::Tight}, Align::Start, Align::Center})
        .SetGrow();
    Icon(tile, std::move(icon), 72.0f, Theme::Glacier);
    auto& texts = Column(tile, 0.0f).SetGrow();
    Strong(texts, Text("Controls: " + name));
    auto& hint = Note(texts, Text("Controls: " + name + " Hint"));

    // Starts hidden. `ControlTypeToggle` receives the column as `WhileSelected`, so the columns of
    // all schemes can share one card.
    auto& options = Named(name + " Options", Column(card, Theme::Tight)).SetShown(false);
    auto& header = Row(options).SetMinSize(0.0f, Theme::Touch);
    Heading(header, Text("Controls: " + name)).SetGrow();
    tile.Object().Add<ControlTypeToggle>(type, ControlTypeToggle::Parts{.WhileSelected = options.Object()});
    return {tile, hint, header, options};
}

// Sits in the header behind the heading, which grows and so pushes the button to the end of the
// row.
void ResetButton(const SchemeParts& scheme, SettingsMenuHandler& settings, void (SettingsMenuHandler::*reset)()) {
    QuietButton(scheme.Header, "Reset", Text("Controls: Reset"), "replay").OnClick(settings, reset);
}

SettingsSlider& TuningSlider(Parent parent, const std::string& name, ValueDisplayMode mode, float step = 10.0f,
                             std::string unit = {}) {
    auto& slider = SliderRow(parent, name, Text("Controls: " + name));
    // Placed in the slider's own parent, so the figure stands in the same row. Its fixed width
    // keeps the slider from changing length as digits come and go.
    auto& value = Figure(*slider.ParentWidget(), "Value", 32.0f).SetTextAlign(Align::End);
    value.SetWidth(112.0f);
    auto& binding = slider.Object().Add<SettingsSlider>(slider, value);
    binding.valueDisplayMode = mode;
    binding.stepSize = step;
    binding.unit = std::move(unit);
    return binding;
}

// Takes no `SettingsMenuHandler`, because it only shows the keys and binds no setting.
void BuildKeyboardOptions(const SchemeParts& scheme) {
    auto& keys = Grid(scheme.Options, 2, Theme::Tight);
    for (const RaceKey& key : RaceKeys()) {
        auto& row = Tile(keys).SetSpacing(Theme::Tight).SetHeight(152.0f);
        Body(row, key.Meaning).SetGrow();
        BuildKeyCaps(row, key);
    }
}

void BuildThumbOptions(const SchemeParts& scheme, SettingsMenuHandler& settings) {
    using enum ValueDisplayMode;
    auto& options = scheme.Options;
    ResetButton(scheme, settings, &SettingsMenuHandler::ResetThumbControlsToDefault);
    settings.ThumbControlsSteerWithLeftThumbToggle = SettingsSwitch(options, "LeftThumb", Text("Controls: LeftThumb"));
    settings.ThumbControlsFollowThumbHorizontallyToggle = SettingsSwitch(options, "Follow", Text("Controls: Follow"));
    // The three sliders show their figures in different modes, and only this one replaces the
    // default step of 10.
    settings.ThumbControlsSteeringZoneWidthSlider = TuningSlider(options, "Width", RelativeToDefault, 60.0f, "×");
    settings.ThumbControlsVerticalOffsetSlider = TuningSlider(options, "Offset", ActualValue);
    settings.ThumbControlsTransparencySlider = TuningSlider(options, "Transparency", Percentage);
}

void BuildTiltOptions(const SchemeParts& scheme, SettingsMenuHandler& settings) {
    // Added to the tile itself, so the check runs whenever the tile is enabled. It then overwrites
    // the hint that `BuildScheme` set.
    scheme.Tile.Object().Add<NeedsAccelerometer>(scheme.Tile, scheme.Hint);
    ResetButton(scheme, settings, &SettingsMenuHandler::ResetTiltControlsToDefault);
    settings.TiltSensitivitySlider =
        TuningSlider(scheme.Options, "Sensitivity", ValueDisplayMode::ActualValue, 5.0f, "%");
    settings.TiltTransparencySlider = TuningSlider(scheme.Options, "Transparency", ValueDisplayMode::Percentage);
}

void BuildThumbrectOptions(const SchemeParts& scheme, SettingsMenuHandler& settings) {
    ResetButton(scheme, settings, &SettingsMenuHandler::ResetThumbrectControlsToDefault);
    // Laid out as on the screen, and shown at half its size.
    auto& preview = Stack(Stack(scheme.Options, "Preview").SetHeight(472.0f).SetClipsChildren(true));
    // At half scale, 1920 by 800 covers 960 by 400. The offset moves it away from the centre, and
    // whatever passes the edge of the 472 high frame is clipped.
    BuildThumbRect(preview.SetAnchor(Anchor::Center, {0.0f, 120.0f}).SetSize(1920.0f, 800.0f).SetScale({0.5f, 0.5f}),
                   true);
}

} // namespace

void BuildControlsTab(Parent page, SettingsMenuHandler& settings) {
    auto& row = Row(page, Theme::Wide).SetAlignment(Align::Start, Align::Stretch).SetMinSize(0.0f, 648.0f);
    auto& choices = Card(row).SetWidth(640.0f).SetSpacing(Theme::Tight);
    Heading(choices, Text("Controls: Scheme")).SetHeight(Theme::Touch);
    // The group sits on the parent of all the tiles, so that they act as one choice.
    choices.Object().Add<engine::ToggleGroup>();
    auto& card = Card(row).SetGrow();

    // The order of these calls is the order of the tiles.
    BuildKeyboardOptions(BuildScheme(choices, card, ControlType::Buttons, "keyboard"));
    BuildThumbOptions(BuildScheme(choices, card, ControlType::ThumbControls, "cursor-pointer"), settings);
    BuildTiltOptions(BuildScheme(choices, card, ControlType::TiltControls, "screen-rotation"), settings);
    // The thumb rectangle is offered only to those who have it in their preferences.
    if (Systems::Get().SettingsManager->ControlType.Value() == GetControlTypeName(ControlType::Thumbrect)) {
        // Decided once, while the tab is built; a later change of the preference neither adds nor
        // removes this tile.
        BuildThumbrectOptions(BuildScheme(choices, card, ControlType::Thumbrect, "crop-square"), settings);
    }
}

} // namespace vellora
