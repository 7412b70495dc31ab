/*
 * Keeps the renderer's list of enabled lights, in the order they were enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/Renderer.h"

namespace vellora::engine {

void Light::OnEnable() {
    Renderer::Of(*this).lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Renderer::Of(*this).lights, this);
}

} // namespace vellora::engine
