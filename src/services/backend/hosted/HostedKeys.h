#pragma once

/// The names under which the game's data lies in the hosted service.
namespace vellora::HostedKeys {

// User data. Only the service writes the agreement and the pending answers.
constexpr const char* PolicyAgreement = "agreement";
constexpr const char* NewsfeedRead = "newsfeed-read";
constexpr const char* PendingAuthGoogle = "pending-auth-google";
constexpr const char* PendingAuthApple = "pending-auth-apple";

// Title data.
constexpr const char* LatestPolicy = "latest-policy";
constexpr const char* RequiredMinimumVersion = "minimum-client-version";
constexpr const char* CurrentSeason = "current-season";
constexpr const char* CurrentSeasonExpiration = "current-season-expiration";

// Statistics: 1 for enabled, 0 for disabled.
constexpr const char* NewsNotifications = "notifications_news";
constexpr const char* GameplayNotifications = "notifications_gameplay";
constexpr const char* SocialNotifications = "notifications_social";

/// The entity file of the profile, and the entity object that is read when there is no file.
constexpr const char* PlayerProfile = "PlayerProfile";

// The catalogue.
constexpr const char* ShardCurrency = "SH";
constexpr const char* RealCurrency = "RM";
constexpr const char* SkiPassClass = "SkiPass";

} // namespace vellora::HostedKeys
