#pragma once

#include "engine/scene/Component.h"

namespace vellora {

class AudioEventEmitter;
struct Course;

/// Tells a crowd's emitter how many people it stands for.
class CrowdAudio final : public engine::Component {
public:
    enum class CrowdSize { SMALL, MEDIUM, LARGE };

    CrowdAudio(AudioEventEmitter& emitter, CrowdSize size);

private:
    void OnCreate() override;

    engine::Ref<AudioEventEmitter> crowd;
    CrowdSize crowdSize;
};

/// Starts the murmur at the start hut before each race.
class CrowdPreRaceAudio final : public engine::Component {
public:
    explicit CrowdPreRaceAudio(AudioEventEmitter& emitter);

private:
    void OnStart() override;

    engine::Ref<AudioEventEmitter> crowdPreRace;
};

/// Gives a track scene its crowds, and each of the gates that it already has its hit sounds.
void BuildTrackAudio(engine::SceneObject& root, const Course& course);

} // namespace vellora
