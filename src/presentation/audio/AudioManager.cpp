/*
 * Drives music, ambience and global audio parameters from the phases of the menu and the race.
 * OnCreate publishes the instance that the static operations go through, and OnStart connects
 * phases and settings. The finish and missed gates come from the current SimulationManager, which
 * Subscribe attaches to when a run begins and Unsubscribe lets go at its end or in the menu. While
 * isInMainMenu is set, race phases are ignored, so the menu must be left through Loading or Ingame
 * before they count.
 */
#include "presentation/audio/AudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Folders.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetSystem.h"
#include "framework/Systems.h"
#include "framework/cameras/CameraSystem.h"
#include "framework/phases/GamePhases.h"
#include "framework/phases/Phases.h"
#include "framework/settings/SettingsManager.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/Sounds.h"
#include "race/SimulationManager.h"

namespace vellora {
namespace {

constexpr std::string_view SfxBus = "bus:/SFXAndAmb";
constexpr std::string_view MusicBus = "bus:/Music";
constexpr std::string_view IsInMainMenu = "IsInMainMenu";
constexpr std::string_view IsEndOfRace = "IsEndOfRace";
constexpr std::string_view MusicTrack = "MusicTrack";

AudioManager* instance = nullptr;

// Null before a manager is created and after it is destroyed, which is what turns the static
// operations into no-ops.
engine::AudioSystem* Audio() {
    return instance ? &instance->Use<engine::AudioSystem>() : nullptr;
}

engine::SceneObject* CameraObject() {
    const CameraSystem* cameras = Systems::Instance() ? Systems::Get().CameraSystem : nullptr;
    return cameras ? &cameras->Object() : nullptr;
}

void MuteBus(std::string_view bus, bool doMute) {
    if (engine::AudioSystem* audio = Audio()) {
        audio->SetBusMuted(bus, doMute);
    }
}

} // namespace

AudioManager* AudioManager::Instance() {
    return instance;
}

void AudioManager::SetGlobalParameter(std::string_view parameterName, float value) {
    if (engine::AudioSystem* audio = Audio()) {
        audio->SetGlobalParameter(parameterName, value);
    }
}

void AudioManager::MuteSFX(bool doMute) {
    MuteBus(SfxBus, doMute);
}

void AudioManager::MuteMusic(bool doMute) {
    MuteBus(MusicBus, doMute);
}

bool AudioManager::IsSFXMuted() {
    return Audio() && Audio()->IsBusMuted(SfxBus);
}

bool AudioManager::IsMusicMuted() {
    return Audio() && Audio()->IsBusMuted(MusicBus);
}

engine::SceneObject* AudioManager::AttenuationObject() {
    // An object that was set wins while it exists; otherwise the camera stands in, which can
    // itself be null.
    return Audio() && Audio()->AttenuationObject ? Audio()->AttenuationObject.Get() : CameraObject();
}

void AudioManager::SetAttenuationObject(engine::SceneObject* object) {
    if (Audio() && object) {
        Audio()->AttenuationObject = object;
    }
}

std::optional<int> AudioManager::SkierLayer() {
    return instance ? instance->GetWorld().Layers().Find("Player") : std::nullopt;
}

// The state is sent as its number, PRERACE as 0 up to MAINMENU as 7, so reordering the enum
// changes what the audio events receive. It is stored before the event is raised, so handlers
// already read the new one. Setting the same state again raises the event again.
void AudioManager::SetCurrentGameState(GameState state) {
    _currGameState = state;
    SetGlobalParameter(paramGameState, static_cast<float>(state));
    OnAudioGameStateChanged.Raise(state);
}

void AudioManager::OnCreate() {
    // Comes first because emitters find no event while there is no instance.
    instance = this;
    ambienceRace = Object().Add<AudioEventEmitter>(Sounds::AmbienceRace);
    ambienceMenu = Object().Add<AudioEventEmitter>(Sounds::AmbienceMenu);
    flagMissed = Object().Add<AudioEventEmitter>(Sounds::GateMissed);
    music = Object().Add<AudioEventEmitter>(Sounds::Music);
}

void AudioManager::OnStart() {
    Audio()->Listener = CameraObject();
    SetAttenuationObject(CameraObject());
    Systems& systems = Systems::Get();
    GamePhases& menu = *systems.GetGamePhasesFor(Phases::MainMenu::Meta);
    GamePhases& race = *systems.GetGamePhasesFor(Phases::Race::Meta);
    WhileAlive(menu.OnPhaseEnding.Subscribe(*this, &AudioManager::OnMenuPhaseEnding));
    WhileAlive(race.OnPhaseEnding.Subscribe(*this, &AudioManager::OnRacePhaseEnding));
    FollowSettings();
    // Picks one of the two tracks at random, as 0 or 1; OnIngameStarted then alternates between
    // them.
    SetGlobalParameter(MusicTrack, Use<engine::Random>().Value() > 0.5f);
    // The menu may already be in a phase that began before the subscription above, so that phase
    // is handled here as if it had just been entered.
    if (const auto phase = menu.CurrentPhase()) {
        OnMenuPhaseEnding(std::nullopt, *phase);
    }
}

void AudioManager::OnDestroy() {
    Unsubscribe();
    // Cleared only if it still points here, so a manager that has since taken over stays in place.
    instance = instance == this ? nullptr : instance;
}

void AudioManager::FollowSettings() {
    if (SettingsManager* settings = Systems::Get().SettingsManager) {
        // The present values are applied by hand, so that the buses are right before any setting
        // changes.
        MuteSFX(settings->MuteSfx.Value());
        MuteMusic(settings->MuteMusic.Value());
        WhileAlive(settings->MuteSfx.ValueChanged.Subscribe(MuteSFX));
        WhileAlive(settings->MuteMusic.ValueChanged.Subscribe(MuteMusic));
    }
}

void AudioManager::OnMenuPhaseEnding(std::optional<GamePhase>, GamePhase newPhase) {
    using namespace Phases::MainMenu;
    // Coming from outside, Main or Startup runs the full entry once. After that, moves within the
    // menu only switch the parameter: Startup, Main, Customization gives 1, 1, 0.
    if (!isInMainMenu && (newPhase == Main || newPhase == Phases::MainMenu::Startup)) {
        OnMainMenuEntered();
    } else if (newPhase == Main || newPhase == Customization) {
        SetGlobalParameter(IsInMainMenu, newPhase == Main);
    } else if (newPhase == Loading || newPhase == Ingame) {
        SetGlobalParameter(IsInMainMenu, 0.0f);
        music->Stop();
        // Lets race phases through again, and makes the next Main count as a fresh entry.
        isInMainMenu = false;
        if (newPhase == Ingame) {
            OnIngameStarted();
        }
    }
}

void AudioManager::OnRacePhaseEnding(std::optional<GamePhase>, GamePhase newPhase) {
    using namespace Phases::Race;
    if (isInMainMenu) {
        return;
    }
    if (newPhase == PreRace) {
        OnIngameStarted();
    } else if (newPhase == RaceStarting) {
        OnRaceStarting();
    } else if (newPhase == Rewind) {
        SetCurrentGameState(GameState::REWIND);
    } else if (newPhase == RaceCountdown) {
        SetCurrentGameState(GameState::COUNTDOWN);
    } else if (newPhase == RacePaused) {
        SetCurrentGameState(GameState::RACEPAUSED);
    } else if (newPhase == CoreLoop) {
        SetCurrentGameState(GameState::CORELOOP);
    }
}

void AudioManager::OnMainMenuEntered() {
    SetGlobalParameter(IsInMainMenu, 1.0f);
    SetAttenuationObject(CameraObject());
    SetCurrentGameState(GameState::MAINMENU);
    ambienceRace->Stop();
    ambienceMenu->Play(true);
    // Passing true keeps music that is already playing from fading out and starting over.
    music->Play(true);
    isInMainMenu = true;
    // A simulation that is still around must not bring its finish or its missed gates into the
    // menu.
    Unsubscribe();
}

void AudioManager::OnIngameStarted() {
    // Done before the early return, since the simulation may not have existed when the state
    // became PRERACE.
    Subscribe();
    // Both the Ingame and the PreRace phase lead here. A second pass would flip MusicTrack back
    // and undo the change of track.
    if (_currGameState == GameState::PRERACE) {
        return;
    }
    SetCurrentGameState(GameState::PRERACE);
    SetAttenuationObject(CameraObject());
    ambienceRace->Play(true);
    ambienceMenu->Stop();
    SetGlobalParameter(MusicTrack, Audio()->GlobalParameter(MusicTrack) > 0.0f ? 0.0f : 1.0f);
    music->Stop();
}

void AudioManager::OnRaceStarting() {
    Subscribe();
    SetCurrentGameState(GameState::RACESTARTING);
    // Relies on Subscribe having filled subscribedHost. Without a host this passes null, which is
    // ignored, so the previous object stays.
    SetAttenuationObject(subscribedHost ? subscribedHost->PlayerSkierObject() : nullptr);
    ambienceRace->Play(true);
    ambienceMenu->Stop();
    music->Stop();
}

void AudioManager::OnEndOfRace(const SimulationManager& host) {
    using Result = SimulationManager::RaceResultType;
    // A missing result counts as having no opponent, and that sets the parameter to 1 just as a
    // win does.
    const Result result = host.GetRaceResult().value_or(Result::NoOpponent);
    SetGlobalParameter(paramIsFaster, result == Result::Won || result == Result::NoOpponent);
    SetCurrentGameState(GameState::ENDOFRACE);
    SetGlobalParameter(IsInMainMenu, 0.0f);
    SetGlobalParameter(IsEndOfRace, 1.0f);
    music->Play(true);
    Unsubscribe();
    SetAttenuationObject(CameraObject());
}

void AudioManager::Subscribe() {
    SimulationManager* host = SimulationManager::Instance();
    // Repeated calls for the same host change nothing, so no event is handled twice. A new host
    // replaces the old one's connections, and after Unsubscribe even the same host is attached
    // again.
    if (!host || host == subscribedHost.Get()) {
        return;
    }
    Unsubscribe();
    subscribedHost = host;
    hostConnections += host->OnStatusChange.Subscribe([this, host](SimulationStatus, SimulationStatus newStatus) {
        if (newStatus == SimulationStatus::Finished) {
            OnEndOfRace(*host);
        }
    });
    hostConnections +=
        host->GetEventDelegates(false).OnFlagMissed.Subscribe([this](const auto&) { flagMissed->Play(); });
}

void AudioManager::Unsubscribe() {
    hostConnections.Clear();
    subscribedHost = nullptr;
}

void BuildGameAudio(engine::SceneObject& root) {
    engine::World& world = root.GetWorld();
    // Events are registered before any emitter looks up its name, because an emitter drops a name
    // that is unknown.
    world.Use<engine::AudioSystem>().Register(
        engine::ReadAudioEvents(world.Use<engine::Folders>().Content() / "audio"));
    root.Add<AudioManager>();
    auto& click = root.Add<AudioEventEmitter>(Sounds::Click);
    click.preload = true;
    // The subscription is tied to the emitter that the lambda refers to, so it cannot outlive it.
    click.WhileAlive(world.Use<engine::WidgetSystem>().Clicked.Subscribe([&click](const auto&) { click.Play(); }));
}

} // namespace vellora
