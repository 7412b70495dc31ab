#pragma once

#include "engine/scene/ComponentRunner.h"
#include "engine/scene/FixedStepper.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Scheduler.h"

namespace vellora::engine {

/// Every scene, the game's time and the frame's order. It knows no window and no clock, so a test can make one and
/// advance it as fast as it likes.
class World : public Facilities {
public:
    World();
    ~World();

    /// Runs one frame that took `realSeconds`: a scene request, `FrameStarting`, the fixed steps that are due,
    /// `OnFrame`, waiting tasks, `OnAfterFrame`, deferred destruction, `Drawing`, `OnEndOfFrame`.
    void Advance(double realSeconds = Time::FixedDelta);

    /// Runs frames of one fixed step each until that much real time has passed.
    void AdvanceBy(double realSeconds);

    /// Destroys every object, newest scene first. The owner calls this before the facilities it provided end.
    void Clear();

    const Time& GetTime() const { return time; }
    void SetTimeScale(float scale) { time.Scale = scale; }
    Scheduler& GetScheduler() { return scheduler; }
    SceneManager& Scenes() { return scenes; }
    LayerNames& Layers() { return layers; }

    /// The root of the scene that is never unloaded.
    SceneObject& Permanent() { return *roots.front(); }

    /// The root of each scene, oldest first.
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }

    /// The first object of that name in any scene; null when there is none.
    SceneObject* Find(std::string_view name, Search search = Search::ActiveOnly) const;

    template <typename T>
    T* FindComponent(Search search = Search::ActiveOnly) const {
        for (const auto& root : roots) {
            if (T* match = root->GetInChildren<T>(search)) {
                return match;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        for (const auto& root : roots) {
            const auto inScene = root->GetAllInChildren<T>(search);
            matches.insert(matches.end(), inScene.begin(), inScene.end());
        }
        return matches;
    }

    /// Where facilities do their work: polling and dispatching before the components, drawing after them.
    Event<> FrameStarting;
    Event<> Drawing;

private:
    friend class Component;
    friend class SceneManager;
    friend class SceneObject;

    SceneObject& CreateRoot(std::string name, const Template& build);
    void RunFixedSteps();
    void Notify(Event<>& event);
    void DestroyDoomed();
    void FreeDead();

    Time time;
    FixedStepper stepper;
    Scheduler scheduler{time};
    ComponentRunner runner;
    SceneManager scenes{*this};
    LayerNames layers;
    std::vector<std::unique_ptr<SceneObject>> roots;

    /// Waiting for a deferred destruction.
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;

    /// Destroyed, but kept in memory until none of their code can be on the stack.
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

} // namespace vellora::engine
