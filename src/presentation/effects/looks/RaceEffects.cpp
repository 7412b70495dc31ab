/*
 * Builds the effects of a race that no item decides: crash clouds and speed streaks on the rig,
 * the rewind line and the celebration at the finish. A figure's effects hang on the bones of its
 * rig, so they are built again for each rig that the assembler announces. The celebration's
 * emitters are set not to play when enabled and wait for a script graph, which is added after
 * them.
 */
#include "presentation/effects/looks/RaceEffects.h"

#include "engine/assets/Assets.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/effects/graph/ScriptMachine.h"
#include "engine/render/StandardMaterials.h"
#include "engine/scene/World.h"
#include "presentation/effects/EffectAssets.h"
#include "presentation/effects/RewindTrailRenderer.h"
#include "presentation/effects/SpeedTrailVisualization.h"
#include "presentation/effects/TrailDisabler.h"
#include "presentation/effects/looks/EffectKit.h"
#include "presentation/effects/looks/SkierEffects.h"
#include "presentation/effects/scripting/RaceEventVsNotifier.h"
#include "presentation/effects/scripting/RaceUnits.h"
#include "progression/customization/assembly/SkierAssembler.h"

namespace vellora {
namespace {

using namespace engine;

constexpr Color FreshSnow = Color::Hex(0xF4F6FA);

// Sets no rate, because `CrashCloud` hands out these particles by explicit calls. `BuildStopSpray`
// changes its own copy into a timed emitter.
ParticleSettings Billows() {
    return {.MaxParticles = 48,
            .Shape = Vector3(0.35f),
            .Scatter = 2.6f,
            .Gravity = 1.2f,
            .Drag = 3.0f,
            .Lifetime = {0.7f, 1.5f},
            .Size = {0.9f, 1.6f},
            .Spin = 1.2f,
            .Palette = {FreshSnow},
            .SizeOverLife = Curve::Linear({{0.0f, 0.35f}, {0.2f, 0.9f}, {1.0f, 1.4f}}),
            .ColorOverLife = {.AlphaKeys = {{0.0f, 0.9f}, {0.3f, 0.6f}, {1.0f, 0.0f}}}};
}

ParticleSettings Clods() {
    return {.MaxParticles = 160,
            .Shape = Vector3(0.3f),
            .Scatter = 4.5f,
            .Gravity = 9.0f,
            .Drag = 1.2f,
            .Lifetime = {0.6f, 1.2f},
            .Size = {0.025f, 0.09f},
            .Palette = {FreshSnow},
            .ColorOverLife = FadeInAndOut(0.02f, 0.8f)};
}

// `CrashCloud` keeps references to both systems, which live on children of the same root. The
// clouds have to come first: both arguments have the same type, so a swap would still compile.
void BuildCrashCloud(SceneObject& root) {
    auto& clouds = AddParticles(root.CreateChild("Clouds"), ParticleShape::Puff, Billows());
    root.Add<CrashCloud>(clouds, AddParticles(root.CreateChild("Clods"), ParticleShape::Grain, Clods()));
}

void BuildSpeedStreak(SceneObject& root) {
    // The streak's length grows with speed: at 30 m/s, 0.07 s of way is about 2.1 m.
    constexpr float Seconds = 0.07f;
    auto& streak = root.Add<TrailRenderer>(UnlitMaterial({}, RenderState::Transparent()), Seconds);
    streak.StartWidth = 0.022f;
    streak.EndWidth = 0.004f;
    streak.ColorGradient = FadeInAndOut(0.1f, 0.3f, 0.7f);
    root.Add<SpeedTrailVisualization>(streak);
}

// The rig needs bones with exactly these names, as the results of `Find` are used without a test.
// The cloud has to sit below the figure, because `CrashCloud` looks among its parents for the
// animation updater.
void DressRig(SceneObject& rig, bool isGhost) {
    rig.Find("Hips")->Instantiate("Crash Cloud", BuildCrashCloud);
    if (!isGhost) {
        rig.Find("Forearm.R")->Instantiate("Speed Streak", BuildSpeedStreak);
        rig.Find("Forearm.L")->Instantiate("Speed Streak", BuildSpeedStreak);
    }
}

void AddIdleEmitter(SceneObject& parent, Vector3 place, ParticleShape shape, ParticleSettings settings) {
    SceneObject& object = parent.CreateChild("Emitter");
    object.GetTransform().SetLocalPosition(place);
    auto& system = AddParticles(object, shape, std::move(settings));
    system.PlayOnEnable = false;
    // The index among the siblings gives emitters with equal settings, such as the three
    // fountains, different seeds, and the same ones each time the group is built.
    system.SetRandomSeed(static_cast<std::uint64_t>(object.SiblingIndex()));
}

// The pool fits both uses. A shot releases 700 * 0.3 = 210 pieces, while the steady fall levels
// off at about 100 a second * 4.75 s of mean life = 475.
ParticleSettings Confetti(float rate, float seconds) {
    return {.MaxParticles = 520,
            .Rate = rate,
            .Duration = seconds,
            .Gravity = 2.6f,
            .Drag = 2.2f,
            .Lifetime = {4.0f, 5.5f},
            .Size = {0.06f, 0.1f},
            .Spin = 4.0f,
            .Palette = {Color::Hex(0xFF6A13), Color::Hex(0xFFCF1A), Color::Hex(0x1565E0), Color::Hex(0xE0242F),
                        Color::Hex(0x45B6F5), Color::Hex(0x18B86B)},
            .ColorOverLife = FadeInAndOut(0.01f, 0.9f)};
}

/// A shot from either side, and then a steady fall.
void BuildConfetti(SceneObject& group) {
    // The sides lie at x = -3.3 and 4.3, 3.8 m from the middle at 0.5. The velocity takes the
    // opposite sign, so both shots fly inwards and cross over the middle.
    for (const float side : {-1.0f, 1.0f}) {
        ParticleSettings shot = Confetti(700.0f, 0.3f);
        shot.StartVelocity = {-side * 6.0f, 8.0f, 0.0f};
        shot.Scatter = 5.0f;
        AddIdleEmitter(group, {0.5f + side * 3.8f, 0.2f, -1.0f}, ParticleShape::Confetti, shot);
    }
    ParticleSettings fall = Confetti(100.0f, 9.0f);
    fall.Shape = {6.0f, 0.5f, 4.0f};
    fall.Scatter = 1.5f;
    AddIdleEmitter(group, {0.5f, 5.0f, -2.0f}, ParticleShape::Confetti, fall);
}

void BuildFountains(SceneObject& group) {
    // Without drag a star would climb 7.5² / (2 * 7), about 4 m, in 1.07 s. Lives of 0.7 to 1.3 s
    // therefore end near the top, where the size curve has shrunk the star to nothing. At 110 a
    // second and a mean life of 1 s, about 110 of the 130 places are in use.
    for (const float x : {-2.0f, 0.6f, 3.2f}) {
        AddIdleEmitter(group, {x, 0.0f, -3.0f}, ParticleShape::Star,
                       {.MaxParticles = 130,
                        .Rate = 110.0f,
                        .Duration = 5.0f,
                        .StartVelocity = Axis::Up * 7.5f,
                        .Scatter = 0.9f,
                        .Gravity = 7.0f,
                        .Drag = 0.5f,
                        .Lifetime = {0.7f, 1.3f},
                        .Size = {0.16f, 0.34f},
                        .Spin = 6.0f,
                        .Palette = {Color::Hex(0xFFCF1A), Color::Hex(0xFFA51F), Color::Hex(0xFFF1B0)},
                        .SizeOverLife = Curve::Linear({{0.0f, 0.5f}, {0.6f, 1.0f}, {1.0f, 0.0f}})});
    }
}

/// What the skis throw up as they swing across and stop.
void BuildStopSpray(SceneObject& group) {
    // 50 a second for 0.4 s makes 20 puffs, well within the 48 of `Billows`. The negative z throws
    // them on down the course.
    ParticleSettings wave = Billows();
    wave.Rate = 50.0f;
    wave.Duration = 0.4f;
    wave.Shape = {0.5f, 0.05f, 0.3f};
    wave.StartVelocity = {1.0f, 2.2f, -3.5f};
    wave.Scatter = 1.8f;
    AddIdleEmitter(group, {-1.1f, 0.0f, -0.5f}, ParticleShape::Puff, wave);
}

} // namespace

// The figure must already have its `SkierAssembler`, which is used without a test.
void AddFigureEffects(SceneObject& figure, bool isGhost) {
    figure.Add<TrailDisabler>();
    // Captures a bool by value and nothing else, so it may outlive this call. The rig can be null,
    // and then there is nothing to dress.
    const auto dress = [isGhost](SceneObject* rig) {
        if (rig) {
            DressRig(*rig, isGhost);
        }
    };
    figure.Get<SkierAssembler>()->CurrentRigChanged.Subscribe(dress).Detach();
}

void BuildRewindTrail(SceneObject& root) {
    const auto material = TrailMaterial(root.GetWorld(), "REWIND", Color::Hex(0x1E9BF0));
    // Replaces the decal queue that `TrailMaterial` sets, since this line hovers 0.3 m above its
    // target instead of lying on the snow.
    material->Queue = RenderQueue::Transparent;
    auto& line = root.Add<LineRenderer>(material);
    line.StartWidth = line.EndWidth = 0.3f;
    auto& trail = root.Add<RewindTrailRenderer>();
    trail.m_targetOffset = Axis::Up * 0.3f;
    trail.m_minDistanceBetweenPoints = 0.4f;
    trail.m_fadeEndDistance = 3.5f;
}

void BuildCelebration(SceneObject& root) {
    BuildStopSpray(root.CreateChild("Stop Spray"));
    BuildConfetti(root.CreateChild("Confetti"));
    BuildFountains(root.CreateChild("Fountains"));
    root.Add<RaceEventVsNotifier>();
    // If the graph can't be loaded, the emitters and the notifier are still there, but nothing
    // built here starts the emitters.
    if (const auto graph = root.GetWorld().Use<Assets>().LoadNow<ScriptGraph>(CelebrationGraphAddress).Result()) {
        root.Add<ScriptMachine>(*graph, RaceUnitLibrary());
    }
}

} // namespace vellora
