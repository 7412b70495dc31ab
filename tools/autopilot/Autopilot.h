#pragma once

#include "autopilot/RacingLine.h"
#include "playback/Run.h"
#include "simulation/SimulationInput.h"
#include "simulation/SimulationState.h"
#include "simulation/SkiSettings.h"
#include "simulation/board/SkiPhysicsSettings.h"

#include <deque>

namespace vellora {

/// The arrow keys that are held. Up is the tuck.
struct ArrowKeys {
    bool Left = false;
    bool Right = false;
    bool Up = false;

    /// What the game's keyboard controls make of them.
    SimulationInput ToInput() const;

    bool operator==(const ArrowKeys&) const = default;
};

/// How well an autopilot skis.
struct Skill {
    /// Steers by tapping the arrow keys, instead of smoothly.
    bool UsesKeys = false;
    /// The steps between seeing a frame and the keys answering it. The pilot knows what it has already pressed.
    int ReactionSteps = 0;
    /// Metres kept from the flags; the less, the straighter the line.
    float FlagClearance = 1.2f;
    /// The share of the course that it spends in the tuck. It rises for the sharpest bends first.
    float TuckShare = 1;

    static const Skill Clumsy, Keyboard, Expert;
};

/// A beginner: a quarter of a second late, aiming for the middle of each gate and upright in the bends.
inline constexpr Skill Skill::Clumsy{.UsesKeys = true, .ReactionSteps = 15, .FlagClearance = 10, .TuckShare = 0.75f};
/// A practised player at the keyboard.
inline constexpr Skill Skill::Keyboard{.UsesKeys = true, .FlagClearance = 2.2f};
inline constexpr Skill Skill::Expert{};

/// Skis any track through nothing but the controls, with the same result on every machine.
class Autopilot final : public Pilot {
public:
    /// `race` must outlive it. It has to know the skis, since they decide how fast it turns.
    Autopilot(const Parameters& race, const SkiSettings& skis, const Skill& skill = Skill::Expert);

    /// The input for the step that follows `frame`; a respawn after a crash. Call it once for each step.
    SimulationInput Drive(const SimulationState& frame) override;

    /// The keys to hold from now on, for a caller that presses them itself and asks again within a few steps.
    ArrowKeys KeysFor(const SimulationState& frame) const;

private:
    SimulationInput SteerSmoothly(const SimulationState& frame) const;
    ArrowKeys NextKeys(const SimulationState& frame);
    ArrowKeys ChooseKeys(const SimulationState& frame, const std::deque<ArrowKeys>& onTheirWay) const;
    bool WantsTuck(float distance) const;

    const Parameters& race;
    Skill skill;
    RacingLine line;
    SkiPhysicsSettingsManager surfaces;

    std::deque<ArrowKeys> pendingKeys;
    ArrowKeys lastChoice;
    int stepsToNextChoice = 0;
};

} // namespace vellora
