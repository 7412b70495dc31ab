#pragma once

#include "engine/scene/Component.h"
#include "framework/phases/GamePhase.h"

namespace vellora {

class AudioEventEmitter;
class SimulationManager;

/// Directs the game's sound: it follows the phases with the music, the ambience and the "GameState" that the authored
/// events listen to, and mutes the buses by the player's settings. Its static operations do nothing without one.
class AudioManager final : public engine::Component {
public:
    enum class GameState {
        UNINITIALIZED = -1,
        PRERACE,
        RACESTARTING,
        RACEPAUSED,
        CORELOOP,
        REWIND,
        COUNTDOWN,
        ENDOFRACE,
        MAINMENU
    };

    static constexpr std::string_view paramGameState = "GameState";
    /// In km/h.
    static constexpr std::string_view paramSpeed = "Speed";
    static constexpr std::string_view paramLean = "Lean";
    static constexpr std::string_view paramCurve = "Curve";
    static constexpr std::string_view paramHeight = "Height";
    static constexpr std::string_view paramSkierStatus = "SkierStatus";
    static constexpr std::string_view paramAngleDownhill = "AngleDownhill";
    static constexpr std::string_view paramIsFaster = "IsFaster";
    static constexpr std::string_view paramCountdown = "Countdown";
    static constexpr std::string_view paramCrowdSize = "crowdSize";
    static constexpr std::string_view paramIsOffTrack = "IsOffTrack";

    static AudioManager* Instance();
    static void SetGlobalParameter(std::string_view parameterName, float value);
    static void MuteSFX(bool doMute);
    static void MuteMusic(bool doMute);
    static bool IsSFXMuted();
    static bool IsMusicMuted();
    /// Whose distance decides how loud a 3D event is: the player's skier in a race, otherwise the camera.
    static engine::SceneObject* AttenuationObject();
    /// Ignores null.
    static void SetAttenuationObject(engine::SceneObject* object);
    /// None when no layer is named "Player".
    static std::optional<int> SkierLayer();

    GameState CurrentGameState() const { return _currGameState; }
    bool IsInMenu() const { return isInMainMenu; }
    void SetCurrentGameState(GameState state);

    Event<GameState> OnAudioGameStateChanged;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// So that the emitters of its scene find it.
    int ExecutionOrder() const override { return -300; }

    void FollowSettings();
    void OnMenuPhaseEnding(std::optional<GamePhase> oldPhase, GamePhase newPhase);
    void OnRacePhaseEnding(std::optional<GamePhase> oldPhase, GamePhase newPhase);
    void OnMainMenuEntered();
    void OnIngameStarted();
    void OnRaceStarting();
    void OnEndOfRace(const SimulationManager& host);
    void Subscribe();
    void Unsubscribe();

    engine::Ref<AudioEventEmitter> ambienceRace;
    engine::Ref<AudioEventEmitter> ambienceMenu;
    engine::Ref<AudioEventEmitter> flagMissed;
    engine::Ref<AudioEventEmitter> music;
    engine::Ref<SimulationManager> subscribedHost;
    Connections hostConnections;
    GameState _currGameState = GameState::UNINITIALIZED;
    bool isInMainMenu = false;
};

/// The template of the game's audio object: it reads content/audio, and holds the manager and the buttons' click.
void BuildGameAudio(engine::SceneObject& root);

} // namespace vellora
