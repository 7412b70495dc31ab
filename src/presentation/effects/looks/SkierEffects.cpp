/*
 * Turns the motion of a skier into particles. `SkiingEffect` reads the inputs that are fed to it
 * after each frame, drops frames that are too slow or look like a teleport, and hands the rest to
 * `Ski`, where `EdgeSnow` and `Sparks` decide how much to emit. Fractions of particles are carried
 * over between frames, so the density does not depend on the frame rate. `CrashCloud` stands
 * apart: it measures the movement of its own bone and asks the animation updater whether the body
 * has fallen.
 */
#include "presentation/effects/looks/SkierEffects.h"

#include "presentation/effects/VFXConnections.h"
#include "presentation/skier/SkierAnimationUpdater.h"

#include <cmath>

namespace vellora {

using namespace engine;

namespace {

using EffectInput = VFXConnections::ShaderIDs;

/// Metres per second: anything faster was a teleport.
constexpr float FastestSkier = 80.0f;

/// Takes the whole number out of `owed`.
int TakeWhole(float& owed) {
    // 2.7 returns 2 and leaves 0.7 for the next call.
    const float whole = std::floor(owed);
    owed -= whole;
    return static_cast<int>(whole);
}

} // namespace

SkiingEffect::SkiingEffect() {
    Declare(EffectInput::Velocity, Vector3(0.0f));
    Declare(EffectInput::Forward, Axis::Forward);
}

void SkiingEffect::OnAfterFrame() {
    constexpr float Crawl = 2.0f;
    const float seconds = GetTime().Delta;
    // The input is the way covered in this frame, not a speed. With no time passed the velocity is
    // zero and fails the test below, so `Ski` never gets zero seconds, by which `Carve` divides.
    const Vector3 velocity = seconds > 0.0f ? GetVector3(EffectInput::Velocity) / seconds : Vector3(0.0f);
    if (glm::dot(velocity, GetVector3(EffectInput::Forward)) > Crawl && glm::length(velocity) < FastestSkier) {
        Ski(velocity, seconds);
    }
}

// `owed` belongs to the object and not to the system: in `Carve`, the fraction left by the grains
// goes into the count of the clouds that follow.
void SkiingEffect::EmitAlongWay(ParticleSystem& system, EmitParams params, float count) {
    const Vector3 end = params.Position.value_or(GetTransform().Position());
    const int whole = TakeWhole(owed += count);
    for (int index = 0; index < whole; ++index) {
        // Born earlier in the frame, it has since moved by its own velocity and fallen behind by the skier's.
        const float earlier = static_cast<float>(index) / static_cast<float>(whole);
        // If the skier covered 0.4 m and the particle flies at 0.85 of that speed, one born half a
        // frame ago lies (0.34 - 0.4) * 0.5 = 0.03 m behind `end`.
        const Vector3 flown = params.Velocity.value_or(Vector3(0.0f)) * GetTime().Delta;
        params.Position = end + (flown - GetVector3(EffectInput::Velocity)) * earlier;
        system.Emit(params, 1);
    }
}

EdgeSnow::EdgeSnow(ParticleSystem& cloudSystem, ParticleSystem& grainSystem)
    : clouds(cloudSystem), grains(grainSystem) {
    Declare(EffectInput::Right, Axis::Right);
    Declare(EffectInput::RayHitPosition, Vector3(0.0f));
    Declare(EffectInput::RayHitNormal, Axis::Up);
    Declare(EffectInput::Carve, 0.0f);
    Declare(EffectInput::Grounded, 1.0f);
}

void EdgeSnow::Ski(Vector3 velocity, float seconds) {
    constexpr float ShortestJump = 0.15f;
    // The time in the air is cleared by the first frame on the ground, even after a hop too short
    // to count, so hops don't add up to a landing. A flight of 0.5 s lands with force 0.8, and
    // from 0.7 s on the force is full.
    if (GetFloat(EffectInput::Grounded) == 0.0f) {
        secondsInAir += seconds;
    } else if (const float flight = std::exchange(secondsInAir, 0.0f); flight > ShortestJump) {
        Land(velocity, Clamp01(0.3f + flight));
    } else {
        Carve(velocity, seconds);
    }
    // Kept up in the air too, so that the first carve after a landing does not take the whole turn
    // of the flight for one frame's. Before the first call it is zero, which gives no pull.
    lastForward = GetVector3(EffectInput::Forward);
}

void EdgeSnow::Carve(Vector3 velocity, float seconds) {
    // The lean knows nothing of keyboard steering, so the pull of the turn counts too: this is full, in m/s².
    constexpr float HardestTurn = 11.0f;
    const Vector3 right = GetVector3(EffectInput::Right);
    const float speed = glm::length(velocity);
    // For small angles the dot product is the angle turned since the last call, positive to the
    // right once negated. Turning 0.01 rad in 0.02 s at 22 m/s pulls with 0.5 * 22 = 11 m/s²,
    // which is 1.
    const float pull = -glm::dot(lastForward, right) / seconds * speed / HardestTurn;
    const float lean = GetFloat(EffectInput::Carve);
    turn = Lerp(turn, std::clamp(std::abs(pull) > std::abs(lean) ? pull : lean, -1.0f, 1.0f), 9.0f * seconds);

    // Both a real turn and some speed are needed. A turn of 0.525 at 10 m/s gives 0.5 * 0.5 =
    // 0.25, hence 105 grains and 37.5 clouds a second, the clouds at alpha 0.5.
    const float force = InverseLerp(0.15f, 0.9f, std::abs(turn)) * InverseLerp(4.0f, 16.0f, speed);
    const Vector3 outwards = right * -glm::sign(turn);
    const Vector3 edge = GetVector3(EffectInput::RayHitPosition) + outwards * 0.25f;
    const Vector3 thrown =
        outwards * (1.5f + 4.0f * force) + GetVector3(EffectInput::RayHitNormal) * (1.4f + 2.6f * force);
    EmitAlongWay(*grains, {edge, velocity * 0.93f + thrown * 1.1f}, 420.0f * force * seconds);
    EmitAlongWay(*clouds, {edge, velocity * 0.92f + thrown * 0.8f, Color{}.WithAlpha(std::sqrt(force))},
                 150.0f * force * seconds);
}

void EdgeSnow::Land(Vector3 velocity, float force) const {
    const Vector3 up = GetVector3(EffectInput::RayHitNormal);
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 outwards = GetVector3(EffectInput::Right) * side;
        const Vector3 edge = GetVector3(EffectInput::RayHitPosition) + outwards * 0.3f;
        for (const float reach : {0.3f, 0.65f, 1.0f}) {
            // The projection removes the fall into the slope, so the snow runs along it. Six
            // bursts at force 0.5 make 18 clouds and 60 grains.
            const Vector3 thrown = ProjectOnPlane(velocity, up) + (outwards * 6.0f + up * 3.5f) * (force * reach);
            clouds->Emit({edge, thrown}, static_cast<int>(6 * force));
            grains->Emit({edge, thrown}, static_cast<int>(20 * force));
        }
    }
}

