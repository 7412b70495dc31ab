/*
 * Ties the gates of a track scene to the race simulation. The constructor collects the gates,
 * turns and sorts them along the track's curve, and from then on a position in that list serves as
 * the simulation's gate number. Hits reach one gate through `OnFlagHit`, as an impulse and, for a
 * soft or hard one, a sound. `Update` reads the player's current flag pair to choose the gates
 * whose pillars show.
 */
#include "race/gates/GameRaceWorld.h"

#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "framework/settings/SettingsManager.h"
#include "framework/tracks/DMathUtil.h"
#include "framework/util/Lists.h"
#include "race/SimulationManager.h"
#include "race/gates/Gate.h"
#include "race/recorder/DaReManager.h"

namespace vellora {
namespace {

/// In newton seconds on a flag's spring: a hard hit bends a flag of the courses some 75° the way that the skier goes,
/// a soft one half as far. Either way it swings back and stays planted, as a hinged race pole does.
constexpr float HardHitPush = 16;
constexpr float SoftHitPush = 8;

// Zero, and so no pillars at all, when the player has switched the indicators off or there is no
// settings manager to ask.
int GatesWithPillars() {
    const Systems& systems = Systems::Get();
    const bool isOn = systems.SettingsManager && systems.SettingsManager->ShowFlagIndicators.Value();
    return isOn ? systems.Config.ShownGatePillarsCount.IntValue() : 0;
}

} // namespace

std::vector<GateInfo> GateInfo::BuildSortedGateInfos(const std::vector<Gate*>& gates, const SegmentedCurve& spline) {
    std::vector<GateInfo> infos;
    for (Gate* gate : gates) {
        // A flag that is down is not where its gate is.
        gate->ResetFlags();
        gate->EnsureLeftFlagIsLeft(spline);
        infos.push_back({gate, gate->CalcDistanceOnSpline(spline)});
    }
    // This order numbers the gates: those at 210, 35 and 120 metres get the indices 2, 0 and 1.
    std::sort(infos.begin(), infos.end(),
              [](const GateInfo& a, const GateInfo& b) { return a.SplinePosition < b.SplinePosition; });
    return infos;
}

// `host` is declared before `gates`, so it is already bound when the list is built from it. The
// pillars stay as they are until `Update` is called.
GameRaceWorld::GameRaceWorld(SimulationManager& raceHost)
    : host(raceHost), gates(GateInfo::BuildSortedGateInfos(host.Object().Root().GetAllInChildren<Gate>(),
                                                           *host.GetParameters().TrackCurve)) {
    connections += host.GetEventDelegates(false).OnFlagHit.Subscribe(*this, &GameRaceWorld::OnFlagHit);
    if (SettingsManager* settings = Systems::Get().SettingsManager) {
        connections += settings->ShowFlagIndicators.ValueChanged.Subscribe([this](bool) { Update(); });
    }
}

void GameRaceWorld::Update() {
    const int current = host.GetCurrentPlayerData().CurrentFlagPair;
    const int shown = GatesWithPillars();
    for (int index = 0; index < std::ssize(gates); ++index) {
        if (Gate* gate = GateAt(index)) {
            // With `current` at 3 and `shown` at 2, gates 3 and 4 show their pillars and gates 0
            // to 2 lose theirs.
            gate->SetShowPillars(index >= current && index - current < shown);
        }
    }
}

void GameRaceWorld::Reset() {
    Recording::DaRe& recorder = host.GetWorld().Shared<DaRes>().input;
    // Asked before `end`, so that the answer is about the pass that is being ended. The flags are
    // not touched here; `ResetFlagPairs` stands them up.
    const bool wasRecording = recorder.isRecording();
    recorder.end();
    if (wasRecording && recorder.stream) {
        recorder.stream->saveToFile("race");
    }
    recorder.close();
}

void GameRaceWorld::ResetFlagPairs() {
    for (int index = 0; index < std::ssize(gates); ++index) {
        ResetFlagPair(index);
    }
}

void GameRaceWorld::ResetFlagPair(int index) {
    if (const Gate* gate = GateAt(index)) {
        gate->ResetFlags();
    }
}

void GameRaceWorld::OnFlagHit(const FlagHitEvent& hit) {
    Gate* gate = GateAt(hit.FlagNumber);
    if (!gate) {
        return;
    }
    switch (hit.FlagHitType) {
        case FlagHitType::None: break;
        case FlagHitType::Aero: gate->PlayAeroHitAnimation(hit.IsLeftFlag, hit.IsOnLeftSideOfFlag); break;
        case FlagHitType::Soft:
            gate->PlayHitSound(hit.IsLeftFlag, false);
            gate->Bend(hit.IsLeftFlag, WayOfSkier(*gate, hit.IsLeftFlag) * SoftHitPush);
            break;
        case FlagHitType::Hard:
            gate->PlayHitSound(hit.IsLeftFlag, true);
            gate->Bend(hit.IsLeftFlag, WayOfSkier(*gate, hit.IsLeftFlag) * HardHitPush);
            break;
    }
}

engine::Vector3 GameRaceWorld::WayOfSkier(const Gate& gate, bool isLeftFlag) const {
    engine::Vector3 way = DMathUtil::GetVector3(host.GetCurrentPlayerData().Velocity);
    way.y = 0;
    // Measured without the height, so a skier who moves straight down counts as stopped too.
    // Normalizing a zero vector would give no usable direction.
    if (glm::length(way) < 0.1f) {
        // A skier who has all but stopped pushes the flag back against the way that it faces.
        way = -gate.Flag(isLeftFlag).Panel->GetTransform().Forward();
        way.y = 0;
    }
    // Speed does not matter, only direction: a velocity of (3, -2, 4) gives (0.6, 0, 0.8), and a
    // soft hit then pushes with (4.8, 0, 6.4).
    return glm::normalize(way);
}

// Null for an index outside the list and also for an entry whose gate reference is empty, so
// callers need just one test.
Gate* GameRaceWorld::GateAt(int index) const {
    return Util::IsValidIndex(gates, index) ? gates[static_cast<std::size_t>(index)].GateObject.Get() : nullptr;
}

} // namespace vellora
