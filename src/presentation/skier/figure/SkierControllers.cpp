/*
 * Assembles the state machines that choose the skier's clips in a race, at the finish and in the
 * menus. Riding motions are nested: a branch over "Jump" or "Height" holds further branches, down
 * to three clips over "Lean". The clips are looked up by name while a controller is built, so a
 * missing one throws there and not during play.
 */
#include "presentation/skier/figure/SkierControllers.h"

#include "presentation/skier/figure/ClipLibrary.h"

namespace vellora {
namespace {

using namespace engine;

/// Where the updater's three pose heights arrive in the parameter "Height".
constexpr float TuckHeight = -0.8f;
constexpr float NeutralHeight = 0.4f;
constexpr float BrakeHeight = 0.7f;

// Needs three clips per stance: "ride" takes "ride_left" at -1, "ride" at 0 and "ride_right" at 1.
AnimatorMotion Leaning(const ClipLibrary& clips, const std::string& stance) {
    return {
        .Parameter = "Lean",
        .Branches = {{-1.0f, {clips[stance + "_left"]}}, {0.0f, {clips[stance]}}, {1.0f, {clips[stance + "_right"]}}}};
}

AnimatorMotion OnSnow(const ClipLibrary& clips) {
    return {.Parameter = "Height",
            .Branches = {{TuckHeight, Leaning(clips, "tuck")},
                         {NeutralHeight, Leaning(clips, "ride")},
                         {BrakeHeight, Leaning(clips, "brake")}}};
}

// The air has no neutral stance, so the whole range from -0.8 to 0.7 lies between two branches.
AnimatorMotion InAir(const ClipLibrary& clips) {
    return {.Parameter = "Height",
            .Branches = {{TuckHeight, Leaning(clips, "air_tuck")}, {BrakeHeight, Leaning(clips, "air")}}};
}

AnimatorLayer FlagHits(const ClipLibrary& clips) {
    // "Untouched" has no clip, so the layer has nothing of its own to play until a hit.
    AnimatorLayer layer{{{"Untouched"}}};
    for (const bool hard : {false, true}) {
        // A skier who passes on the left of a flag takes it with the right shoulder.
        for (const bool passesOnTheLeft : {false, true}) {
            const std::string name =
                std::string(hard ? "hit_hard" : "hit_soft") + (passesOnTheLeft ? "_right" : "_left");
            layer.States.push_back({name, {clips[name]}});
            // Names no From, so a hit is not tied to the state that the layer is in.
            layer.Transitions.push_back(
                {.To = name,
                 .Conditions = {{hard ? "FlagHitHard" : "FlagHitSoft"}, {"HitFlagOnTheLeft", passesOnTheLeft}},
                 .FadeSeconds = 0.05f});
            layer.Transitions.push_back({.From = name, .To = "Untouched", .AtEnd = true, .FadeSeconds = 0.0f});
        }
    }
    return layer;
}

} // namespace

SharedController MakeRaceController(const ClipLibrary& clips) {
    const AnimatorMotion race{.Parameter = "Jump", .Branches = {{0.0f, OnSnow(clips)}, {1.0f, InAir(clips)}}};
    // No start transition leaves "Race" or re-enters "Start": the triggers are set again on many frames.
    const AnimatorLayer base{
        .States = {{"Gate", {clips["gate"]}}, {"Start", {clips["start"]}}, {"Race", race}},
        .Transitions = {{.From = "Gate", .To = "Race", .Conditions = {{"InstantSwitchToRace"}}, .FadeSeconds = 0.0f},
                        {.From = "Gate", .To = "Start", .Conditions = {{"Start"}}, .FadeSeconds = 0.15f},
                        {.From = "Start", .To = "Race", .Conditions = {{"InstantSwitchToRace"}}},
                        {.From = "Start", .To = "Race", .AtEnd = true, .FadeSeconds = 0.3f}}};
    // The flag hits form a layer of their own, so a hit leaves the state of the base layer alone.
    return std::make_shared<const AnimatorController>(AnimatorController{base, {FlagHits(clips)}});
}

SharedController MakeFinishController(const ClipLibrary& clips) {
    // "HasFinishedSweep" holds for a winner as well, so the transition that also asks for "HasWon"
    // has to stand before the one to "Lost". Nothing leads out of "TauntLoop" or "Lost".
    const AnimatorLayer base{
        .States = {{"Sweep", OnSnow(clips)},
                   {"TauntIntro", {clips["cheer_intro"]}},
                   {"TauntLoop", {clips["cheer_loop"]}},
                   {"Lost", {clips["lost"]}}},
        .Transitions = {{.From = "Sweep",
                         .To = "TauntIntro",
                         .Conditions = {{"HasFinishedSweep"}, {"HasWon"}},
                         .FadeSeconds = 0.45f},
                        {.From = "Sweep", .To = "Lost", .Conditions = {{"HasFinishedSweep"}}, .FadeSeconds = 0.8f},
                        {.From = "TauntIntro", .To = "TauntLoop", .AtEnd = true}}};
    return std::make_shared<const AnimatorController>(AnimatorController{base});
}

SharedController MakeMenuController(const ClipLibrary& clips) {
    // The close-ups of the rig replace exactly "idle_intro" and "idle_loop", so a different clip
    // here would escape them.
    const AnimatorLayer base{.States = {{"Intro", {clips["idle_intro"]}}, {"Loop", {clips["idle_loop"]}}},
                             .Transitions = {{.To = "Intro", .Conditions = {{"taunt"}}, .FadeSeconds = 0.35f},
                                             {.From = "Intro", .To = "Loop", .AtEnd = true}}};
    return std::make_shared<const AnimatorController>(AnimatorController{base});
}

} // namespace vellora
