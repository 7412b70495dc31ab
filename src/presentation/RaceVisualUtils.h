#pragma once

/// Readings of the current race for displays and effects. Each gives zero or false while no track is loaded.
namespace vellora::RaceVisualUtils {

inline constexpr float msToKph = 3.6f;

/// Negative when sliding backwards.
float GetPlayerSpeedInKph();

bool IsOutsideTrack(bool ghost);

/// 0 at the start and just under 1 at the finish; not limited to that range.
float GetProgress(bool ghost);

} // namespace vellora::RaceVisualUtils
