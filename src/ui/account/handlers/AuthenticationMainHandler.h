#pragma once

#include "engine/widgets/Label.h"

namespace vellora {

/// Shows the part of the account screen that fits the account and the connection, and follows both while it is open.
class AuthenticationMainHandler final : public engine::Component {
public:
    void UpdateStatus();

    engine::Ref<engine::SceneObject> unregisteredUserContent;
    engine::Ref<engine::SceneObject> registeredUserContent;
    engine::Ref<engine::SceneObject> offlineContent;
    engine::Ref<engine::Label> usernameText;

private:
    void OnEnable() override;
};

} // namespace vellora
