#pragma once

#include "base/Event.h"
#include "engine/tasks/TaskScope.h"
#include "framework/IStartupComponent.h"
#include "services/analytics/FirebaseAnalyticsBackend.h"

namespace vellora {

struct GameConfig;

namespace engine {
class Preferences;
} // namespace engine

/// Starts the analytics back end and keeps the player's consent. Events reach it through `AllEvents`.
class AnalyticsManager final : public IStartupComponent {
public:
    static constexpr std::string_view ANALYTICS_PREF_KEY = "AnalyticsEnabledKey";

    /// `userId` is the device's unique identifier.
    AnalyticsManager(engine::Scheduler& scheduler, engine::Preferences& preferences, const GameConfig& config,
                     AnalyticsLog& service, std::string userId);

    void Initialize() override;
    bool IsReady() const override { return isReady; }

    /// The player's consent. Without it events still reach the back end, which collects none of them.
    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool enable);

    /// Drops the event unless the back end works.
    void EmitFirebaseEvent(std::string_view name, const EventParameters& parameters);

    Event<bool> OnEnabledSet;

private:
    engine::Task<> InitializationSteps(bool enable);
    bool FetchIsEnabled(bool fallback) const;
    void PersistIsEnabled(bool enable);
    void MuteUnmuteWorkingBackends(bool enable);

    engine::Preferences& preferences;
    const GameConfig& config;
    FirebaseAnalyticsBackend backend;
    bool isEnabled = false;
    bool isReady = false;
    Connections consentListeners;
    engine::TaskScope tasks;
};

} // namespace vellora
