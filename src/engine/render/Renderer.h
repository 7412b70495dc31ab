#pragma once

#include "base/Event.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderable.h"

namespace vellora::engine {

class Camera;
class Light;

enum class QualityLevel { Low, High };

/// "Low" or "High".
std::string_view NameOf(QualityLevel level);

/// Linear in the distance from the camera, in metres.
struct Fog {
    bool Enabled = false;
    Color Tint;
    float Start = 0.0f;
    float End = 300.0f;
};

/// Draws a world: its cameras in order, then the overlays. Every world has one, which without a GPU keeps its settings
/// and draws nothing.
class Renderer {
public:
    static Renderer& Of(const Component& component);

    Renderer();

    /// Null takes the GPU away again.
    void SetGraphics(Graphics* value) { graphics = value; }
    /// Null when nothing is drawn.
    Graphics* GetGraphics() const { return graphics; }

    PixelSize ScreenSize() const { return screenSize; }
    void SetScreenSize(PixelSize size) { screenSize = size; }

    /// The first camera that draws to the screen; null when there is none.
    Camera* MainCamera() const;
    /// What the camera sees as it is now, with the detail of the quality level: the view that it draws with.
    View ViewOf(const Camera& camera) const;
    /// The unit vector towards the sun.
    Vector3 SunDirection() const;

    /// Passes of one point run in the order in which they were added. The caller owns the pass; it runs while it lives.
    void AddPass(std::weak_ptr<RenderPass> pass) { passes.push_back(std::move(pass)); }

    /// Draws the whole screen. `seconds` is the game time that shaders animate by.
    void DrawFrame(double seconds);
    /// Draws a camera, enabled or not, into its target now.
    void Render(Camera& camera);
    /// The same, giving a copy of the picture; a blank one without a GPU. The camera must have a target.
    std::shared_ptr<Texture> RenderToTexture(Camera& camera);
    /// The same, in main memory; none without a GPU.
    std::optional<Image> RenderToImage(Camera& camera);
    /// The frame that has just been drawn, so ask at the end of a frame. None without a GPU.
    std::optional<Image> ReadScreen();

    /// Draws `draws` as `view` sees them into the current target, with `replacement` as their material when given.
    void DrawNow(const View& view, const DrawList& draws, const Material* replacement = nullptr);

    /// Values for every shader.
    PropertyBlock Globals;
    QualityLevel Quality = QualityLevel::High;
    Fog DistanceFog;
    /// The light of the open sky on a surface that faces up.
    Color AmbientLight{0.56f, 0.65f, 0.82f};
    DebugLines Lines;

    /// Before the cameras, for drawing into targets of one's own.
    Event<Graphics&> Preparing;
    /// After `Preparing`, just before the cameras: the picture before this one can be shown now.
    Event<Graphics&> Prepared;
    /// After the cameras, with the screen selected.
    Event<Graphics&> Overlay;

private:
    friend class Camera;
    friend class Light;
    friend class Renderable;

    std::vector<Camera*> BaseCameras() const;
    void PublishLighting();
    void PublishView(const View& view);
    void DrawScreenCameras(const std::vector<Camera*>& screenCameras);
    void DrawStack(Camera& camera, const RenderTarget& target);
    void DrawCamera(const Camera& camera, const RenderTarget& target);
    void DrawWithPasses(const RenderTarget& target);
    void Gather(const View& view);
    void DrawGathered(LayerMask layers, int firstQueue, int endQueue);
    void Draw(const DrawItem& item, const Material& material);

    Graphics* graphics = nullptr;
    PixelSize screenSize{1280, 720};
    std::vector<Renderable*> renderables;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<std::weak_ptr<RenderPass>> passes;
    DrawList gathered;
    std::unique_ptr<RenderTarget> sceneTarget;
};

} // namespace vellora::engine
