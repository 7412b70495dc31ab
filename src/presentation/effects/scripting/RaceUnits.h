#pragma once

#include "engine/effects/graph/UnitLibrary.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "race/controls/MobileInput.h"

namespace vellora {

/// Every unit that a race's graphs may use. Stored graphs rely on the titles and the ports' keys.
engine::UnitLibrary RaceUnitLibrary();

/// Null without a race.
struct VsGetPlayerCamera final : engine::Unit {
    static engine::Ref<engine::VirtualCamera> Read();

    engine::ValueOutput<engine::Ref<engine::VirtualCamera>> Camera{*this, "Camera", Read};
};

/// Degrees; 0 without a camera.
struct VsGetFov final : engine::Unit {
    float Read() const;

    engine::ValueInput<engine::Ref<engine::VirtualCamera>> CamrigCamera{*this, "CamrigCamera"};
    engine::ValueOutput<float> Fov{*this, "Camera", [this] { return Read(); }};
};

/// Goes on without a camera too.
struct VsSetFov final : engine::Unit {
    void Run();

    engine::ControlInput inputTrigger{*this, "inputTrigger", [this] { Run(); }};
    engine::ControlOutput outputTrigger{*this, "outputTrigger"};
    engine::ValueInput<engine::Ref<engine::VirtualCamera>> CamrigCamera{*this, "CamrigCamera"};
    engine::ValueInput<float> Fov{*this, "Fov"};
};

/// By the official result, in which fewer missed gates come first: false until the player has finished, and after a
/// loss; true after a win, a tie and a race without an opponent.
struct VsGetHasPlayerWon final : engine::Unit {
    static bool Read();

    engine::ValueOutput<bool> HasPlayerWon{*this, "HasPlayerWon", Read};
};

/// What the on-screen controls last wrote, from -1 to 1.
struct VsGetInput final : engine::Unit {
    const MobileInput& Controls() const;

    engine::ValueOutput<float> Steer{*this, "Steer", [this] { return Controls().InputSteer.ToFloat(); }};
    engine::ValueOutput<float> Throttle{*this, "Throttle", [this] { return Controls().InputThrottle.ToFloat(); }};
};

} // namespace vellora
