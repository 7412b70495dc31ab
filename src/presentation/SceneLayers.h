#pragma once

/// The game's layers.
namespace vellora::SceneLayer {

constexpr int Default = 0;
/// The snow as it is seen, for the rays of trails, effects and shadows.
constexpr int Ground = 8;
/// The sun's disc, and the glare that depends on how much of it shows.
constexpr int Sun = 9;
constexpr int Glare = 10;
constexpr int Player = 11;
constexpr int GhostVisualization = 12;
/// The opponent before a race, whom only the camera of the picker sees.
constexpr int Portrait = 20;
/// Items while their pictures are taken.
constexpr int Thumbnail = 30;

} // namespace vellora::SceneLayer
