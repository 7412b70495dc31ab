#pragma once

#include "engine/render/gpu/Material.h"
#include "engine/render/gpu/Texture.h"
#include "engine/render/gpu/VertexBuffer.h"

#include <memory>
#include <optional>
#include <string>

namespace vellora::engine {

struct DrawOptions {
    /// The range of indices to draw, or of vertices when there are none. By default all.
    int First = 0;
    std::optional<int> Count;
    int Instances = 1;
    /// Values that take precedence over the material's.
    const PropertyBlock* Properties = nullptr;
    /// Defines SKINNED in the shader.
    bool Skinned = false;
    /// Turns the front faces around, for a transform with a negative scale.
    bool Mirrored = false;
};

struct DrawStatistics {
    int Draws = 0;
    int Triangles = 0;
    /// Time spent in the driver's calls, which on a software renderer also shade the vertices; the rest of a frame's
    /// drawing is ours.
    double DriverMilliseconds = 0;
};

/// The GPU, for immediate drawing. It needs a current OpenGL ES 3 context for as long as it lives.
///
/// A shader is one file with both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`. The version and precision lines
/// are supplied, and `#include "Name.glsl"` reads a file of the shader folder once.
class Graphics {
public:
    /// `globals` must outlive this. With `offscreen`, the screen is a render target and not the window.
    Graphics(std::string shaderFolder, const PropertyBlock& globals, bool offscreen);
    ~Graphics();

    /// Frees what is no longer used, zeroes the statistics and selects the screen.
    void BeginFrame(PixelSize screenSize);

    /// Null selects the screen. Ends the scissor. The target must live until another one is selected.
    void SetTarget(const RenderTarget* target);
    const RenderTarget* Target() const;
    PixelSize TargetSize() const;
    /// Confines drawing and clearing; none lifts that.
    void SetScissor(std::optional<PixelRect> area);

    void Clear(std::optional<Color> color, bool depth);
    /// Draws nothing when the shader is missing or faulty, which is reported once.
    void Draw(const VertexBuffer& vertices, const Material& material, const DrawOptions& options = {});
    /// Covers the target with `material`, whose shader includes Fullscreen.glsl and finds `source` in `_MainTex`.
    void Blit(std::shared_ptr<const Texture> source, const Material& material);

    /// What has been drawn into the current target. The screen reads as opaque.
    Image ReadPixels();
    /// A new texture with what has been drawn into the current target; the copy stays on the GPU.
    std::shared_ptr<Texture> CopyTarget(Sampling sampling = {});

    /// Hands a texture to the device ahead of the first draw that reads it, which would otherwise do it then.
    void Upload(const Texture& texture);

    /// Waits until the GPU has done everything.
    void Finish();
    /// Gives back now, and not at the next frame, what the GPU holds for resources that are gone, once it has done
    /// drawing with them: before a build that needs the room.
    void ReleaseUnused();
    /// The processor does the GPU's work, so every triangle and texture read counts.
    bool IsSoftware() const;
    /// The format for a single-sampled target whose picture is copied to the screen.
    TextureFormat ScreenFormat() const;
    DrawStatistics Statistics() const;

private:
    struct Device;
    std::unique_ptr<Device> device;
};

} // namespace vellora::engine
