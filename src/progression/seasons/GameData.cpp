/*
 * Supplies the running season's id and end. Without a connection, Initialize takes the cached or
 * else the configured values and starts a fetch that waits for the login; with one, it starts the
 * fetch directly. Each source sets the end through SetExpiration, which keeps the local time and
 * the original text together. A fetch that brings data saves the fields and then raises
 * OnDataLoaded.
 */
#include "progression/seasons/GameData.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "framework/config/GameConfig.h"
#include "framework/logging/Log.h"
#include "progression/WhenLoggedIn.h"
#include "services/backend/ServiceRegistry.h"
#include "services/backend/hosted/HostedKeys.h"

namespace vellora {
namespace {

struct CachedGameData {
    std::string SeasonID;
    std::string SeasonExpiration;

    void Describe(auto& json) {
        json("seasonID", SeasonID);
        json("seasonExpiration", SeasonExpiration);
    }
};

bool HasZoneOffset(std::string_view iso8601) {
    // The search starts at position 10, past the date's own hyphens at positions 4 and 7, which
    // would otherwise pass for a minus sign.
    constexpr std::size_t DateLength = std::string_view("yyyy-MM-dd").size();
    return iso8601.find_first_of("+-", DateLength) != std::string_view::npos;
}

} // namespace

GameData::GameData(ServiceRegistry& services, const engine::Clock& clock, const GameConfig& config)
    : services(services), clock(clock), config(config), tasks(services.Environment().Scheduler) {}

void GameData::Initialize() {
    if (services.PlayFabClientApi().IsConnected()) {
        tasks.Start(FetchPlayFabData());
    } else {
        if (!ReadCache()) {
            UseFallback();
        }
        tasks.Start(FetchOnceLoggedIn());
    }
    isReady = true;
}

bool GameData::ReadCache() {
    const auto cached =
        Serialization::Deserialize<CachedGameData>(services.Environment().Preferences.GetString(GameDataPrefKey));
    if (cached) {
        seasonId = cached->SeasonID;
        // The cache holds the text, not the converted time, so the conversion is made anew at each
        // start.
        SetExpiration(cached->SeasonExpiration);
    }
    return cached.has_value();
}

void GameData::WriteCache() const {
    engine::Preferences& preferences = services.Environment().Preferences;
    preferences.SetString(GameDataPrefKey, Serialization::Serialize(CachedGameData{seasonId, expirationText}));
    preferences.Save();
}

void GameData::UseFallback() {
    seasonId = config.FallbackSeasonId.Value();
    // Written with +00:00 so that SetExpiration sees an offset and converts the UTC time to local.
    // Nothing is cached here, so another start without a cache counts its 14 days afresh.
    SetExpiration(engine::FormatDateTime(clock.UtcNow() + FallbackSeasonLength, "yyyy-MM-ddTHH:mm:ss.fffffff+00:00"));
}

void GameData::SetExpiration(const std::string& text) {
    const std::optional<engine::DateTime> time = engine::ParseIso8601(text);
    // On a text that does not parse, the former time and text both stay, so the two still match.
    if (!time) {
        Korvel::Log::Error(LogChannel::Services, "The season's end is no date: {}", text);
        return;
    }
    seasonExpiration = HasZoneOffset(text) ? clock.ToLocal(*time) : *time;
    expirationText = text;
}

engine::Task<> GameData::FetchOnceLoggedIn() {
    co_await WhenLoggedIn(services);
    co_await FetchPlayFabData();
}

engine::Task<> GameData::FetchPlayFabData() {
    const IPlayFabClientApi::Keys keys{HostedKeys::CurrentSeason, HostedKeys::CurrentSeasonExpiration};
    const auto title = co_await services.PlayFabClientApi().GetTitleData(keys);
    if (!title || title->Data.empty()) {
        co_return;
    }
    // Either key may be absent; the value held so far then stays and is cached beside the new one.
    if (title->Data.contains(HostedKeys::CurrentSeason)) {
        seasonId = title->Data.at(HostedKeys::CurrentSeason);
    }
    if (title->Data.contains(HostedKeys::CurrentSeasonExpiration)) {
        SetExpiration(title->Data.at(HostedKeys::CurrentSeasonExpiration));
    }
    WriteCache();
    OnDataLoaded.Raise();
}

} // namespace vellora
