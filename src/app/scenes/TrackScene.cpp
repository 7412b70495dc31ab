/*
 * Builds everything a race on one track needs under a single root: scenery, gates, finish area,
 * cameras, sound, the race itself and its screens. The course is loaded first and most parts are
 * made from it. If it cannot be read, or the simulation later reports that its set-up failed, the
 * same task takes the player back to the main menu and opens a popup.
 */
#include "app/scenes/TrackScene.h"

#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"
#include "framework/Systems.h"
#include "framework/phases/Phases.h"
#include "framework/settings/SettingsManager.h"
#include "framework/tracks/course/Course.h"
#include "presentation/adverts/AdsSurface.h"
#include "presentation/audio/TrackAudio.h"
#include "presentation/cameras/RaceCameras.h"
#include "presentation/cameras/TrackCameras.h"
#include "presentation/effects/DebugSkierLines.h"
#include "presentation/effects/looks/RaceEffects.h"
#include "presentation/scenery/CourseScenery.h"
#include "presentation/scenery/props/Gates.h"
#include "presentation/skier/SkierTemplates.h"
#include "presentation/skier/racing/FinishSequence.h"
#include "race/MandatoryTutorial.h"
#include "race/RaceHandler.h"
#include "race/SimulationManager.h"
#include "race/flow/SceneLoader.h"
#include "ui/race/RaceScreens.h"
#include "ui/results/ResultScreens.h"
#include "ui/tutorial/TutorialRace.h"

namespace vellora {
namespace {

/// Takes the player back to the menu from a track that cannot be raced, and says why.
engine::Task<> LeaveBrokenTrack() {
    // The condition is asked again until it holds. While the phase is anything but Ingame, the &&
    // stops before SetGamePhase, so no change is requested; once it is Ingame, the wait ends when
    // SetGamePhase accepts the change.
    co_await engine::Until([] {
        Systems& systems = Systems::Get();
        return systems.IsCurrentPhase(Phases::MainMenu::Ingame) &&
               systems.SetGamePhase(Phases::MainMenu::Main, [&systems](GamePhase) {
                   // This runs as the callback of the change to Main, so the popup is requested
                   // after the return to the menu and not from within the race.
                   systems.SceneLoader->GoToMainMenu();
                   systems.SetGamePhase(Phases::Popup::TrackLoadFailed);
               });
    });
}

// Puts the race's components on one object. The handler must exist before the simulation manager,
// which is constructed with a reference to it, and the tutorial component is added ahead of both
// on a tutorial track.
SimulationManager& BuildRace(engine::SceneObject& object, const TrackIdentifier& track) {
    if (track.IsTutorial) {
        object.Add<MandatoryTutorial>();
    }
    auto& handler = object.Add<RaceHandler>();
    const SimulationManager::Setup setup{.Track = track.TrackSoReference,
                                         .PlayerSkierTemplate = BuildPlayerSkier,
                                         .GhostSkierTemplate = BuildGhostSkier,
                                         .MakeCameras = MakeRaceCameras};
    auto& host = object.Add<SimulationManager>(setup, handler);
    // Detached, so the subscription does not end with this function. The task is tied to the host
    // and stops if the host is destroyed first.
    host.OnSetUpFailed.Subscribe([&host] { host.WhileAlive(LeaveBrokenTrack()); }).Detach();
    return host;
}

} // namespace

void BuildTrackScene(engine::SceneObject& root, const TrackIdentifier& track) {
    const auto course = root.GetWorld().Use<engine::Assets>().LoadNow<Course>(track.TrackReference).Result();
    if (!course) {
        // The failed load has logged why.
        root.Add<engine::Component>().WhileAlive(LeaveBrokenTrack());
        return;
    }
    engine::SceneObject& mountain = root.CreateChild("Track");
    ShowAdverts(BuildScenery(mountain, *course));
    BuildGates(mountain, *course);
    engine::SceneObject& arena = root.CreateChild("EndPosition");
    // The finish area takes its place and heading from the course's end pose, and the celebration
    // added further down belongs to the same object.
    arena.GetTransform().SetPose(course->EndPose.Position, engine::LookRotation(course->EndPose.Forward));
    arena.Add<FinishSequence>();
    BuildTrackCameras(root, *course);
    BuildTrackAudio(root, *course);
    SimulationManager& host = BuildRace(root.CreateChild("Race"), track);
    arena.Instantiate("Celebration", BuildCelebration);
    root.CreateChild("Debug Lines").Add<DebugSkierLines>(Systems::Get().SettingsManager->InputSettings);
    BuildRaceScreens(root);
    BuildResultScreens(root, *course);
    if (track.IsTutorial) {
        // Comes last because it works with the simulation manager that BuildRace returned.
        BuildTutorialRace(root, *course, host);
    }
}

} // namespace vellora
