#include "ui/menus/stage/MenuStage.h"

#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "framework/phases/ActiveDuring.h"
#include "framework/phases/Phases.h"
#include "framework/startup/Startup.h"
#include "framework/tracks/course/Course.h"
#include "framework/util/Memory.h"
#include "presentation/scenery/CourseScenery.h"
#include "presentation/skier/SkierFigure.h"
#include "progression/customization/assembly/SkierAssembler.h"
#include "race/SimulationManager.h"
#include "race/flow/SceneLoader.h"
#include "ui/menus/stage/SkierMenuAnimator.h"

#include <cmath>
#include <optional>

namespace vellora {
namespace {

using engine::SceneObject;
using engine::Vector3;

/// Metres along the centre line and to the right of it: a gentle place with an open view on the first course.
constexpr float SpotDistance = 654;
constexpr float SpotOffset = 12;

/// Keeps the mountain out of the way of a track's, and the skier hidden until there is a profile to dress from. A
/// track brings a mountain of its own, so this one is let go while the screen is covered for a load or a track is
/// there, and built again when the menus return. In a window the first mountain is painted on helper threads behind
/// the splash, while the start-up goes on. It is built once they are done, its textures are handed to the device a
/// few at a time, and only then is it shown, so that neither its building nor its first drawing holds up one frame
/// of the start-up for long.
class StageHand final : public engine::Component {
public:
    StageHand(SceneObject& stage, SceneObject& skier, std::shared_ptr<const Course> course, bool paintsAhead)
        : stage(stage), skier(skier), course(std::move(course)) {
        if (paintsAhead) {
            painting.emplace(stage.GetWorld(), *this->course);
        } else {
            BuildMountain();
        }
    }

    bool IsSet() const { return !painting && unsent.empty() && (!mountain || mountain->IsActive()); }

private:
    /// Ahead of the skier and the cameras, which must be in place in the frame in which they return.
    int ExecutionOrder() const override { return -200; }

    void OnFrame() override {
        const Systems& systems = Systems::Get();
        // Half way through a load, the screen in front has become opaque and the track is still to be built.
        const bool isCovered = systems.SceneLoader->LoadProgress().value_or(0.0f) >= 0.5f;
        const bool isShown = !SimulationManager::Instance() && !isCovered;
        if (mountain && !mountain->IsActive() && !painting && unsent.empty()) {
            mountain->SetActive(true);
        }
        if (!unsent.empty()) {
            SendTextures();
            if (unsent.empty()) {
                Memory::FreeMemory();
            }
        } else if (painting) {
            FinishPainting(isShown);
        } else if (!isShown && mountain) {
            mountain->Destroy();
        } else if (isShown && !mountain) {
            // What a track has left is given back before the mountain takes its place.
            if (engine::Graphics* graphics = Use<engine::Renderer>().GetGraphics()) {
                graphics->ReleaseUnused();
            }
            Memory::FreeMemory();
            BuildMountain();
        }
        stage->SetActive(isShown);
        skier->SetActive(systems.Startup->IsComplete());
    }

    /// Its textures are handed to the device at once, so that their pixels leave main memory before anything else
    /// of the frame needs room.
    void BuildMountain() {
        BuildScenery(*stage, *course, Title);
        Place();
        if (engine::Graphics* graphics = stage->GetWorld().Shared<engine::Renderer>().GetGraphics()) {
            for (const auto& texture : SceneryTextures(*mountain)) {
                graphics->Upload(*texture);
            }
        }
        Memory::FreeMemory();
    }

    /// The mountain is built once the painting is done, and shown once its ground has its maps. Where the painting
    /// failed it is given up, and the mountain is built afresh in the next frame, as when the menus return.
    void FinishPainting(bool isShown) {
        if (!isShown) {
            GiveUpPainting();
            return;
        }
        try {
            if (painting->IsDone() && !mountain) {
                BuildScenery(*stage, *painting, Title);
                Place();
                mountain->SetActive(false);
            } else if (painting->IsDone()) {
                FinishScenery(*painting);
                painting.reset();
                unsent = SceneryTextures(*mountain);
            }
        } catch (...) {
            GiveUpPainting();
            throw;
        }
    }

    void GiveUpPainting() {
        painting.reset();
        if (mountain) {
            mountain->Destroy();
            mountain = nullptr;
        }
    }

