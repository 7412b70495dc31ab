/*
 * Builds the teaching side of the tutorial race: a welcome card before the start, and a stop on
 * the course for each lesson. Entering a stop freezes time, the frozen moment brings up the veil
 * and the page, and the right input hides both and lets time run again. The stops share one time
 * controller and one dimmer, and the events wired here connect them. Changes of the simulation's
 * status cut across all of this and end whatever stop is under way.
 */
#include "ui/tutorial/TutorialRace.h"

#include "engine/scene/TriggerVolume.h"
#include "framework/tracks/course/Course.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/Sounds.h"
#include "race/SimulationManager.h"
#include "race/tutorial/TutorialTimeController.h"
#include "ui/common/Kit.h"
#include "ui/tutorial/LessonPages.h"
#include "ui/tutorial/TutorialHighlightScreen.h"
#include "ui/tutorial/TutorialInputScreenSwitcher.h"
#include "ui/tutorial/TutorialTriggerEventsController.h"

namespace vellora {
namespace {

using engine::SceneObject;

struct LessonPlan {
    Lesson Topic;
    InputCheckType Answer;
    const char* Glyph;
};

// Both the welcome card's tiles and the stops come from this table, so a new lesson also needs a
// landmark, a title text and pages. The order here sets the order of the tiles, while the
// landmarks decide where the stops lie.
constexpr LessonPlan Lessons[] = {{Lesson::Steer, InputCheckType::Steering, "swap-horizontal"},
                                  {Lesson::Brake, InputCheckType::Brake, "chevron-double-down"},
                                  {Lesson::Tuck, InputCheckType::Any, "speedometer"}};

constexpr TutorialTimeController::Timing StopTiming{
    .FreezeDuration = 1.2f, .UnfreezeDuration = 2.0f, .InputEnableDelay = 1.0f};

/// Metres. Wider than the piste with its shoulders, and so deep that the skier comes to a standstill inside: a stop
/// that a pause has cut short then begins again.
const engine::Vector3 StopSize{120.0f, 40.0f, 20.0f};

float DistanceOf(const Course& course, const std::string& name) {
    // The name must match exactly, and the first match wins. A missing landmark ends the building
    // of the race with an exception.
    for (const Landmark& landmark : course.Landmarks) {
        if (landmark.Name == name) {
            return landmark.Distance;
        }
    }
    throw std::runtime_error("its course has no section named " + name);
}

void PlaceStop(SceneObject& object, const Course& course, float distance) {
    // Both points lie on the ground, so the box tilts with the slope. For a landmark at 500 m they
    // are at 500 m and 520 m, and the box is centred halfway between them: the stop begins about
    // at the landmark and not around it.
    const engine::Vector3 entry = course.Ground.PointAt(distance, 0.0f);
    const engine::Vector3 exit = course.Ground.PointAt(distance + StopSize.z, 0.0f);
    object.GetTransform().SetPose((entry + exit) * 0.5f, engine::LookRotation(exit - entry));
    object.Add<engine::TriggerVolume>(StopSize);
}

void BuildStop(SceneObject& lessons, const LessonPlan& plan, const Course& course, TutorialTimeController& time) {
    auto& object = lessons.CreateChild(NameOf(plan.Topic));
    // The volume has to be on the object before the controller, which looks it up when it is
    // created.
    PlaceStop(object, course, DistanceOf(course, NameOf(plan.Topic)));
    auto& stop = object.Add<TutorialTriggerEventsController>(plan.Answer);
    auto& pages = BuildLessonPages(object, plan.Topic, stop);
    auto& praise = object.Add<AudioEventEmitter>(Sounds::Confirm);

    const auto explain = [&stop, &pages] {
        stop.ShowDimmer();
        pages.ShowScreen();
    };
    const auto goOn = [&stop, &time, &praise, &pages] {
        praise.Play();
        pages.HideScreen();
        stop.HideDimmer();
        // Asked for before time is released, so that the end of the unfreezing cannot be missed.
        stop.SubscribeToTimeUnfrozenEvent();
        time.UnfreezeTime();
    };
    stop.m_onStarted.Subscribe(time, &TutorialTimeController::FreezeTime).Detach();
    stop.m_onTimeFrozen.Subscribe(explain).Detach();
    // The move made, the page makes way at once for the piste that it was about.
    stop.m_onInputReceived.Subscribe(goOn).Detach();
}

/// A pause, a crash or a restart abandons the stop: their screens need time to run.
void TeachOnlyWhileRunning(TutorialTimeController& time, TutorialHighlightScreen& dimmer, SimulationManager& host) {
    time.Object().SetActive(false);
    const auto follow = [&time, &dimmer](SimulationStatus, SimulationStatus status) {
        // Runs on every change of status, even one to Running, so no freeze or veil outlasts a
        // change. Switching the object off then disables the stops under it, and each drops what
        // it was waiting for.
        time.UnfreezeTime();
        dimmer.PlayOutro();
        time.Object().SetActive(status == SimulationStatus::Running);
    };
    // The host comes from outside this tree, so the subscription ends with the dimmer.
    dimmer.WhileAlive(host.OnStatusChange.Subscribe(follow));
}

void BuildWelcome(SceneObject& root) {
    auto& screen = Screen(root, "Welcome", {Phases::Race::PreRace}, ScreenLayer::Tutorial);
    auto& card = Card(screen, Text("Tutorial: Welcome Title"));
    card.SetWidth(704.0f).SetPadding(48.0f).SetAnchor(Anchor::Right, {-64.0f, 0.0f});
    SlideIn(card, {2 * Theme::Loose, 0.0f});
    Body(card, Text("Tutorial: Welcome"));
    auto& topics = Column(card, Theme::Tight);
    for (const LessonPlan& plan : Lessons) {
        auto& tile = Tile(topics);
        Icon(tile, plan.Glyph, Theme::IconSize, Theme::Glacier);
        Strong(tile, Text("Tutorial: " + NameOf(plan.Topic) + " Title"));
    }
}

} // namespace

void BuildTutorialRace(SceneObject& sceneRoot, const Course& course, SimulationManager& host) {
    auto& root = sceneRoot.CreateChild("Tutorial");
    BuildWelcome(root);
    // Kept apart from the lessons, so the veil can still fade out after they are switched off.
    auto& dimmer = root.CreateChild("Dimmer").Add<TutorialHighlightScreen>();
    // The stops become children of this object: there they find the time controller among their
    // parents, and one switch turns them all off.
    auto& time = root.CreateChild("Lessons").Add<TutorialTimeController>(StopTiming);
    for (const LessonPlan& plan : Lessons) {
        BuildStop(time.Object(), plan, course, time);
    }
    TeachOnlyWhileRunning(time, dimmer, host);
}

} // namespace vellora
