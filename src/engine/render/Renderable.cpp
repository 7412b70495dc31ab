/*
 * Keeps the renderer's list to the renderables that are enabled now, in the order of enabling.
 */
#include "engine/render/Renderable.h"

#include "engine/render/Renderer.h"

namespace vellora::engine {

void Renderable::OnEnable() {
    Renderer::Of(*this).renderables.push_back(this);
}

void Renderable::OnDisable() {
    std::erase(Renderer::Of(*this).renderables, this);
}

} // namespace vellora::engine
