#pragma once

/// The execution orders of what poses a skeleton in `OnAfterFrame`. Ordinary components see the finished pose.
namespace vellora::engine::PoseOrder {

inline constexpr int Clips = -400;
inline constexpr int Grounding = -300;
inline constexpr int Ragdoll = -200;
inline constexpr int HelperJoints = -100;

} // namespace vellora::engine::PoseOrder