    /// Those of about so many bytes a frame, and at least one.
    void SendTextures() {
        constexpr std::size_t FrameBytes = 6 << 20;
        engine::Graphics* graphics = Use<engine::Renderer>().GetGraphics();
        std::size_t sent = 0;
        while (!unsent.empty() && (sent == 0 || sent + unsent.back()->Texels().size() <= FrameBytes)) {
            sent += std::max<std::size_t>(unsent.back()->Texels().size(), 1);
            if (graphics) {
                graphics->Upload(*unsent.back());
            }
            unsent.pop_back();
        }
    }

    void Place() {
        mountain = stage->Children().back().get();
        mountain->SetSiblingIndex(0);
    }

    static constexpr std::string_view Title = "VELLORA";

    engine::Ref<SceneObject> stage;
    engine::Ref<SceneObject> skier;
    std::shared_ptr<const Course> course;
    engine::Ref<SceneObject> mountain;
    /// Ends before the course that it reads.
    std::optional<MountainWork> painting;
    /// The painted mountain's textures that are still to be handed to the device.
    std::vector<std::shared_ptr<const engine::Texture>> unsent;
};

/// Looks at the skier, or rises over him to the ranges behind the screens that have no room for him. It sways slowly
/// from side to side, which gives the picture its depth.
class MenuCamera final : public engine::Component {
    struct View {
        Vector3 Eye;
        Vector3 Target;
    };

    void OnEnable() override { rise = WantedRise(); }

    void OnFrame() override {
        constexpr float SwaySeconds = 24;
        constexpr float SwayMetres = 0.35f;
        constexpr float RiseSeconds = 0.9f;
        const View skier{{1.6f, 1.4f, 4.1f}, {0.85f, 1.02f, -0.3f}};
        const View ranges{{1.6f, 4.2f, 3.0f}, {0.6f, 4.4f, -3.0f}};

        sway = std::fmod(sway + GetTime().RealDelta / SwaySeconds, 1.0f);
        rise = engine::MoveTowards(rise, WantedRise(), GetTime().RealDelta / RiseSeconds);
        const float share = engine::SmoothStep(rise);
        const Vector3 eye = engine::Lerp(skier.Eye, ranges.Eye, share) +
                            engine::Axis::Right * (SwayMetres * std::sin(2 * engine::Pi * sway));
        GetTransform().SetLocalPose(eye, engine::LookRotation(engine::Lerp(skier.Target, ranges.Target, share) - eye));
    }

    static float WantedRise() {
        using namespace Phases::MainMenu;
        const ActiveDuring raised{Phases::MainMenu::Startup, Tutorial, TrackSelection, Matchmaking,
                                  PresentOpponent,           Loading};
        return raised.IsActive() ? 1.0f : 0.0f;
    }

    /// Both from 0 to 1.
    float sway = 0;
    float rise = 0;
};

} // namespace

bool IsMenuStageSet(const engine::World& world) {
    const auto* hand = world.FindComponent<StageHand>(engine::Search::IncludeInactive);
    return !hand || hand->IsSet();
}

MenuStage BuildMenuStage(SceneObject& parent, std::shared_ptr<const Course> course) {
    SceneObject& stage = parent.CreateChild("Stage");
    SceneObject& spot = stage.CreateChild("Spot");
    // The skier has his back to the valley, so that the camera looks past him at the ranges beyond it.
    spot.GetTransform().SetPose(course->Ground.PointAt(SpotDistance, SpotOffset),
                                engine::AngleAxis(176, engine::Axis::Up));
    SceneObject& camera = spot.CreateChild("MenuCamera");
    camera.Add<engine::VirtualCamera>(10, 38.0f);
    camera.Add<MenuCamera>();

    SceneObject& skier = spot.CreateChild("MenuSkier");
    BuildSkierFigure(skier);
    skier.SetActive(false);
    const bool paintsAhead = parent.GetWorld().Use<engine::Platform>().GetSurface() == engine::Surface::Window;
    parent.Add<StageHand>(stage, skier, std::move(course), paintsAhead);
    SkierAssembler& assembler = *skier.Get<SkierAssembler>();
    return {spot, assembler, skier.Add<SkierMenuAnimator>(assembler)};
}

} // namespace vellora
