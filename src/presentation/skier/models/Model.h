#pragma once

#include "presentation/skier/models/Body.h"

namespace vellora {

/// A wearable thing, generated from a file under content/skier/models.
struct Model {
    /// `folder` is content/skier. A suit takes its shape from `body`.
    static Model Read(const std::filesystem::path& folder, const std::string& name, const Body& body);

    /// The joint in whose frame it is modelled; none for the rig's. On a joint that exists twice, the model is the
    /// right one of a pair.
    std::optional<Joint> Anchor;
    /// Whether it follows several bones; otherwise it is mounted on its anchor.
    bool IsSkinned = false;
    /// Whether it is drawn into the skier's shadow: something small that lies within the outline of the rest is not.
    bool CastsShadow = true;
    /// The same shape for close-ups, with about a quarter of the triangles for the race, and with fewer again for
    /// what is small on the screen: the ghost, a far skier and the shadow.
    Surface Fine;
    Surface Plain;
    Surface Coarse;
    /// A `Drawing`'s mask; none for a model in plain colours.
    std::optional<engine::Image> Pattern;
    /// Where the pattern leaves room for the wearer's number.
    std::vector<NumberField> NumberFields;
};

/// A file under content/skier/pictures.
engine::Image ReadPicture(const std::filesystem::path& folder, const std::string& name);

} // namespace vellora
