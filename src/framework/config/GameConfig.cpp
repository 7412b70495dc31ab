/*
 * Defines the game's tunable variables, each with an id, a default and, for numbers, a range. Each
 * one registers itself with this root as it is built and can then be read or set by id through
 * Root. Switches are numbers from 0 to 1, of which BoolValue takes any value but 0 as true. The
 * ranges apply to SetValue, not to the defaults, which are stored as given. For example,
 * SetValue(1) on hitFlagSpeedMultiplier stores 0.99999, so the factor stays below 1 that way.
 */
#include "framework/config/GameConfig.h"

namespace vellora {

// The Root base is built first, so the members can register with *this. They do so in the order of
// their declaration in the class, not of this list. Only the pointer to coreConfig is kept, so it
// must stay valid for lookups; with null, nothing hides these variables. The id is the lookup key
// and can differ from the member's name: PlayerWidthInMillimeters is found as "playerWidth", in
// any case. An id must be unique, or the later variable hides the earlier one. The upper bound of
// shownPillarsCount is one above the largest 32-bit int, and IntValue saturates it to 2147483647.
GameConfig::GameConfig(CoreConfig* coreConfig)
    : Root(coreConfig),
      AnalyticsEnabled(*this, "AnalyticsEnabled", 1, 0, 1,
                       "The default of the analytics switch, which the player can change in the settings"),
      AdjustAppToken(*this, "adjustAppToken", "", "Initialization parameter for Adjust SDK"),
      AdjustEnvironment(*this, "adjustEnvironment", "sandbox", "Initialization parameter for Adjust SDK"),
      ShouldLoadGhostFromFile(*this, "shouldLoadGhostFromFile", 0, 0, 1,
                              "Whether to load the ghosts to race against from ghost files in the app data folder"),
      ShouldUseGhosts(*this, "shouldUseGhosts", 1, 0, 1, "Whether to use ghosts at all"),
      FallbackSeasonId(*this, "fallbackSeasonId", "Assets/Seasons/0/Season0.asset",
                       "In case the service are offline, what season id to use. Only for development"),
      DisableSkierStartAnim(*this, "disableSkierStartAnim", 0, 0, 1,
                            "Disable skier start animation and start directly in race pose"),
      ShouldAutoUploadGhosts(*this, "ShouldAutoUploadGhosts", 0, 0, 1,
                             "Set to != 0 if the game should automatically upload player ghosts upon race completion"),
      MinimumRewindTimeSeconds(*this, "MinimumRewindTimeSeconds", 0.5f, 0, 30,
                               "The minimum duration to rewind before the 'continue' button is interactable."),
      MaximumRewindTimeSeconds(
          *this, "MaximumRewindTimeSeconds", 5, 1, 30,
          "The maximum duration of the rewind. The game continues automatically after that period of time"),
      RewindStartDelay(*this, "RewindStartDelay", 1, 0, 30,
                       "Seconds to wait until the rewind starts (and crash animation is shown)"),
      DistanceToRewindMeters(
          *this, "DistanceToRewindMeters", 50, 0, 200,
          "Track distance to rewind in meters e.g. 50 = the last 50 meters of the race can be rewinded"),
      ShouldUseGhostAsInput(*this, "ShouldUseGhostAsInput", 0, 0, 1,
                            "Whether we want to use the inputs of the current ghost instead of the player inputs"),
      ShouldResetOnMissedFlags(*this, "shouldResetOnMissedFlags", 0, 0, 1,
                               "Whether to reset the player when missing a gate."),
      HitFlagSpeedMultiplier(*this, "hitFlagSpeedMultiplier", 0.5f, 0, 0.99999f,
                             "The factor which the player gets slowed down when hitting a gate"),
      CrashOnHitFlags(
          *this, "crashOnHitFlags", 0, 0, 1,
          "Whether hitting a gate result in a crash. If false player gets slowed down by hitFlagSpeedMultiplier"),
      ShownGatePillarsCount(*this, "shownPillarsCount", 2, 0, 2147483648.0f, "Number Gate pillars that are shown."),
      RespawnPenaltyDistance(*this, "respawnPenaltyDistance", 40, 0, 1000,
                             "[NOT USED. Reason: Respawn only happens after a full rewind, respawn button is currently "
                             "deactivated] How far the player gets set back as penalty for respawning (in meters)"),
      RespawnSpeedFactor(*this, "respawnSpeedFactor", 0.5f, 0, 10,
                         "How much speed the player retains from before the impact of a crash when respawning"),
      ShowGateIndicators(*this, "showGateIndicators", 0, 0, 1,
                         "Whether direction indicators should be shown if the current gates are not visible"),
      OutsideTrackFrictionMultiplier(*this, "outsideTrackFrictionMultiplier", 5, 1, 20,
                                     "When outside the track, the skiers friction gets multiplied by this"),
      FlagCenterOffset(*this, "flagCenterOffset", 0, -1, 1,
                       "When the player hits a flag, it is determined if it is a hard or soft hit depending on if the "
                       "player hit the flag to the left or right of its center. This parameter can be used to shift "
                       "that threshold outwards (positive) or inwards (negative)."),
      PlayerWidthInMillimeters(*this, "playerWidth", 400, 0, 3000,
                               "The player width (in millimeters) used for flag hit calculations."),
      FlagHardHitWidthInMillimeters(
          *this, "flagHardHitWidth", 333, 0, 3000,
          "The width (in millimeters) of the zone around the center of a gate flag that counts as a hard collision."),
      FlagSoftHitWidthInMillimeters(
          *this, "flagSoftHitWidth", 666, 0, 3000,
          "The width (in millimeters) of the zone around the center of a gate flag that counts as a soft collision."),
      FlagAeroHitWidthInMillimeters(*this, "flagAeroHitWidth", 1000, 0, 3000,
                                    "The width (in millimeters) of the zone around the center of a gate flag that will "
                                    "make the flag wiggle around."),
      UseMockBackend(*this, "useMockBackend", 0, 0, 1, "Use a mocked backend instead of service cluster"),
      ServiceDiscoveryEndpoint(*this, "serviceDiscoveryEndpoint", "", "Initial URL for service discovery"),
      GoogleClientId(*this, "googleClientId", "", "Google Client ID"),
      AppleClientId(*this, "appleClientId", "", "Apple Client ID"),
      DisableSslCertificateCheck(*this, "disableSslCertificateCheck", 0, 0, 1),
      DeveloperOfflineMode(*this, "developerOfflineMode", 0, 0, 1,
                           "Enables the offline mode for developers. Service checks will get ignored and prevent "
                           "popups like 'Connection Required' etc. DONT PUSH TO MASTER"),
      GoogleAuthorizationEndpoint(*this, "googleAuthorizationEndpoint", "",
                                  "Google's sign-in page; blank for the server's stand-in"),
      AppleAuthorizationEndpoint(*this, "appleAuthorizationEndpoint", "",
                                 "Apple's sign-in page; blank for the server's stand-in"),
      InternalCertificateThumbprint(*this, "internalCertificateThumbprint", "",
                                    "SHA-1 of a server certificate to trust without an authority"),
      OfficialCertificateThumbprint(*this, "officialCertificateThumbprint", "", "SHA-1 of a second such certificate"),
      SupportAddress(*this, "supportAddress", "support@vellora.example", "The e-mail address of the support"),
      AppStoreUrl(*this, "appStoreUrl", "https://vellora.example/download", "The page that offers the latest version"),
      CryptoTextKey(*this, "cryptoTextKey", "", "The 24 bytes, in hexadecimal, that EncodeTdesUtf8 encrypts with") {}

} // namespace vellora
