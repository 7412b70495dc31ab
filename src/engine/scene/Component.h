#pragma once

#include "base/Event.h"
#include "engine/scene/Facilities.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/TaskScope.h"
#include "engine/tasks/Time.h"

#include <optional>

namespace vellora::engine {

class SceneObject;
class Transform;
class World;

/// A piece of behaviour on a `SceneObject`, made by `SceneObject::Add`. The constructor only stores its arguments: the
/// object and the world can be reached from `OnCreate` on. What escapes a callback is logged and the frame goes on.
class Component : public Referable {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const Time& GetTime() const;

    template <typename T>
    T& Use() const {
        return GetFacilities().Use<T>();
    }

    template <typename T>
    T* TryUse() const {
        return GetFacilities().TryUse<T>();
    }

    /// The component's own switch, whatever its object's state. The callback arrives inside `SetEnabled`.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// Removes the component before this frame is drawn.
    void Destroy();
    void DestroyNow();

    /// Keeps a subscription or a task until the component is next disabled; a disabled component keeps neither.
    void WhileEnabled(Connection connection);
    TaskHandle WhileEnabled(Task<> task);

    /// Keeps a subscription or a task until the component is destroyed.
    void WhileAlive(Connection connection);
    TaskHandle WhileAlive(Task<> task);

protected:
    /// Once, when the object is first active, even if the component is disabled. Objects that become active together
    /// all get this before any gets `OnEnable`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first `OnEnable` and before the first of the calls below.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After every component's `OnFrame`, before drawing.
    virtual void OnAfterFrame() {}
    /// After drawing.
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that got `OnCreate`. What is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    /// Lower runs first in each callback; equals run in the order in which they were added. Must not change.
    virtual int ExecutionOrder() const { return 0; }

private:
    friend class ComponentRunner;
    friend class SceneObject;

    enum class Stage { Added, Creating, Created, Destroyed };
    using Callback = void (Component::*)();

    static bool RunsBefore(const Component* left, const Component* right);

    Facilities& GetFacilities() const;
    void Attach(SceneObject& owner);
    void Call(Callback callback);
    void CreateIfDue();
    void EnableOrDisableIfDue();
    void Retire();

    SceneObject* object = nullptr;
    std::pair<int, std::uint64_t> order;
    Stage stage = Stage::Added;
    bool enabled = true;
    bool running = false;
    bool started = false;
    bool scheduled = false;
    bool dying = false;

    Connections enabledConnections;
    Connections aliveConnections;
    std::optional<TaskScope> enabledTasks;
    std::optional<TaskScope> aliveTasks;
};

} // namespace vellora::engine
