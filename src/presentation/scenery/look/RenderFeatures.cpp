/*
 * Draws chosen layers into a buffer of their own, which may be smaller than the camera's target,
 * and lays the result over the picture. `SelectBuffer` has to come first, since it makes the
 * buffer and sets it as the target for the steps that follow. `Composite` switches back to the
 * camera's target.
 */
#include "presentation/scenery/look/RenderFeatures.h"

namespace vellora {

using namespace engine;

const RenderTarget& BufferedPass::SelectBuffer(const PassContext& context, float downsample, int samples) {
    const auto shrink = [downsample](int length) {
        // A factor below 1 counts as 1, so the buffer is never larger than the camera's target. At
        // least one pixel is left on each side.
        return std::max(static_cast<int>(static_cast<float>(length) / std::max(downsample, 1.0f)), 1);
    };
    const PixelSize size{shrink(context.CameraTarget.Size().Width), shrink(context.CameraTarget.Size().Height)};
    // The buffer is kept from one call to the next and made again only when its size changes.
    if (!buffer || buffer->Size() != size) {
        buffer = std::make_unique<RenderTarget>(size, samples);
    }
    context.Gpu.SetTarget(buffer.get());
    return *buffer;
}

void BufferedPass::CopyDepth(const PassContext& context, float offset) {
    copyDepth.SetFloat("_DepthOffset", offset);
    context.Gpu.Blit(context.CameraTarget.DepthTexture(), copyDepth);
}

void BufferedPass::Composite(const PassContext& context, float alpha) {
    downsampleBlit.SetFloat("_GlobalAlphaControl", alpha);
    context.Gpu.SetTarget(&context.CameraTarget);
    context.Gpu.Blit(buffer->ColorTexture(), downsampleBlit);
}

void DownsampleBufferFeature::Execute(const PassContext& context) {
    if (!settings.Blit) {
        context.DrawLayers(settings.LayerMask);
        return;
    }
    SelectBuffer(context, settings.Downsample, settings.AntiAliasing);
    // Starts out fully transparent, so that pixels no layer touches can leave the picture as it
    // is.
    context.Gpu.Clear(Color{0, 0, 0, 0}, true);
    if (settings.DepthBuffer) {
        CopyDepth(context, 0);
    }
    context.DrawLayers(settings.LayerMask);
    Composite(context, 1);
}

void RenderObjectsToTexture::Execute(const PassContext& context) {
    const RenderTarget& target = SelectBuffer(context, settings.Downsample, settings.AntiAliasing);
    context.Gpu.Clear(settings.BackgroundColor, false);
    CopyDepth(context, 0.002f);
    context.DrawLayers(settings.LayerMask);
    context.Globals.SetTexture(settings.TextureName, target.ColorTexture());
    if (settings.BlitToScreen) {
        const std::string& control = settings.GlobalShaderVariableAlphaControl;
        // Without a variable name the buffer is laid over at full strength.
        Composite(context, control.empty() ? 1 : context.Globals.GetFloat(control));
    }
}

} // namespace vellora
