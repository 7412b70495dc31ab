#pragma once

#include "engine/render/meshes/LineRenderer.h"

namespace vellora::engine {

/// A line that starts at its object and runs back through where that has just been. Disabling it forgets the way.
class TrailRenderer final : public LineRenderer {
public:
    TrailRenderer(std::shared_ptr<const Material> material, float seconds)
        : LineRenderer(std::move(material)), lifetime(seconds) {}

private:
    void OnEnable() override;
    void OnAfterFrame() override;

    float lifetime;
    /// When the object was at each of `Points`.
    std::vector<double> times;
};

} // namespace vellora::engine
