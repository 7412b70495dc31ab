#pragma once

#include "presentation/skier/figure/Skeleton.h"

namespace vellora {

/// A pose as an animator describes it: where the hips, hands and skis are, from which the joints' angles follow.
/// content/skier/animation/README.md explains each value. Both sides are described as if they were the right one.
struct Stance {
    enum Central { Body, Hips, Pelvis, Back, Gaze, CentralCount };
    enum Lateral { Foot, Ski, Knee, Hand, Elbow, Pole, LateralCount };

    std::array<engine::Vector3, CentralCount + 2 * LateralCount> Values{};

    static int Slot(Lateral value, BodySide side) {
        return int{CentralCount} + value + (side == BodySide::Left ? int{LateralCount} : 0);
    }

    Stance& operator+=(const Stance& other);
    Stance Mirrored() const;

    /// Every bone relative to its parent.
    Skeleton::Pose Solve(const Skeleton& skeleton) const;
};

} // namespace vellora