void Sparks::Ski(Vector3 velocity, float seconds) {
    // The system has to be on this same object. No position is given, so the sparks start from the
    // object's own.
    auto& system = *Object().Get<ParticleSystem>();
    EmitAlongWay(system, {.Velocity = velocity * 0.85f + system.Settings().StartVelocity},
                 density * glm::length(velocity) * seconds);
}

void CrashCloud::OnEnable() {
    body = Object().GetInParents<SkierAnimationUpdater>();
    // Otherwise the first step after enabling would reach back to wherever the bone was before.
    lastPosition = GetTransform().Position();
}

void CrashCloud::OnAfterFrame() {
    constexpr int Impact = 7;
    constexpr float PerMetreOfSlide = 2.0f;
    const Vector3 position = GetTransform().Position();
    // Stores the new position at once, so `Throw` starts from where the body is now.
    const Vector3 step = position - std::exchange(lastPosition, position);
    const bool isDown = body && body->IsRagdolling();
    if (isDown) {
        Throw(wasDown ? TakeWhole(owed += glm::length(step) * PerMetreOfSlide) : Impact);
    }
    // Comes after `Throw`, so that the impact still uses the speed from before the fall. Frames
    // without time and jumps of a teleport leave the velocity as it was.
    if (const float seconds = GetTime().Delta; seconds > 0.0f && glm::length(step) < FastestSkier * seconds) {
        velocity = Lerp(velocity, step / seconds, 0.5f);
    }
    wasDown = isDown;
}

// `count` is for each side, with five grains to a cloud: an impact of 7 makes 14 clouds and 70
// grains.
void CrashCloud::Throw(int count) const {
    // To either side like a bow wave, which leaves the body in sight of the camera behind it.
    const Vector3 aside = Normalized(glm::cross(Axis::Up, velocity));
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 low = lastPosition + aside * (side * 0.5f) - Axis::Up * 0.5f;
        clouds->Emit({low, velocity * 0.6f + aside * (side * 5.0f) + Axis::Up * 2.2f}, count);
        grains->Emit({low, velocity * 0.45f + aside * (side * 2.5f) + Axis::Up * 5.0f}, 5 * count);
    }
}

} // namespace vellora
