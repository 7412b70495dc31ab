#pragma once

#include "engine/Application.h"
#include "framework/IStartupComponent.h"
#include "framework/Systems.h"

#include <map>

namespace vellora {

/// The start-up components, in the order in which they are initialised.
enum class StartupStep {
    Analytics,
    Services,
    Loadables,
    PlayerProfile,
    Settings,
    Compliance,
    GameData,
    Inventory,
    Season
};

/// What follows once they are all ready, in this order.
enum class CompletionStep { GhostLibrary, PostInitialized, Challenges, Interruption, Newsfeed, GhostDownloads };

/// The game while it is being put together, and from then on the owner of its managers. Each function of
/// setup/Setup.h adds one topic to it.
class Composition {
public:
    Composition(engine::Application& application, std::vector<std::string> commandLine)
        : App(application), World(application.GetWorld()), CommandLine(std::move(commandLine)) {}
    ~Composition();

    /// Makes a manager. It outlives every scene object, and every manager that is made after it.
    template <typename T, typename... Args>
    T& Make(Args&&... args) {
        return Keep(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <typename T>
    T& Keep(std::unique_ptr<T> manager) {
        return *static_cast<T*>(managers.emplace_back(std::move(manager)).get());
    }

    /// Makes a manager that components and later topics find with `Use<T>()`.
    template <typename T, typename... Args>
    T& Provide(Args&&... args) {
        T& manager = Make<T>(std::forward<Args>(args)...);
        World.Provide(manager);
        return manager;
    }

    template <typename T>
    T& Use() const {
        return World.Use<T>();
    }

    /// Adds an object to the permanent scene.
    engine::SceneObject& AddObject(std::string name, const engine::Template& build) {
        return World.Permanent().Instantiate(std::move(name), build);
    }

    engine::Application& App;
    engine::World& World;
    const std::vector<std::string> CommandLine;
    Systems Root;

    std::map<StartupStep, IStartupComponent*> StartupComponents;
    std::map<CompletionStep, std::function<void()>> AfterStartup;
    /// Raised at every fixed step, after the phase machines.
    Event<> FixedStep;
    /// Subscriptions between managers. They end before the first manager does.
    Connections Wiring;

private:
    std::vector<std::shared_ptr<void>> managers;
};

} // namespace vellora
