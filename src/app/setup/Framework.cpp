/*
 * Applies the configuration, creates the settings and the start-up sequencer, and installs the
 * component that drives the root at each fixed step. SetUpFramework leaves its results in
 * game.Root, where other set-up code finds them; BeginStartup, for one, dereferences Root.Startup.
 * Set-up code fills two collections, StartupComponents and AfterStartup: BeginStartup hands over
 * the first at once and runs the second when InitialisationComplete is raised. It therefore has to
 * come after the code that fills StartupComponents, as an entry added later would not reach the
 * sequencer.
 */
#include "app/setup/Setup.h"
#include "base/Console.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "framework/config/TomlConfig.h"
#include "framework/phases/PhaseTrigger.h"
#include "framework/phases/Phases.h"
#include "framework/settings/SettingsManager.h"
#include "framework/startup/PlatformBehavior.h"
#include "framework/startup/Startup.h"

namespace vellora {
namespace {

using namespace Phases;

constexpr int FullFrameRate = 60;
constexpr int WaitingFrameRate = 30;

/// The root's work at each fixed step, which comes before any other component's.
class RootStepper final : public engine::Component {
public:
    explicit RootStepper(Composition& composition) : game(composition) {}

private:
    int ExecutionOrder() const override { return -1000; }

    void OnFixedStep() override {
        CoreSystems& core = game.Root;
        // Phases are updated first, so the frame-rate choice and the subscribers of FixedStep run
        // after this step's phase changes.
        core.UpdatePhases();
        // Without a value the application keeps the target it already has.
        if (const auto rate = core.LimitFramerate.TargetFrameRate(core.Config, Use<engine::Platform>().RefreshRate())) {
            game.App.SetTargetFrameRate(*rate);
        }
        game.FixedStep.Raise();
    }

    Composition& game;
};

void ApplyConfiguration(Composition& game) {
    const auto& folders = game.Use<engine::Folders>();
    auto& assets = game.Use<engine::Assets>();
    // Registered first, so that the text is already there under its key when the override step
    // receives the same assets.
    assets.RegisterText(TomlConfig::ConfigAssetAdressableKey, folders.Content() / TomlConfig::ConfigFileName);
    TomlConfig::OverrideConfigWithUserConfig(game.Root.Config, assets, folders);
}

void MakeSettings(Composition& game) {
    // The thumb controls tuck by themselves, which would shut the keyboard out.
    const ControlType controls =
        game.Use<engine::Platform>().HasTouchScreen() ? ControlType::ThumbControls : ControlType::Buttons;
    auto& settings = game.Make<SettingsManager>(game.Use<engine::Preferences>(), controls);
    settings.EnableLowFideltyMode = game.Use<engine::Renderer>().Quality == engine::QualityLevel::Low;
    game.Root.SettingsManager = &settings;
}

void SeedRandom(Composition& game) {
    const engine::TimeSpan fraction = engine::ToCivil(game.Use<engine::Clock>().LocalNow()).Fraction;
    // Only whole milliseconds of the fraction count: 123.4567 ms gives the seed 123.
    game.Use<engine::Random>().Seed(static_cast<std::uint64_t>(fraction / std::chrono::milliseconds(1)));
}

} // namespace

void SetUpFramework(Composition& game) {
    ApplyConfiguration(game);
    MakeSettings(game);
    SeedRandom(game);
    game.Root.Startup = &game.Make<Startup>(game.World.GetScheduler(), game.Root, MainMenu::Main, MainMenu::Tutorial);
    game.Root.LimitFramerate.Situations = {{{MainMenu::Startup}, WaitingFrameRate}, {{}, FullFrameRate}};
    // Gives the application a target right away, before RootStepper exists to choose one at a
    // fixed step.
    game.App.SetTargetFrameRate(FullFrameRate);
    // A start-up component may ask for a pop-up before the first fixed step, and must find the machines free.
    game.Root.UpdatePhases();
    // A key pressed while one screen makes way for the next is meant for the next.
    game.Wiring += game.Use<engine::Input>().HoldPressesWhile([&core = game.Root] { return core.IsChangingPhase(); });

    game.AddObject("Systems", [&](engine::SceneObject& root) {
        root.Add<RootStepper>(game);
        game.Root.PlatformBehavior = &root.Add<PlatformBehavior>();
        root.Add<PhaseTrigger>(MainMenu::Meta,
                               std::vector<PhaseTrigger::Trigger>{{MainMenu::Main, Race::Idle},
                                                                  {MainMenu::Loading, Race::Idle},
                                                                  {MainMenu::TrackSelection, Race::Idle}});
    });
}

void BeginStartup(Composition& game) {
    // Filed as one more completion step, so the event is raised from the same loop as the others.
    game.AfterStartup[CompletionStep::PostInitialized] = [&game] { game.Root.PostInitialzed.Raise(); };
    // Subscribed before StartInitialization is called below, so that a completion raised during
    // that call is not missed.
    game.Wiring += game.Root.Startup->InitialisationComplete.Subscribe([&game] {
        for (const auto& [step, complete] : game.AfterStartup) {
            complete();
        }
        if (game.Use<engine::Platform>().GetSurface() == engine::Surface::Window) {
            Console::Info("Ready after {:.2f} s.", engine::Application::SecondsSinceLaunch());
        }
    });
    // The step keys are dropped here; the sequencer gets bare pointers in the order in which the
    // collection yields them.
    std::vector<IStartupComponent*> components;
    for (const auto& [step, component] : game.StartupComponents) {
        components.push_back(component);
    }
    game.Root.Startup->StartInitialization(std::move(components));
}

} // namespace vellora
