/*
 * Puts `AnalyticsLog` behind the `IAnalyticsBackend` interface and keeps the user id until `Start`
 * hands it over.
 */
#pragma once

#include "services/analytics/IAnalyticsBackend.h"

namespace vellora {

class AnalyticsLog;

/// The game's one analytics back end.
class FirebaseAnalyticsBackend final : public IAnalyticsBackend {
public:
    FirebaseAnalyticsBackend(AnalyticsLog& service, std::string userId) : service(service), userId(std::move(userId)) {}

    engine::Task<> Start() override;
    bool Working() const override { return working; }
    void Mute() override;
    void Unmute() override;
    void Emit(std::string_view eventName, const EventParameters& parameters) override;

private:
    // Not owned; it has to outlive this object.
    AnalyticsLog& service;
    std::string userId;
    // Once true it stays true: muting stops the collection, not the back end.
    bool working = false;
};

} // namespace vellora
