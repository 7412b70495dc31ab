#pragma once

#include "engine/render/gpu/PropertyBlock.h"

#include <string>
#include <vector>

namespace vellora::engine {

enum class BlendMode { Opaque, Alpha, Premultiplied, Additive, Multiply };
/// The front of a triangle is the side from which its corners run clockwise.
enum class CullMode { Back, Front, None };

struct RenderState {
    BlendMode Blend = BlendMode::Opaque;
    CullMode Cull = CullMode::Back;
    bool DepthTest = true;
    bool DepthWrite = true;
    bool ColorWrite = true;
    /// Wins against a surface in the same plane: for decals.
    bool DepthBias = false;

    /// For see-through things in the world.
    static constexpr RenderState Transparent(BlendMode blend = BlendMode::Alpha, CullMode cull = CullMode::None) {
        return {.Blend = blend, .Cull = cull, .DepthWrite = false};
    }
    /// For flat drawing over the picture.
    static constexpr RenderState Overlay(BlendMode blend = BlendMode::Alpha) {
        return {.Blend = blend, .Cull = CullMode::None, .DepthTest = false, .DepthWrite = false};
    }

    bool operator==(const RenderState&) const = default;
};

/// The order of drawing; any number in between will do. Within a queue, things are drawn from near to far below
/// `Sky` and from far to near from there on.
namespace RenderQueue {
constexpr int Opaque = 2000;
constexpr int Cutout = 2400;
constexpr int Sky = 2500;
constexpr int Decal = 2800;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
} // namespace RenderQueue

/// A macro that a draw defines for its shader where its value of `Property`, a number, is not zero.
struct ShaderOption {
    std::string Macro;
    PropertyId Property;
};

/// A shader with the values and the state to draw with.
class Material : public PropertyBlock {
public:
    /// `shader` names content/shaders/<shader>.glsl, and may go on with macros to define: "Lit CUTOUT TEXTURED".
    explicit Material(std::string shader, RenderState state = {})
        : Shader(std::move(shader)), State(state),
          Queue(state.Blend == BlendMode::Opaque ? RenderQueue::Opaque : RenderQueue::Transparent) {}

    std::string Shader;
    /// For work that a value can make needless. A software renderer does the work of both sides of a branch, so a
    /// branch on a uniform saves nothing there; a variant of the shader without the work does. Each combination of
    /// options in use is a program of its own, made when it is first drawn.
    std::vector<ShaderOption> Options;
    RenderState State;
    int Queue;
};

} // namespace vellora::engine
