#pragma once

#include "presentation/scenery/props/PropKit.h"

namespace vellora {

/// The hut, whose front is five metres behind the start, and the ramp's walls and timing posts.
void BuildStartHut(engine::SceneObject& parent, const PropKit& kit);

/// Where chalets stand: a village around the finish, and a few beside the piste. Each faces along its forward axis.
std::vector<CoursePose> SiteChalets(const Course& course);
/// The radius around a site that a chalet needs, in metres.
inline constexpr float ChaletClearing = 13;

void BuildChalets(engine::SceneObject& parent, const PropKit& kit, std::span<const CoursePose> sites);

} // namespace vellora
