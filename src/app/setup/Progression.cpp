/*
 * Creates the progression managers and connects them to the start-up sequence, the world and one
 * another. SetUpProgression files managers under start-up steps, from which BeginStartup later
 * collects them, and puts work that must wait for the end of start-up in AfterStartup. It needs
 * Root.Startup, which SetUpFramework creates, and the ServiceRegistry, which SetUpServices
 * publishes.
 */
#include "app/setup/Setup.h"
#include "engine/localization/Localization.h"
#include "framework/startup/Startup.h"
#include "presentation/adverts/AdvertAssets.h"
#include "progression/ProgressionManagers.h"
#include "progression/challenges/Manager.h"
#include "progression/content/LoadablesCustomization.h"
#include "progression/content/LoadablesManager.h"
#include "progression/rewards/RaceRewardHandler.h"
#include "race/flow/RaceObserver.h"
#include "services/backend/ServiceRegistry.h"

namespace vellora {
namespace {

void MakeChallenges(Composition& game, PlayerProfileManager& profiles) {
    const Challenges::Manager::Collaborators collaborators{.Profiles = profiles,
                                                           .Race = game.Make<RaceObserver>(game.Root.GlobalData),
                                                           .Clock = game.Use<engine::Clock>(),
                                                           .Time = game.World.GetTime(),
                                                           .Localization = game.Use<engine::Localization>(),
                                                           .Random = game.Use<engine::Random>()};
    auto& challenges = game.Make<Challenges::Manager>(
        collaborators, Challenges::ChallengeLibrary::Read(game.Use<engine::Folders>().Content()));
    game.Root.Challenges = &challenges;
    // Only Initialize waits for the end of start-up. Update is subscribed at once, so fixed steps
    // that come earlier can already call it.
    game.AfterStartup[CompletionStep::Challenges] = [&challenges] { challenges.Initialize(); };
    game.Wiring += game.FixedStep.Subscribe(challenges, &Challenges::Manager::Update);
}

void MakeRemoteContent(Composition& game, InventoryManager& inventory) {
    auto& loadables = game.Make<LoadablesManager>(game.Use<ServiceRegistry>(), game.Use<engine::Assets>());
    // The start-up step and the root point to the same object, which Make created above.
    game.StartupComponents[StartupStep::Loadables] = game.Root.LoadablesManager = &loadables;
    // Items can be installed after the inventory has been set up, so each such event makes it
    // refresh what is available.
    game.Wiring += loadables.OnItemsInstalled.Subscribe(inventory, &InventoryManager::RefreshAvailability);
    RegisterAdverts(game.World, game.Use<engine::Folders>().Content());
    game.AddObject("Loadables", [](engine::SceneObject& root) {
        root.Add<LoadablesCustomization>(LoadablesManager::CustomizationLabel, AdvertLabel);
    });
}

} // namespace

void SetUpProgression(Composition& game) {
    auto& managers = game.Make<ProgressionManagers>(game.Root, game.Use<ServiceRegistry>(), game.Use<engine::Assets>(),
                                                    game.Use<engine::Localization>(), game.Use<engine::Clock>());
    // The explicit type publishes the profile manager as an IPlayerOutfit, so its users need not
    // know the concrete class.
    game.World.Provide<IPlayerOutfit>(managers.Profiles);
    game.World.Provide(managers.RewardsTracker);
    game.Provide<RaceRewardHandler>(RaceRewardHandler::Read(game.Use<engine::Folders>().Content()));

    MakeRemoteContent(game, managers.Inventory);

    // A step holds one component: a second assignment to the same step would replace the first.
    game.StartupComponents[StartupStep::PlayerProfile] = &managers.Profiles;
    game.StartupComponents[StartupStep::GameData] = &managers.GameData;
    game.StartupComponents[StartupStep::Inventory] = &managers.Inventory;
    game.StartupComponents[StartupStep::Season] = &managers.Seasons;
    // The profile is read when this is called, so the answer follows its state at that time and
    // not during set-up.
    game.Root.Startup->IsTutorialDue = [&managers] { return !managers.Profiles.Profile().TutorialFirstRaceDone; };
    game.Wiring += managers.Profiles.OnAccountLanguageChanged.Subscribe(managers.News, &Newsfeed::Reload);
    game.AfterStartup[CompletionStep::Newsfeed] = [&managers] { managers.News.Initialize(); };
    MakeChallenges(game, managers.Profiles);
}

} // namespace vellora
