#include "engine/render/gpu/Graphics.h"

#include "engine/render/gpu/detail/GlProgram.h"
#include "engine/render/gpu/detail/GlResources.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <limits>
#include <unordered_map>

namespace vellora::engine {
namespace {

void Enable(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

/// Alpha is blended as coverage, so that a target cleared to nothing ends up premultiplied.
void ApplyBlend(BlendMode blend) {
    Enable(GL_BLEND, blend != BlendMode::Opaque);
    switch (blend) {
        case BlendMode::Opaque: break;
        case BlendMode::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

void ApplyState(const RenderState& state) {
    ApplyBlend(state.Blend);
    Enable(GL_CULL_FACE, state.Cull != CullMode::None);
    glCullFace(state.Cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // GL writes depth only while it tests it.
    Enable(GL_DEPTH_TEST, state.DepthTest || state.DepthWrite);
    glDepthFunc(state.DepthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.DepthWrite);
    glColorMask(state.ColorWrite, state.ColorWrite, state.ColorWrite, state.ColorWrite);
    Enable(GL_POLYGON_OFFSET_FILL, state.DepthBias);
}

void Submit(const VertexBuffer& vertices, int first, int count, int instances) {
    const GLenum mode = vertices.GetTopology() == Topology::Lines ? GL_LINES : GL_TRIANGLES;
    if (vertices.Indices().empty()) {
        glDrawArraysInstanced(mode, first, count, instances);
    } else {
        const std::size_t offset = static_cast<std::size_t>(first) * sizeof(std::uint32_t);
        glDrawElementsInstanced(mode, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset), instances);
    }
}

/// Zero for a missing value or one that is not a number.
float NumberIn(std::initializer_list<const PropertyBlock*> blocks, PropertyId id) {
    for (const PropertyBlock* block : blocks) {
        if (const PropertyBlock::Value* value = block ? block->Find(id) : nullptr) {
            const auto* number = std::get_if<float>(value);
            const auto* integer = std::get_if<int>(value);
            return number ? *number : integer ? static_cast<float>(*integer) : 0.0f;
        }
    }
    return 0.0f;
}

/// The material's shader, with the macros of the options that the draw's values turn on. Options that share a macro
/// define it once, when any of their values turns it on.
std::string ShaderOf(const Material& material, std::initializer_list<const PropertyBlock*> blocks) {
    std::string shader = material.Shader;
    std::vector<std::string_view> defined;
    for (const ShaderOption& option : material.Options) {
        if (NumberIn(blocks, option.Property) != 0.0f && std::ranges::find(defined, option.Macro) == defined.end()) {
            defined.push_back(option.Macro);
            shader += ' ';
            shader += option.Macro;
        }
    }
    return shader;
}

/// A software renderer starts on what it has been given only when it is flushed, and its threads wait meanwhile.
/// Handing it the frame in portions of about this much of our time in its calls lets them draw while this thread goes
/// on; much smaller portions cost more in setting out each than they save.
constexpr double SoftwarePortionMilliseconds = 0.5;
/// It also makes a place of its own for each portion handed over while all the others are still being drawn, and
/// keeps every place, with the triangles and the textures of its last portion, until it reuses it. This many in flight
/// keep its threads busy; past them, a portion goes on growing until one of them is done.
constexpr std::size_t SoftwarePortionsInFlight = 4;

/// Adds the time of its life to a sum in milliseconds.
class DriverTime {
public:
    explicit DriverTime(double& sum) : sum(sum), start(std::chrono::steady_clock::now()) {}
    DriverTime(const DriverTime&) = delete;
    DriverTime& operator=(const DriverTime&) = delete;
    ~DriverTime() {
        sum += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    double& sum;
    std::chrono::steady_clock::time_point start;
};

} // namespace

struct Graphics::Device {
    std::string ShaderFolder;
    const PropertyBlock& Globals;
    bool Offscreen;

    GlResources Resources;
    /// Rigid and skinned, by shader; null for one that failed.
    std::unordered_map<std::string, std::unique_ptr<GlProgram>> Programs[2];
    std::shared_ptr<Texture> White = Texture::Solid({1, 1, 1, 1});
    VertexBuffer NoVertices{VertexLayout{}};
    /// Drawn into to make the driver let go of what is gone: the first keeps its threads busy, the second takes a
    /// pixel's work.
    RenderTarget BusyScrap{PixelSize{256, 256}, 1, Sampling{TextureFilter::Nearest},
                           TargetFormat{TextureFormat::Rgba8, false}};
    RenderTarget Scrap{PixelSize{1, 1}, 1, Sampling{TextureFilter::Nearest}, TargetFormat{TextureFormat::Rgba8, false}};
    PropertyBlock BlitProperties;

    PixelSize ScreenSize;
    std::unique_ptr<RenderTarget> OffscreenScreen;
    const RenderTarget* Target = nullptr;
    std::optional<RenderState> State;
    DrawStatistics Statistics;
    bool IsSoftware = false;
    TextureFormat ScreenFormat = TextureFormat::Rgba8;
    /// The driver's time in this frame when the last portion was handed over.
    double HandedOverAt = 0;
    /// One for each portion handed over that may not be finished yet, the oldest first.
    std::deque<GLsync> InFlight;

    bool HasRoomForPortion() {
        while (!InFlight.empty()) {
            GLint status = GL_UNSIGNALED;
            glGetSynciv(InFlight.front(), GL_SYNC_STATUS, 1, nullptr, &status);
            if (status != GL_SIGNALED) {
                break;
            }
            glDeleteSync(InFlight.front());
            InFlight.pop_front();
        }
        return InFlight.size() < SoftwarePortionsInFlight;
    }

    void HandOver() {
        InFlight.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
        glFlush();
        HandedOverAt = Statistics.DriverMilliseconds;
    }

    GlProgram* Program(const std::string& shader, bool skinned) {
        const auto [entry, isNew] = Programs[skinned].try_emplace(shader);
        if (isNew) {
            entry->second = GlProgram::Load(ShaderFolder, shader, skinned);
        }
        return entry->second.get();
    }

    void SetState(const RenderState& state) {
        if (State != state) {
            State = state;
            ApplyState(state);
        }
    }

    void BindTarget() {
        if (const RenderTarget* target = Target ? Target : OffscreenScreen.get()) {
            Resources.Bind(*target);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
    }

    void ResolveTarget() {
        glDisable(GL_SCISSOR_TEST);
        if (Target) {
            Resources.Resolve(*Target);
        }
    }
};

Graphics::Graphics(std::string shaderFolder, const PropertyBlock& globals, bool offscreen)
    : device(new Device{std::move(shaderFolder), globals, offscreen}) {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    device->IsSoftware =
        name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (device->IsSoftware && extensions.find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos) {
        device->ScreenFormat = TextureFormat::Bgra8;
    }
    glPolygonOffset(-1, -2);
    glDisable(GL_DITHER);
}

Graphics::~Graphics() = default;

void Graphics::BeginFrame(PixelSize screenSize) {
    device->Statistics = {};
    device->HandedOverAt = 0;
    {
        const DriverTime timer(device->Statistics.DriverMilliseconds);
        device->Resources.CollectGarbage();
    }
    if (device->Offscreen && device->ScreenSize != screenSize) {
        // Like a window's, without depth.
        device->OffscreenScreen =
            std::make_unique<RenderTarget>(screenSize, 1, Sampling{}, TargetFormat{device->ScreenFormat, false});
    }
    device->ScreenSize = screenSize;
    SetTarget(nullptr);
}

void Graphics::SetTarget(const RenderTarget* target) {
    const DriverTime timer(device->Statistics.DriverMilliseconds);
    device->ResolveTarget();
    device->Target = target;
    device->BindTarget();
    glViewport(0, 0, TargetSize().Width, TargetSize().Height);
}

const RenderTarget* Graphics::Target() const {
    return device->Target;
}

PixelSize Graphics::TargetSize() const {
    return device->Target ? device->Target->Size() : device->ScreenSize;
}

void Graphics::SetScissor(std::optional<PixelRect> area) {
    Enable(GL_SCISSOR_TEST, area.has_value());
    if (area) {
        glScissor(area->X, area->Y, std::max(area->Width, 0), std::max(area->Height, 0));
    }
}

void Graphics::Clear(std::optional<Color> color, bool depth) {
    const DriverTime timer(device->Statistics.DriverMilliseconds);
    device->SetState({});
    if (color) {
        glClearColor(color->R, color->G, color->B, color->A);
    }
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Graphics::Draw(const VertexBuffer& vertices, const Material& material, const DrawOptions& options) {
    const int count = options.Count.value_or(vertices.ElementCount() - options.First);
    const std::initializer_list<const PropertyBlock*> blocks{options.Properties, &material, &device->Globals};
    GlProgram* program =
        device->Program(material.Options.empty() ? material.Shader : ShaderOf(material, blocks), options.Skinned);
    if (!program || count <= 0 || options.Instances <= 0) {
        return;
    }
    const DriverTime timer(device->Statistics.DriverMilliseconds);
    program->Use(blocks, device->Resources, *device->White);
    device->SetState(material.State);
    glFrontFace(options.Mirrored ? GL_CCW : GL_CW);
    device->Resources.Bind(vertices);
    Submit(vertices, options.First, count, options.Instances);
    if (device->IsSoftware &&
        device->Statistics.DriverMilliseconds - device->HandedOverAt > SoftwarePortionMilliseconds &&
        device->HasRoomForPortion()) {
        device->HandOver();
    }
    ++device->Statistics.Draws;
    if (vertices.GetTopology() == Topology::Triangles) {
        device->Statistics.Triangles += count / 3 * options.Instances;
    }
}

void Graphics::Blit(std::shared_ptr<const Texture> source, const Material& material) {
    device->BlitProperties.SetTexture("_MainTex", std::move(source));
    Draw(device->NoVertices, material, {.Count = 6, .Properties = &device->BlitProperties});
    device->BlitProperties.Clear();
    // A software renderer takes its fast way for a plain copy only when nothing else is drawn into the target until
    // the next flush, and with the copy handed over its threads draw it while the widgets are being prepared.
    if (device->IsSoftware && !device->Target) {
        const DriverTime timer(device->Statistics.DriverMilliseconds);
        device->HasRoomForPortion();
        device->HandOver();
    }
}

Image Graphics::ReadPixels() {
    const DriverTime timer(device->Statistics.DriverMilliseconds);
    device->ResolveTarget();
    Image image(TargetSize());
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    device->BindTarget();
    if (!device->Target) {
        for (Pixel& pixel : image.Pixels()) {
            pixel.A = 255;
        }
    }
    return image;
}

std::shared_ptr<Texture> Graphics::CopyTarget(Sampling sampling) {
    auto copy = std::make_shared<Texture>(TargetSize(), TextureFormat::Rgba8, sampling);
    const DriverTime timer(device->Statistics.DriverMilliseconds);
    device->ResolveTarget();
    device->Resources.Bind(*copy);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, copy->Size().Width, copy->Size().Height);
    if (sampling.Filter >= TextureFilter::Mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    device->BindTarget();
    return copy;
}

void Graphics::Upload(const Texture& texture) {
    const DriverTime timer(device->Statistics.DriverMilliseconds);
    device->Resources.Bind(texture);
}

void Graphics::Finish() {
    const DriverTime timer(device->Statistics.DriverMilliseconds);
    glFinish();
}

void Graphics::ReleaseUnused() {
    {
        const DriverTime timer(device->Statistics.DriverMilliseconds);
        device->Resources.CollectGarbage();
    }
    // A software renderer holds on to what the last few portions of work handed to it have read, textures that are
    // gone among them, until later portions take their places. It gives each portion the first place whose work is
    // done, or a new one, so portions that are each drawn before the next is handed over would all take the first,
    // and those handed over while the frame's are drawn would go past them. So once all is drawn, the first portion
    // keeps its threads busy for a millisecond or two, and while they draw it, a pixel of a target of its own is
    // drawn in as many portions as it may hold, which take the places after it. Then all is waited for. A frame's
    // portions may also have taken places beyond those in flight, while the copy to the screen was drawn, so the
    // pixel portions are twice as many.
    constexpr int BusyCopies = 32;
    constexpr int HeldPortions = static_cast<int>(SoftwarePortionsInFlight) * 2;
    const RenderTarget* target = device->Target;
    const Material copy("Copy", RenderState::Overlay(BlendMode::Opaque));
    SetTarget(&device->BusyScrap);
    Finish();
    // The copies are one portion, which the draws must not hand over in parts.
    device->HandedOverAt = std::numeric_limits<double>::infinity();
    for (int busy = 0; busy < BusyCopies; ++busy) {
        Blit(device->White, copy);
    }
    SetTarget(&device->Scrap);
    for (int portion = 0; portion < HeldPortions; ++portion) {
        {
            const DriverTime timer(device->Statistics.DriverMilliseconds);
            glFlush();
        }
        Blit(device->White, copy);
    }
    SetTarget(target);
    Finish();
    device->HandedOverAt = device->Statistics.DriverMilliseconds;
}

bool Graphics::IsSoftware() const {
    return device->IsSoftware;
}

TextureFormat Graphics::ScreenFormat() const {
    return device->ScreenFormat;
}

DrawStatistics Graphics::Statistics() const {
    return device->Statistics;
}

} // namespace vellora::engine
