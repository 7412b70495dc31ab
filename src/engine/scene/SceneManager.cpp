/*
 * Queues loads and unloads as closures and runs one per `Update`, resolving the caller's future at
 * its end. A load has the world build a tree from the template registered at the address; an
 * unload destroys the tree at once. Each then raises its event.
 */
#include "engine/scene/SceneManager.h"

#include "base/Console.h"
#include "engine/scene/World.h"

namespace vellora::engine {

void SceneManager::Register(std::string address, Template build) {
    templates.insert_or_assign(std::move(address), std::move(build));
}

Future<Ref<SceneObject>> SceneManager::Load(std::string address) {
    const Promise<Ref<SceneObject>> loaded;
    // The address is looked up when the request runs, so a template registered in the meantime
    // counts.
    requests.emplace_back([this, loaded, address = std::move(address)] { loaded.Resolve(LoadNow(address)); });
    return loaded.GetFuture();
}

Future<> SceneManager::Unload(Ref<SceneObject> root) {
    const Promise<> unloaded;
    requests.emplace_back([this, unloaded, root = std::move(root)] {
        UnloadNow(root);
        unloaded.Resolve();
    });
    return unloaded.GetFuture();
}

void SceneManager::Update() {
    if (!requests.empty()) {
        // Taken off the queue before it runs, so a request made meanwhile waits for a later call.
        const auto request = std::move(requests.front());
        requests.pop_front();
        request();
    }
}

Ref<SceneObject> SceneManager::LoadNow(const std::string& address) {
    const auto found = templates.find(address);
    if (found == templates.end()) {
        Console::Error("There is no scene at the address \"{}\".", address);
        return nullptr;
    }
    Ref<SceneObject> root;
    try {
        root = world.CreateRoot(address, found->second);
        // `root` is already set, so an exception from here is logged and the scene is still
        // returned.
        SceneLoaded.Raise(*root);
    } catch (...) {
        Console::ReportCurrentException(address);
    }
    return root;
}

void SceneManager::UnloadNow(const Ref<SceneObject>& root) {
    if (!root) {
        return;
    }
    // Copied, because `root` reads null after `DestroyNow`.
    const std::string address = root->Name();
    root->DestroyNow();
    try {
        SceneUnloaded.Raise(address);
    } catch (...) {
        Console::ReportCurrentException(address);
    }
}

} // namespace vellora::engine
