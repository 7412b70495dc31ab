/*
 * Places the positional sounds of a track as child objects below one "Sounds" object.
 * `BuildTrackAudio` walks the course and the scene's gates once, and afterwards the emitters act
 * by themselves. Crowds play by distance, the start crowd follows the game state of the
 * `AudioManager`, and the gate sounds answer each gate's `HitSound`. The gates must therefore be
 * in the scene before the build.
 */
#include "presentation/audio/TrackAudio.h"

#include "framework/tracks/course/Course.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/Sounds.h"
#include "race/gates/Gate.h"

namespace vellora {
namespace {

AudioEventEmitter& PlaceEmitter(engine::SceneObject& parent, std::string_view event, engine::Vector3 position) {
    engine::SceneObject& object = parent.CreateChild(std::string(event));
    object.GetTransform().SetPosition(position);
    auto& emitter = object.Add<AudioEventEmitter>(event);
    emitter.holdPositionOnPlayback = true;
    return emitter;
}

void AddCrowd(engine::SceneObject& parent, engine::Vector3 position, CrowdAudio::CrowdSize size) {
    AudioEventEmitter& emitter = PlaceEmitter(parent, Sounds::Crowd, position);
    emitter.playOnDistance = true;
    emitter.DopplerLevel = 0.35f;
    emitter.Object().Add<CrowdAudio>(emitter, size);
}

void AddHitSounds(engine::SceneObject& parent, Gate& gate) {
    // Each gate gets four emitters, one for each pair of side and strength. All four hear every
    // hit, and the filter lets one play: a soft hit on the left flag sounds only where `left` is
    // true and `hard` is false.
    for (const bool left : {true, false}) {
        const engine::Vector3 position = left ? gate.LeftFlagPosition() : gate.RightFlagPosition();
        for (const bool hard : {true, false}) {
            AudioEventEmitter& emitter =
                PlaceEmitter(parent, hard ? Sounds::GateHardHit : Sounds::GateSoftHit, position);
            // The handler keeps a reference to the emitter, so the subscription is tied to that
            // emitter and must not outlast it.
            emitter.WhileAlive(gate.HitSound.Subscribe([&emitter, left, hard](bool isLeft, bool isHard) {
                if (isLeft == left && isHard == hard) {
                    emitter.Play();
                }
            }));
        }
    }
}

} // namespace

CrowdAudio::CrowdAudio(AudioEventEmitter& emitter, CrowdSize size) : crowd(emitter), crowdSize(size) {}

void CrowdAudio::OnCreate() {
    // The enumerator's number is what gets sent, 0 for SMALL up to 2 for LARGE, so reordering
    // `CrowdSize` changes the sound.
    crowd->AddParamSetOnPlay(std::string(AudioManager::paramCrowdSize), static_cast<float>(crowdSize));
}

CrowdPreRaceAudio::CrowdPreRaceAudio(AudioEventEmitter& emitter) : crowdPreRace(emitter) {}

void CrowdPreRaceAudio::OnStart() {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) {
        return;
    }
    const auto onGameStateChanged = [this](AudioManager::GameState newGameState) {
        if (newGameState == AudioManager::GameState::PRERACE) {
            crowdPreRace->Play(true);
        }
    };
    WhileAlive(manager->OnAudioGameStateChanged.Subscribe(onGameStateChanged));
    // The state may have changed while the scene was loading.
    onGameStateChanged(manager->CurrentGameState());
}

void BuildTrackAudio(engine::SceneObject& root, const Course& course) {
    engine::SceneObject& sounds = root.CreateChild("Sounds");
    AudioEventEmitter& atStart = PlaceEmitter(sounds, Sounds::CrowdPreRace, course.Start.Position);
    atStart.Object().Add<CrowdPreRaceAudio>(atStart);

    bool onLeft = false;
    for (const CourseSpan& checkpoint : course.Checkpoints) {
        // The last checkpoint counts as the finish and has its large crowd at the end pose. It is
        // recognised by address, so the loop must go by reference.
        if (&checkpoint == &course.Checkpoints.back()) {
            AddCrowd(sounds, course.EndPose.Position, CrowdAudio::CrowdSize::LARGE);
        } else {
            // Flipped before use, so four checkpoints give left, right, left and then the finish.
            onLeft = !onLeft;
            AddCrowd(sounds, onLeft ? checkpoint.Left : checkpoint.Right, CrowdAudio::CrowdSize::SMALL);
        }
    }
    for (Gate* gate : root.GetAllInChildren<Gate>()) {
        AddHitSounds(sounds, *gate);
    }
}

} // namespace vellora
