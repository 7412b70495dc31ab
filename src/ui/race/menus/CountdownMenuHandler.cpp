#include "ui/race/menus/CountdownMenuHandler.h"

#include "framework/Systems.h"
#include "framework/phases/ActiveInPhase.h"
#include "framework/phases/Phases.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/AudioManager.h"
#include "race/RaceHandler.h"
#include "race/SimulationManager.h"

namespace vellora {

void CountdownMenuHandler::OnCreate() {
    // The race goes on the moment the count ends, and must not wait for its HUD behind an outro.
    if (auto* shown = Object().GetInParents<ActiveInPhase>()) {
        shown->OutroAnimationDurationSeconds = 0.0f;
    }
}

void CountdownMenuHandler::OnEnable() {
    const SimulationManager* host = SimulationManager::Instance();
    if (host && ActiveInPhase::IsActiveInCurrentPhase(Object())) {
        Begin();
        // A restart in the middle of the count leaves this screen up.
        WhileEnabled(host->GetRaceHandler().RaceRestarted.Subscribe(*this, &CountdownMenuHandler::Begin));
        // So does a race that stops in its first seconds without a menu, under the QA tools say, and goes on after
        // a count of its own, which must end by resuming it.
        WhileEnabled(
            Systems::Get().GetGamePhasesFor(Phases::Race::Meta)->OnPhaseStarted.Subscribe([this](GamePhase phase) {
                if (phase == Phases::Race::RaceCountdown) {
                    Begin();
                }
            }));
    }
}

void CountdownMenuHandler::Begin() {
    const SimulationManager& host = *SimulationManager::Instance();
    unpauseAfterwards =
        host.GetCurrentPlayerData().SkierStatus >= SkierStatus::RACING || host.Status() == SimulationStatus::Paused;
    mElapsedTime = -(unpauseAfterwards ? delayAfterPause : delayAtRaceStart);
    mDuration = unpauseAfterwards ? countdownDurationAfterPause : countdownDurationAtRaceStart;
    mStringIndex = -1;
    soundedStep = -1;
    hasBegun = true;
    Animate(0.0f);
    Go->SetShown(false);
}

void CountdownMenuHandler::OnFrame() {
    if (hasBegun && mElapsedTime <= mDuration) {
        UpdateCountdown();
    }
}

void CountdownMenuHandler::OnDisable() {
    if (std::exchange(hasBegun, false)) {
        mElapsedTime = mDuration;
        UpdateCountdown();
    }
}

void CountdownMenuHandler::UpdateCountdown() {
    mElapsedTime += GetTime().Delta;
    const float progress = mDuration > 0.0f ? engine::Clamp01(mElapsedTime / mDuration) : mElapsedTime >= 0.0f;
    const int stepCount = static_cast<int>(CountdownStrings.size());
    const float position = progress * static_cast<float>(stepCount);
    const int step = std::min(static_cast<int>(position), stepCount - 1);
    if (step != mStringIndex) {
        ShowStep(step);
    }
    Animate(engine::Clamp01(position - static_cast<float>(step)));
    if (progress >= 1.0f) {
        End();
    } else if (mElapsedTime >= 0.0f) {
        Sound(step);
    }
}

void CountdownMenuHandler::ShowStep(int step) {
    mStringIndex = step;
    CountdownText->SetText(CountdownStrings.at(static_cast<std::size_t>(step)));
    AudioManager::SetGlobalParameter(AudioManager::paramCountdown,
                                     static_cast<float>(std::ssize(CountdownStrings) - step));
}

/// A count that is cut short ends in silence.
void CountdownMenuHandler::Sound(int step) {
    if (hasBegun && std::exchange(soundedStep, step) != step && countdown) {
        countdown->Play();
    }
}

void CountdownMenuHandler::Animate(float share) {
    Step->SetOpacity(ColorOverTime.Evaluate(share)).SetScale(engine::Vector2(ScaleCurve.Evaluate(share)));
}

void CountdownMenuHandler::End() {
    GoText->SetText(GoString);
    Go->SetShown(true);
    AudioManager::SetGlobalParameter(AudioManager::paramCountdown, 0.0f);
    Sound(static_cast<int>(CountdownStrings.size()));
    if (const SimulationManager* host = SimulationManager::Instance(); host && unpauseAfterwards) {
        host->GetRaceHandler().FinishCountdown();
    }
}

} // namespace vellora
