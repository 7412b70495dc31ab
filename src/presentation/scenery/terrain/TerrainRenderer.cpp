#include "presentation/scenery/terrain/TerrainRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace vellora {
namespace {

using namespace engine;

/// In radians: about three pixels of a picture 720 high.
constexpr float Tolerance = 0.005f;

std::pair<Matrix4, float> KeyOf(const View& view) {
    return {view.WorldToClip, view.LodBias};
}

} // namespace

/// Triangulates one view at a time on its own thread. Only one walk of the terrain may run at once, as a walk marks
/// the vertices it has used, so the surface walks itself only while this is idle.
class TerrainRenderer::Surface::Ahead {
public:
    explicit Ahead(const AdaptiveTerrain& terrain)
        : thread([this, &terrain](const std::stop_token& stopping) { Run(terrain, stopping); }) {}

    /// Unless that view is asked for already. Triangles made for another view and never taken are dropped.
    void Start(const View& view) {
        std::unique_lock lock(mutex);
        if (wanted && KeyOf(*wanted) == KeyOf(view)) {
            return;
        }
        changed.wait(lock, [this] { return !wanted || isDone; });
        wanted = view;
        isDone = false;
        changed.notify_all();
    }

    /// Waits until nothing is being triangulated. Gives the triangles if they were made for that view.
    bool Take(const ViewKey& key, TerrainMesh& into) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !wanted || isDone; });
        const bool fits = wanted && KeyOf(*wanted) == key;
        if (fits) {
            std::swap(into, made);
        }
        wanted.reset();
        changed.notify_all();
        return fits;
    }

private:
    void Run(const AdaptiveTerrain& terrain, const std::stop_token& stopping) {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stopping, [this] { return wanted && !isDone; })) {
            const View view = *wanted;
            lock.unlock();
            terrain.Triangulate(view, Tolerance / view.LodBias, made);
            lock.lock();
            isDone = true;
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    /// Asked for and not yet taken.
    std::optional<View> wanted;
    bool isDone = false;
    TerrainMesh made;
    std::jthread thread;
};

TerrainRenderer::Surface::Surface(const Landscape& landscape)
    : terrain(landscape), buffer({sizeof(TerrainVertex),
                                  {{0, 3, offsetof(TerrainVertex, Position)}, {4, 3, offsetof(TerrainVertex, Place)}}}),
      ahead(std::make_unique<Ahead>(terrain)) {}

TerrainRenderer::Surface::~Surface() = default;

void TerrainRenderer::Surface::Foresee(const View& view) {
    if (KeyOf(view) != shownView) {
        ahead->Start(view);
    }
}

DrawItem TerrainRenderer::Surface::Draw(const View& view, Region region) {
    if (const ViewKey wanted = KeyOf(view); wanted != shownView) {
        shownView = wanted;
        if (!ahead->Take(wanted, mesh)) {
            terrain.Triangulate(view, Tolerance / view.LodBias, mesh);
        }
        pisteCount = static_cast<int>(mesh.PisteIndices.size());
        mesh.PisteIndices.insert(mesh.PisteIndices.end(), mesh.ValleyIndices.begin(), mesh.ValleyIndices.end());
        buffer.SetVertices(mesh.Vertices);
        buffer.SetIndices(mesh.PisteIndices);
    }
    return {.Vertices = &buffer,
            .Options = region == Region::Piste ? DrawOptions{.Count = pisteCount} : DrawOptions{.First = pisteCount}};
}

void TerrainRenderer::OnEnable() {
    MeshRenderer::OnEnable();
    // The first region to be prepared starts the work; the second finds it started for the same view.
    WhileEnabled(Renderer::Of(*this).Preparing.Subscribe([this](Graphics&) {
        const Renderer& renderer = Renderer::Of(*this);
        if (const Camera* camera = renderer.MainCamera()) {
            surface->Foresee(renderer.ViewOf(*camera));
        }
    }));
}

void TerrainRenderer::Collect(const View& view, DrawList& draws) {
    if (const auto material = GetMaterial()) {
        DrawItem& item = draws.emplace_back(surface->Draw(view, region));
        item.Surface = material.get();
        item.Options.Properties = &Properties;
    }
}

} // namespace vellora
