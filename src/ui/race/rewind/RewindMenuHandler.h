#pragma once

#include "engine/animation/Curve.h"
#include "engine/widgets/controls/Button.h"
#include "math/F64.h"
#include "ui/race/hud/RaceReadouts.h"
#include "ui/race/rewind/RewindTutorialScreen.h"

namespace vellora {

class RewindTrailRenderer;
enum class SimulationStatus;

/// The screen after a crash. It moves the race back in time until the player continues from there; when the time for
/// that runs out, or on request, the skier is put back on the track instead.
class RewindMenuHandler : public engine::Component {
public:
    void RewindPressed();
    void RewindReleased();
    void ContinueClicked();
    void ManualRespawn();
    void RestartRace();

    /// From the share of the rewind time that is spent to the share of the frames that is rewound.
    engine::Curve rewindCurve = engine::Curve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}});
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> rewindButton;
    /// Filled by the time that is left.
    engine::Ref<engine::Box> rewindProgressImage;
    RaceReadouts readouts;
    engine::Ref<RewindTutorialScreen> tutorialScreen;
    /// Puts a `RewindTrailRenderer` on its root. Without it the way is not shown.
    engine::Template trailTemplate;

    Event<> OnRewindStart;
    Event<> OnRewindStop;

private:
    void OnEnable() override;
    void OnFrame() override;

    void BeginVisit(SimulationManager& host);
    void StartTrail(const SimulationManager& host);
    void FadeoutTrailOnResume(SimulationStatus oldStatus, SimulationStatus newStatus);
    engine::Task<> StartRewinding();
    void OnSimulationStatusChanged(SimulationStatus oldStatus, SimulationStatus newStatus);
    void Rewind(SimulationManager& host);
    void CommitRewind(SimulationManager& host);
    void RespawnInRace(SimulationManager& host);
    void UpdateButtons();
    void UpdateUI(const SimulationManager& host);

    F64 minRewindSeconds;
    F64 maxRewindSeconds = F64::One;
    int maxFramesToRewind = 0;
    /// Seconds spent rewinding in this visit.
    F64 currentRewindTime;
    /// It stays on while the pause menu hides the screen, so that the visit then goes on where it was.
    bool mIsRewinding = false;
    bool tutorialEnabled = false;
    engine::TaskHandle delayedStart;
    Connection restarts;
    engine::Ref<RewindTrailRenderer> m_rewindTrailRenderer;
    Connection trailFade;
};

} // namespace vellora
