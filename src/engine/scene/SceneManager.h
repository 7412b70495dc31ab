#pragma once

#include "engine/scene/SceneObject.h"

#include <deque>
#include <map>

namespace vellora::engine {

/// Loads scenes side by side. A scene is a tree of objects, known by its root, which is named after its address.
/// Requests are carried out in order at the start of a later frame, so an unload precedes a load asked for after it.
class SceneManager {
public:
    explicit SceneManager(World& owner) : world(owner) {}

    void Register(std::string address, Template build);
    bool IsRegistered(std::string_view address) const { return templates.contains(address); }

    /// Gives the scene's root once its components are enabled, and before they start. An unknown address or an
    /// error while building gives null and one log line.
    Future<Ref<SceneObject>> Load(std::string address);

    /// Unloading a scene that is already gone succeeds.
    Future<> Unload(Ref<SceneObject> root);

    Event<SceneObject&> SceneLoaded;
    /// Carries the address, after the scene's objects are destroyed.
    Event<const std::string&> SceneUnloaded;

private:
    friend class World;

    /// Carries out the oldest request, if any. One a frame, so that a loading screen gets drawn in between.
    void Update();
    Ref<SceneObject> LoadNow(const std::string& address);
    void UnloadNow(const Ref<SceneObject>& root);

    World& world;
    std::map<std::string, Template, std::less<>> templates;
    std::deque<std::function<void()>> requests;
};

} // namespace vellora::engine
