/*
 * Declares the player synchronization over PlayFab and the REST service. Its only state is a
 * reference to the registry, which must outlive both it and its running tasks.
 */
#pragma once

#include "services/backend/IPlayerSynchronization.h"

namespace vellora {

class ServiceRegistry;
struct CombinedInfo;

class PlayerSynchronization final : public IPlayerSynchronization {
public:
    explicit PlayerSynchronization(ServiceRegistry& registry) : registry(registry) {}

    engine::Task<std::optional<PlayerAccountInfoResponse>> GetPlayerAccountInfo() override;
    engine::Task<ProfileRead> GetPlayerProfileObject(std::string key) override;
    engine::Task<bool> UpdatePlayerProfileObject(std::string key, std::string playerProfile) override;

    engine::Task<bool> GetNewsletterSubscription() override;
    engine::Task<bool> SubscribeToNewsletter() override;
    engine::Task<bool> UnsubscribeFromNewsletter() override;
    engine::Task<bool> DeleteNewsletterAccount() override;

private:
    bool IsOnline() const;
    std::string GetPlayerDisplayName(const CombinedInfo& info) const;
    engine::Task<ProfileRead> ReadFile(std::string key);
    engine::Task<ProfileRead> ReadObject(std::string key);
    // The path stays a bare pointer inside the task, so pass only texts that live as long as the
    // program, such as literals.
    engine::Task<bool> PostNewsletterChange(const char* path);

    ServiceRegistry& registry;
};

} // namespace vellora
