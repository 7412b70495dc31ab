#pragma once

#include "engine/render/RenderPass.h"

namespace vellora {

/// A pass that draws some layers into a smaller buffer of its own, behind a copy of the camera's depth.
class BufferedPass : public engine::RenderPass {
protected:
    /// Selects the buffer, at the camera's size divided by `downsample`, which counts as 1 below that.
    const engine::RenderTarget& SelectBuffer(const engine::PassContext& context, float downsample, int samples);
    /// `offset` pushes the depth away by that share of its distance.
    void CopyDepth(const engine::PassContext& context, float offset);
    /// Lays the buffer over the camera's picture.
    void Composite(const engine::PassContext& context, float alpha);

private:
    std::unique_ptr<engine::RenderTarget> buffer;
    engine::Material copyDepth{"Hidden/VLR/CopyDepth",
                               {.Cull = engine::CullMode::None, .DepthTest = false, .ColorWrite = false}};
    engine::Material downsampleBlit{"Hidden/Korvel/DownsampleShader",
                                    engine::RenderState::Overlay(engine::BlendMode::Premultiplied)};
};

/// Draws layers at a lower resolution and lays them over the picture: for soft things that cover much of it.
class DownsampleBufferFeature final : public BufferedPass {
public:
    struct Settings {
        engine::PassPoint Event = engine::PassPoint::AfterSkybox;
        float Downsample = 1;
        int AntiAliasing = 1;
        engine::LayerMask LayerMask = 0;
        /// Whether what the camera has drawn hides them.
        bool DepthBuffer = true;
        /// Off, the layers are drawn straight into the picture.
        bool Blit = true;
    };

    explicit DownsampleBufferFeature(Settings featureSettings) : settings(featureSettings) {}

    engine::PassPoint Point() const override { return settings.Event; }
    engine::LayerMask Layers() const override { return settings.LayerMask; }
    void Execute(const engine::PassContext& context) override;

private:
    Settings settings;
};

/// Draws layers into a global texture for the camera's later draws. Outside them the texture is plain white.
class RenderObjectsToTexture final : public BufferedPass {
public:
    struct Settings {
        std::string TextureName = "_GrabPassTransparent";
        engine::LayerMask LayerMask = 0;
        engine::PassPoint Event = engine::PassPoint::AfterTransparents;
        float Downsample = 1;
        int AntiAliasing = 1;
        bool BlitToScreen = false;
        engine::Color BackgroundColor;
        /// The name of a global float that fades the composite; empty for none.
        std::string GlobalShaderVariableAlphaControl;
    };

    explicit RenderObjectsToTexture(Settings featureSettings) : settings(std::move(featureSettings)) {}

    engine::PassPoint Point() const override { return settings.Event; }
    engine::LayerMask Layers() const override { return settings.LayerMask; }
    void Execute(const engine::PassContext& context) override;
    void CleanUp(engine::PropertyBlock& globals) override { globals.SetTexture(settings.TextureName, nullptr); }

private:
    Settings settings;
};

} // namespace vellora
