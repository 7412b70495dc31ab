#pragma once

#include "presentation/skier/models/Drawing.h"
#include "presentation/skier/models/Surface.h"

#include <filesystem>

namespace vellora {

/// An athlete's build, from a file under content/skier/bodies.
struct Body {
    /// A cross-section of the trunk or of a limb, in metres.
    struct Ring {
        /// The trunk's in the rig; a limb's along its first bone, negative downwards.
        float Height = 0.0f;
        /// How far the skin is from the middle: outwards, inwards, to the front and to the back.
        engine::Vector4 Reach{0.0f};
        float Squareness = 2.0f;
        /// How much higher the ring's outer flank lies.
        float Rise = 0.0f;
        /// What moves its front, its flanks and its back, as bones of the right side.
        std::array<BoneShares, 3> Bones{};
    };

    static Body Read(const std::filesystem::path& folder, const std::string& name);

    /// The skin from the collar to the wrists and into the boots, as one closed cloth in the rest pose. Each
    /// subdivision gives four times the triangles; none gives the cage itself, laid onto the smooth surface.
    Surface BuildSuit(int subdivisions) const;

    /// Where the suit's "front", "back", "leg" and "arm" lie in its texture. The trunk is drawn as it is seen; a limb
    /// is unrolled, with its outer side at x = 0 and its front at positive x.
    static Panels SuitPanels();

    Skeleton::Widths Widths;
    float Scale = 1.0f;
    float CrotchHeight = 0.0f;
    /// The trunk from the bottom up, the limbs from the trunk outwards.
    std::vector<Ring> Trunk;
    std::vector<Ring> Leg;
    std::vector<Ring> Arm;
};

} // namespace vellora
