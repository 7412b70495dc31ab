/*
 * Ties two game phases to the tutorial's track: the menu's tutorial phase loads the race, and the
 * phase after its finish records it as done in the player's profile. The track is looked up once,
 * while the loader is built.
 */
#include "ui/tutorial/TutorialLevelSelector.h"

#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "framework/logging/Log.h"
#include "framework/phases/ActiveInPhase.h"
#include "framework/phases/Phases.h"
#include "race/tutorial/TutorialProgress.h"
#include "ui/menus/RaceLaunch.h"

namespace vellora {
namespace {

const TrackIdentifier& TutorialTrack(engine::World& world) {
    // The first track with the flag wins. Without one, building the loader throws.
    for (const TrackIdentifier& track : world.Use<TrackList>().TrackIdentifiers()) {
        if (track.IsTutorial) {
            return track;
        }
    }
    throw std::runtime_error("the track list has no tutorial");
}

template <typename Action>
void AtStartOf(GamePhase phase, engine::SceneObject& root, Action action) {
    // The child is active only during the phase, so its activation marks the phase's start. The
    // action may refer to the selector, which lives on the same root.
    ShowDuring(root.CreateChild(std::string(phase.Name)), {phase}).OnActivated.Subscribe(std::move(action)).Detach();
}

} // namespace

void TutorialLevelSelector::LoadTutorialLevel() {
    if (!Systems::Instance()) {
        Korvel::Log::Error("Systems instance was null!");
        return;
    }
    LoadQuickRace(MandatoryTutorialTrackIdentifier);
}

void TutorialLevelSelector::SetMandatoryTutorialDone() {
    MarkTutorialDone(&PlayerProfile::TutorialFirstRaceDone);
}

void BuildTutorialLoader(engine::SceneObject& root) {
    auto& selector = root.Add<TutorialLevelSelector>(TutorialTrack(root.GetWorld()));
    AtStartOf(Phases::MainMenu::Tutorial, root, [&selector] { selector.LoadTutorialLevel(); });
    AtStartOf(Phases::Race::TutorialFinished, root, [&selector] { selector.SetMandatoryTutorialDone(); });
}

} // namespace vellora
