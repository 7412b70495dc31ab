#pragma once

#include "ui/common/kit/Parent.h"

namespace vellora {

/// Shows its indicator while the back end is offline. One that is not ready yet counts as online.
class GameStateUi : public engine::Component {
public:
    explicit GameStateUi(engine::SceneObject& indicator) : offlineIndicator(indicator) {}

private:
    void OnEnable() override { Refresh(); }
    void OnStart() override;
    void Initialize();
    void Refresh();

    engine::Ref<engine::SceneObject> offlineIndicator;
};

/// A chip named "Offline". The parent, which must stay active, gets the `GameStateUi`.
engine::Widget& OfflineIndicator(Parent parent);

} // namespace vellora
