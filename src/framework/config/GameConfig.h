#pragma once

#include "framework/config/CoreConfig.h"

namespace vellora {

/// The game's variables. GameConfig.cpp gives each its id, default, range and description.
struct GameConfig : Korvel::Config::Root {
    using Number = Korvel::Config::Number;
    using String = Korvel::Config::String;

    /// Lookups by name search `coreConfig` first.
    explicit GameConfig(CoreConfig* coreConfig = nullptr);

    // Analytics
    Number AnalyticsEnabled;
    String AdjustAppToken;
    String AdjustEnvironment;

    // Ghosts, seasons and the start
    Number ShouldLoadGhostFromFile;
    Number ShouldUseGhosts; ///< Read as `IntValue() != 0`.
    String FallbackSeasonId;
    Number DisableSkierStartAnim; ///< Read as `IntValue() != 0`.
    Number ShouldAutoUploadGhosts;

    // Rewinding
    Number MinimumRewindTimeSeconds;
    Number MaximumRewindTimeSeconds;
    Number RewindStartDelay;
    Number DistanceToRewindMeters;

    // Replay
    Number ShouldUseGhostAsInput;

    // The race. Every ghost carries the rules among these, and replays only under equal ones.
    Number ShouldResetOnMissedFlags; ///< Read as `IntValue() != 0`.
    Number HitFlagSpeedMultiplier;
    Number CrashOnHitFlags;
    Number ShownGatePillarsCount;
    Number RespawnPenaltyDistance;
    Number RespawnSpeedFactor;
    Number ShowGateIndicators;
    Number OutsideTrackFrictionMultiplier;
    Number FlagCenterOffset;
    Number PlayerWidthInMillimeters;
    Number FlagHardHitWidthInMillimeters;
    Number FlagSoftHitWidthInMillimeters;
    Number FlagAeroHitWidthInMillimeters;

    // The back end
    Number UseMockBackend;
    String ServiceDiscoveryEndpoint;
    String GoogleClientId;
    String AppleClientId;
    Number DisableSslCertificateCheck;
    Number DeveloperOfflineMode;
    String GoogleAuthorizationEndpoint;
    String AppleAuthorizationEndpoint;
    String InternalCertificateThumbprint;
    String OfficialCertificateThumbprint;

    // Where the player is sent
    String SupportAddress;
    String AppStoreUrl;

    // The cryptography toolkit
    String CryptoTextKey;
};

} // namespace vellora
