/*
 * Forwards analytics calls to `AnalyticsLog`. Only a successful `Start` makes `Working` true, and
 * `AnalyticsManager` asks for that before it emits, mutes or unmutes.
 */
#include "services/analytics/FirebaseAnalyticsBackend.h"

#include "framework/logging/Log.h"
#include "services/analytics/AnalyticsLog.h"

namespace vellora {

engine::Task<> FirebaseAnalyticsBackend::Start() {
    if (const std::error_code status = service.CheckAndFixDependencies()) {
        Korvel::Log::Error(LogChannel::Analytics, "Could not resolve all Firebase dependencies: {0}", status.message());
        // Ends normally with `working` still false, so the awaiting caller sees no exception.
        co_return;
    }
    working = true;
    service.SetUserId(userId);
}

void FirebaseAnalyticsBackend::Mute() {
    service.SetAnalyticsCollectionEnabled(false);
}

void FirebaseAnalyticsBackend::Unmute() {
    service.SetAnalyticsCollectionEnabled(true);
}

void FirebaseAnalyticsBackend::Emit(std::string_view eventName, const EventParameters& parameters) {
    service.LogEvent(eventName, parameters);
}

} // namespace vellora
