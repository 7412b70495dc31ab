#pragma once

#include "engine/widgets/Label.h"

namespace vellora {

/// Keeps a label on the player's name.
class PlayerProfileInfoSetter final : public engine::Component {
public:
    explicit PlayerProfileInfoSetter(engine::Label& name) : playerName(name) {}

    void Refresh();

private:
    void OnStart() override;

    engine::Ref<engine::Label> playerName;
};

} // namespace vellora
