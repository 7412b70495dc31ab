/*
 * Takes one course through three acts on the same Journey and passes `show` a name at each moment
 * worth a picture. The first act chases a ghost, crashes and rewinds; the second and third drop
 * the ghost and restart, so they need the track that `TourCourse` entered. The last act watches a
 * list of conditions frame by frame while the race runs to its finish.
 */
#include "journeys/CourseTour.h"

#include "engine/assets/Assets.h"
#include "framework/tracks/DMathUtil.h"
#include "framework/tracks/TrackList.h"
#include "framework/tracks/course/Course.h"
#include "race/RaceHandler.h"
#include "race/ghosts/GhostChallenger.h"
#include "ui/tutorial/TutorialTriggerEventsController.h"

#include <list>

namespace vellora::test {
namespace {

using ShowMoment = std::function<void(std::string_view)>;

/// Something that happens by itself in a race, and is shown when it has lasted for some frames.
struct RaceMoment {
    std::string_view Name;
    int Frames;
    std::function<bool()> Holds;
    // Frames in a row for which `Holds` was true; one false frame sets it back to 0.
    int Lasted = 0;
};

// The returned conditions keep references to `game` and `course`, so both must outlive the list.
std::list<RaceMoment> MomentsOfARace(const Journey& game, const vellora::Course& course) {
    const auto skier = [&game] { return game.Skier(); };
    const auto isAtGate = [skier, &course] {
        // A negative index turns into a huge one here and fails the size test below, before
        // `Gates` is read.
        const auto gate = static_cast<std::size_t>(skier().CurrentFlagPair);
        return gate > 3 && gate < course.Gates.size() &&
               glm::distance(course.Gates[gate].Middle(), DMathUtil::GetVector3(skier().Position)) < 9.0f;
    };
    return {{"gate", 1, isAtGate}, {"jump", 20, [skier] { return skier().IsFlying; }}};
}

bool IsBehindGhost(const Journey& game) {
    const engine::Vector3 gap =
        DMathUtil::GetVector3(game.Host().GetCurrentGhostData().Position - game.Skier().Position);
    // The second test asks that the ghost be ahead: one 6 away but straight to the side has a dot
    // product of 0 and does not count.
    return glm::length(gap) > 5.0f && glm::dot(gap, DMathUtil::GetVector3(game.Skier().Forward())) > 3.0f;
}

/// Behind the fastest challenger, and then into the trees.
void TourAChase(Journey& game, const TrackIdentifier& track, const ShowMoment& show) {
    auto& assets = game.GetWorld().Use<engine::Assets>();
    // Set before "Start" is tapped, so that the race begins with this ghost.
    game.Host().GhostData = GhostChallengerContainer::ForTrack(track, assets).GhostChallengers.back().Load(assets);
    game.Tap("Start");
    game.WaitUntil([&] { return game.Skier().SkierStatus == SkierStatus::STARTING; }, "the launch");
    game.Wait(1.2);
    show("start");
    if (track.IsTutorial) {
        // It races no ghost.
        game.SkiFor(240);
    } else {
        game.SkiUntil([&] { return IsBehindGhost(game); }, "the ghost to lead");
        show("ghost");
    }
    game.Crash();
    game.Wait(0.3);
    show("crash");
    game.WaitUntil([&] { return game.Host().TotalRewindFrames() > 70; }, "the rewind");
    show("rewind");
}

void RestartAlone(Journey& game) {
    game.Host().GhostData = nullptr;
    game.Host().GetRaceHandler().RestartRace(HostGameManager::RestartMode::SkipIntro);
    game.WaitUntil([&] { return game.Skier().SkierStatus == SkierStatus::STARTING; }, "the launch");
    game.WaitForPhase(Phases::Race::CoreLoop);
}

/// Harder than the line of a gentle course ever asks for.
void TourATurn(Journey& game, const ShowMoment& show) {
    RestartAlone(game);
    game.SkiFor(80);
    // A turn begun in the air would show no carve.
    game.WaitUntil([&] { return !game.Skier().IsFlying; }, "the snow");
    game.HoldKey(engine::Key::Right);
    game.Wait(0.55);
    show("carve");
    game.ReleaseKey(engine::Key::Right);
}

/// Alone, so that it ends with the whole celebration.
void TourARace(Journey& game, const TrackIdentifier& track, const ShowMoment& show) {
    RestartAlone(game);
    const auto course = game.GetWorld().Use<engine::Assets>().LoadNow<vellora::Course>(track.TrackReference).Result();
    std::list<RaceMoment> moments = MomentsOfARace(game, *course);
    const auto showIfDue = [&show](RaceMoment& moment) {
        // A jump needs 20 frames: a flight of 19 falls back to 0 on landing, while the 20th frame
        // shows it and takes it off the list, so it is not shown twice.
        moment.Lasted = moment.Holds() ? moment.Lasted + 1 : 0;
        if (moment.Lasted == moment.Frames) {
            show(moment.Name);
        }
        return moment.Lasted == moment.Frames;
    };
    // The comma drops the result of `remove_if`; the status alone ends the run.
    game.SkiUntil([&] { return moments.remove_if(showIfDue), game.Host().Status() == SimulationStatus::Finished; },
                  "the finish");
    game.Wait(3.0);
    show("finish");
}

} // namespace

void TourCourse(Journey& game, std::string_view track, const ShowMoment& show) {
    game.EnterTrack(track);
    const TrackIdentifier& identifier = *game.GetWorld().Use<TrackList>().FindIdentifierForTrackName(track);
    // The tutorial's lessons would stop the clock, and the chase with it.
    for (TutorialTriggerEventsController* stop :
         game.GetWorld().FindComponents<TutorialTriggerEventsController>(engine::Search::IncludeInactive)) {
        stop->Object().SetActive(false);
    }
    TourAChase(game, identifier, show);
    TourATurn(game, show);
    TourARace(game, identifier, show);
}

} // namespace vellora::test
