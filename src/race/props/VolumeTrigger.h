#pragma once

#include "engine/scene/TriggerVolume.h"

namespace vellora {

/// A trigger volume for listeners that don't care what entered it.
class VolumeTrigger final : public engine::TriggerVolume {
public:
    using TriggerVolume::TriggerVolume;

    Event<> OnEnter;

private:
    void OnCreate() override {
        WhileAlive(Entered.Subscribe([this](engine::SceneObject&) { OnEnter.Raise(); }));
    }
};

} // namespace vellora
