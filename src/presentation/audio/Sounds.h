#pragma once

#include <string_view>

/// The audio events of content/audio.
namespace vellora::Sounds {

inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view AmbienceMenu = "Ambience/Menu";
inline constexpr std::string_view AmbienceRace = "Ambience/Race";
inline constexpr std::string_view Crowd = "Crowd/Cheering";
inline constexpr std::string_view CrowdPreRace = "Crowd/PreRace";

inline constexpr std::string_view Skis = "Skier/Skis";
inline constexpr std::string_view Wind = "Skier/Wind";
inline constexpr std::string_view Airtime = "Skier/Airtime";
inline constexpr std::string_view LandSmall = "Skier/LandSmall";
inline constexpr std::string_view LandBig = "Skier/LandBig";
inline constexpr std::string_view Crash = "Skier/Crash";
inline constexpr std::string_view RaceStart = "Skier/RaceStart";

inline constexpr std::string_view GateSoftHit = "Gate/SoftHit";
inline constexpr std::string_view GateHardHit = "Gate/HardHit";
/// The player took a gate, or missed one.
inline constexpr std::string_view GatePassed = "Gate/Passed";
inline constexpr std::string_view GateMissed = "Gate/Missed";

/// A pip, or the go signal while "Countdown" is 0.
inline constexpr std::string_view Countdown = "Race/Countdown";
/// Rises or falls by "IsFaster".
inline constexpr std::string_view Checkpoint = "Race/Checkpoint";
/// A fanfare or a consolation, by "IsFaster".
inline constexpr std::string_view Finish = "Race/Finish";
/// A loop.
inline constexpr std::string_view Rewind = "Race/Rewind";

/// Every button plays this by itself.
inline constexpr std::string_view Click = "UI/Click";
inline constexpr std::string_view Confirm = "UI/Confirm";
inline constexpr std::string_view Error = "UI/Error";
/// Something slides in or sets off.
inline constexpr std::string_view Swoosh = "UI/Swoosh";
/// A row arrives, as loud as "UIVolume" says.
inline constexpr std::string_view LeaderboardRow = "UI/LeaderboardRow";
/// One unit counted, and the loop of a bar that fills.
inline constexpr std::string_view Point = "UI/Point";
inline constexpr std::string_view Fill = "UI/Fill";
/// Something earned, and a tier reached.
inline constexpr std::string_view Reward = "UI/Reward";
inline constexpr std::string_view TierUp = "UI/TierUp";

} // namespace vellora::Sounds
