#pragma once

#include "base/Event.h"
#include "engine/platform/DateTime.h"
#include "engine/tasks/TaskScope.h"
#include "framework/IStartupComponent.h"

namespace vellora {

class ServiceRegistry;
struct GameConfig;

namespace engine {
class Clock;
} // namespace engine

/// Which season runs, and until when: as the back end says, else as it last said, else as configured.
class GameData final : public IStartupComponent {
public:
    static constexpr std::string_view GameDataPrefKey = "GameDataKey";
    static constexpr std::chrono::days FallbackSeasonLength{14};

    GameData(ServiceRegistry& services, const engine::Clock& clock, const GameConfig& config);

    /// Ready at once: the back end's answer is not waited for.
    void Initialize() override;
    bool IsReady() const override { return isReady; }

    /// The address of the `Season`; empty until it is known.
    const std::string& SeasonID() const { return seasonId; }
    /// To be compared with the local time. Only an end that was given with an offset has been converted to it.
    engine::DateTime SeasonExpiration() const { return seasonExpiration; }

    /// Raised when the back end has given new values.
    Event<> OnDataLoaded;

private:
    bool ReadCache();
    void WriteCache() const;
    void UseFallback();
    void SetExpiration(const std::string& text);
    engine::Task<> FetchOnceLoggedIn();
    engine::Task<> FetchPlayFabData();

    ServiceRegistry& services;
    const engine::Clock& clock;
    const GameConfig& config;
    std::string seasonId;
    engine::DateTime seasonExpiration = engine::MaxDateTime;
    /// As it was given, so that the cache keeps its zone mark.
    std::string expirationText = engine::FormatIso8601(engine::MaxDateTime);
    bool isReady = false;
    engine::TaskScope tasks;
};

} // namespace vellora
