/*
 * Starts the back end and carries the player's consent to the preferences and to the back end.
 * Both are listeners of `OnEnabledSet`, so `Initialize` subscribes them before it starts the task
 * that raises it.
 */
#include "services/analytics/AnalyticsManager.h"

#include "base/Console.h"
#include "engine/platform/Preferences.h"
#include "framework/config/GameConfig.h"

namespace vellora {

AnalyticsManager::AnalyticsManager(engine::Scheduler& scheduler, engine::Preferences& preferences,
                                   const GameConfig& config, AnalyticsLog& service, std::string userId)
    : preferences(preferences), config(config), backend(service, std::move(userId)), tasks(scheduler) {}

void AnalyticsManager::Initialize() {
    consentListeners += OnEnabledSet.Subscribe(*this, &AnalyticsManager::PersistIsEnabled);
    consentListeners += OnEnabledSet.Subscribe(*this, &AnalyticsManager::MuteUnmuteWorkingBackends);
    tasks.Start(InitializationSteps(FetchIsEnabled(config.AnalyticsEnabled.BoolValue())));
}

void AnalyticsManager::SetIsEnabled(bool enable) {
    isEnabled = enable;
    OnEnabledSet.Raise(enable);
}

void AnalyticsManager::EmitFirebaseEvent(std::string_view name, const EventParameters& parameters) {
    if (backend.Working()) {
        backend.Emit(name, parameters);
    }
}

engine::Task<> AnalyticsManager::InitializationSteps(bool enable) {
    try {
        // Has to come before `SetIsEnabled`: a back end that does not work yet is skipped when
        // consent is passed on, and would stay muted.
        co_await backend.Start();
        SetIsEnabled(enable);
    } catch (...) {
        Console::ReportCurrentException("the start of analytics");
    }
    // Set after a failure too, so broken analytics cannot hold up whoever waits for `IsReady`.
    isReady = true;
}

bool AnalyticsManager::FetchIsEnabled(bool fallback) const {
    // The configured default counts only while nothing is stored. The start itself stores the
    // value it used, so later starts read that one.
    return preferences.HasKey(ANALYTICS_PREF_KEY) ? preferences.GetInt(ANALYTICS_PREF_KEY) == 1 : fallback;
}

void AnalyticsManager::PersistIsEnabled(bool enable) {
    preferences.SetInt(ANALYTICS_PREF_KEY, enable ? 1 : 0);
    preferences.Save();
}

void AnalyticsManager::MuteUnmuteWorkingBackends(bool enable) {
    if (backend.Working()) {
        enable ? backend.Unmute() : backend.Mute();
    }
}

} // namespace vellora
