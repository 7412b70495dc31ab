/*
 * Runs the race HUD: the clock and readouts, the difference to the ghost at a checkpoint, and the
 * touch controls. currentintermediateTimer links the first two: a checkpoint with a ghost time
 * sets it, OnFrame counts it down, and while it is above zero the difference is shown and the
 * clock's text is left alone. A finish or a restart zeroes it to release the clock.
 * isControlledByTouch decides whether a control panel may be shown, and the player's settings act
 * directly on the holders.
 */
#include "ui/race/hud/IngameRaceHud.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "framework/Systems.h"
#include "framework/settings/SettingsManager.h"
#include "framework/util/Formats.h"
#include "framework/util/Labels.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/AudioManager.h"
#include "race/RaceHandler.h"
#include "race/SimulationManager.h"
#include "race/controls/MobileInput.h"

#include <algorithm>
#include <array>

namespace vellora {
namespace {

/// None without a ghost, and where the ghost has no time.
std::optional<Racetime> GhostTimeAt(int checkpoint) {
    const SimulationManager* host = SimulationManager::Instance();
    if (!host || !host->GhostData) {
        return std::nullopt;
    }
    const auto& times = host->GhostData->RaceData.Round.CheckPointTimes;
    // Both ends are checked while the index is still signed, because a negative one would become a
    // huge number in the cast below.
    if (checkpoint < 0 || checkpoint >= std::ssize(times)) {
        return std::nullopt;
    }
    return times[static_cast<std::size_t>(checkpoint)];
}

bool WasScreenTouched(const engine::Input& input) {
    return std::ranges::any_of(input.Events(), [](const engine::InputEvent& event) {
        const auto* pointer = std::get_if<engine::PointerEvent>(&event);
        return pointer && pointer->Phase == engine::PointerPhase::Down;
    });
}

bool WasSkiedByKeys(const engine::Input& input) {
    using engine::Key;
    return std::ranges::any_of(std::array{Key::Left, Key::Right, Key::Up, Key::Down, Key::Space},
                               [&input](Key key) { return input.WasPressed(key); });
}

} // namespace

void IngameRaceHud::OnCreate() {
    // On a device with a touch screen this stays true, as FollowTheHands returns early there.
    isControlledByTouch = Use<engine::Platform>().HasTouchScreen();
    HideControls();
    // Applies a preference once now and again on each change. A holder that is still null at the
    // first call misses that value and waits for the next change.
    const auto follow = [this](const auto& preference, auto apply) {
        std::invoke(apply, *this, preference.Value());
        // Bound to the component's life and not to its being enabled, so a setting changed while
        // the HUD is hidden still takes effect.
        WhileAlive(preference.ValueChanged.Subscribe(*this, apply));
    };
    if (const SettingsManager* settings = Systems::Get().SettingsManager) {
        follow(settings->ShowBrakeIndicator, &IngameRaceHud::SetBrakeIndicatorVisible);
        follow(settings->TiltControlsTransparency, &IngameRaceHud::SetTiltTransparency);
        follow(settings->ShowProgressionIndicator, &IngameRaceHud::SetProgressionIndicatorVisible);
    }
}

void IngameRaceHud::OnEnable() {
    // OnDisable hides the panels, so they have to be brought back here. This also picks up a
    // control scheme chosen in the meantime.
    ShowControls();
    ShowDifferenceWhileDue();
    if (const SimulationManager* host = SimulationManager::Instance()) {
        const RaceHandler& race = host->GetRaceHandler();
        WhileEnabled(race.RaceFinishedEvent.Subscribe(*this, &IngameRaceHud::OnRaceFinished));
        WhileEnabled(host->GetEventDelegates(false).OnCheckpoint.Subscribe(*this, &IngameRaceHud::OnCheckpointReached));
        // A restart may come while the HUD is hidden, and the new run must not begin with a frozen clock.
        restarts = race.RaceRestarted.Subscribe([this] { currentintermediateTimer = 0.0f; });
    }
}

void IngameRaceHud::OnFrame() {
    FollowTheHands();
    if (const SimulationManager* host = SimulationManager::Instance()) {
        // Only the text stands still, not the race. A clock held at 30 seconds for the default 5
        // goes on at about 35, since ShowTime reads the current race time.
        if (currentintermediateTimer <= 0.0f) {
            readouts.ShowTime(*host);
        }
        readouts.ShowSpeedAndGates(*host);
    }
    currentintermediateTimer = std::max(currentintermediateTimer - GetTime().Delta, 0.0f);
    ShowDifferenceWhileDue();
}

void IngameRaceHud::OnCheckpointReached(const CheckpointEvent& checkpoint) {
    const std::optional<Racetime> ghostTime = GhostTimeAt(checkpoint.Checkpoint);
    // A tie is not slower, and neither is a checkpoint without a ghost time. Both send 1 to the
    // audio parameter below.
    const bool isSlower = ghostTime && checkpoint.Time > *ghostTime;
    if (ghostTime) {
        // Positive when the player is behind: 42.6 against a ghost's 42.1 gives 0.5, the slower
        // colour and an audio parameter of 0.
        const Racetime difference = checkpoint.Time - *ghostTime;
        Misc::SafeSetText(intermediateTimeText, Util::TimeString(difference, Util::TimeFormat::CPDiffTime));
        if (intermediateTimeRect) {
            const engine::Color apart = isSlower ? slowerCheckpointTime : fasterCheckpointTime;
            intermediateTimeRect->SetColor(checkpoint.Time == *ghostTime ? sameCheckpointTime : apart);
        }
        currentintermediateTimer = intermediateTimeDuration;
        ShowDifferenceWhileDue();
    }
    // Set before Play, so that the parameter already holds this checkpoint's result when the sound
    // starts.
    AudioManager::SetGlobalParameter(AudioManager::paramIsFaster, isSlower ? 0.0f : 1.0f);
    if (intermediateTimeAudio) {
        intermediateTimeAudio->Play();
    }
}

void IngameRaceHud::ShowDifferenceWhileDue() {
    if (intermediateTimeRect) {
        intermediateTimeRect->SetShown(currentintermediateTimer > 0.0f);
    }
}

void IngameRaceHud::SetBrakeIndicatorVisible(bool isVisible) {
    if (brakeIndicatorHolder) {
        brakeIndicatorHolder->SetActive(isVisible);
    }
}

void IngameRaceHud::SetTiltTransparency(float transparency) {
    if (tiltVisualizerHolder) {
        // The setting is a transparency and the widget takes an opacity: 0.3 becomes 0.7.
        tiltVisualizerHolder->SetOpacity(1.0f - transparency);
    }
}

void IngameRaceHud::SetProgressionIndicatorVisible(bool isVisible) {
    if (progressionIndicatorHolder) {
        progressionIndicatorHolder->SetActive(isVisible);
    }
}

void IngameRaceHud::FollowTheHands() {
    if (Use<engine::Platform>().HasTouchScreen()) {
        return;
    }
    const auto& input = Use<engine::Input>();
    const bool wasControlledByTouch = isControlledByTouch;
    // A touch wins when both happen in the same frame. With neither, the last choice stands.
    if (WasScreenTouched(input)) {
        isControlledByTouch = true;
    } else if (WasSkiedByKeys(input)) {
        isControlledByTouch = false;
    }
    if (isControlledByTouch != wasControlledByTouch) {
        // ShowControls returns at once when the keys have taken over, so hiding first is what
        // clears the panel in that case.
        HideControls();
        ShowControls();
    }
}

void IngameRaceHud::ShowControls() {
    if (!isControlledByTouch) {
        return;
    }
    const ControlType current = MobileInput::Of(GetWorld()).CurrentControlType();
    // Shows the first matching panel but hides no other, so a change of scheme needs HideControls
    // before it. Without a match nothing is shown.
    for (const ControlTypePanel& entry : controlTypePanels) {
        if (entry.panel && entry.controlType == current) {
            entry.panel->SetShown(true);
            return;
        }
    }
}

void IngameRaceHud::HideControls() {
    for (const ControlTypePanel& entry : controlTypePanels) {
        if (entry.panel) {
            entry.panel->SetShown(false);
        }
    }
}

} // namespace vellora
