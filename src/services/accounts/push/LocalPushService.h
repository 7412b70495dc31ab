#pragma once

#include "services/accounts/push/IPushService.h"

namespace vellora {

namespace engine {
class Preferences;
} // namespace engine

/// A desktop has no push service, so this issues one token for each installation, and no message ever arrives.
class LocalPushService final : public IPushService {
public:
    explicit LocalPushService(engine::Preferences& preferences) : preferences(preferences) {}

    engine::Task<std::string> GetToken() override;

private:
    engine::Preferences& preferences;
};

} // namespace vellora
