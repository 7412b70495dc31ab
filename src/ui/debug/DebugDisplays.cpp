/*
 * Feeds three debug read-outs: the build's name, the player's input and the phases of a state
 * machine. The build text is written once at the start, the input is read anew in each frame while
 * its setting is on, and the phase viewer waits for its machine and then follows that machine's
 * events.
 */
#include "ui/debug/DebugDisplays.h"

#include "framework/BuildInformation.h"
#include "framework/Systems.h"
#include "framework/settings/SettingsManager.h"
#include "race/SimulationManager.h"

#include <fmt/core.h>

namespace vellora {

namespace {

// Callers keep the view in `data` after the call, so the characters of a name must not live inside
// the phase passed in.
std::string_view PhaseName(std::optional<GamePhase> phase) {
    return phase ? phase->Name : std::string_view();
}

} // namespace

std::string BuildInformationUI::GetShortBuildInformation() {
    return "Game Version " + BuildInformation::VersionString() + " : " + GetServiceEnvironment();
}

std::string BuildInformationUI::GetServiceEnvironment() {
    constexpr std::string_view afterScheme = "://";
    const std::string_view url = Systems::Get().Config.ServiceDiscoveryEndpoint.Value();
    const std::size_t scheme = url.find(afterScheme);
    // The host is cut out from the outside in: scheme, then path or query, then user, then port,
    // then whatever follows the first dot. A missing mark leaves the text as it is at that step.
    std::string_view host = url.substr(scheme == std::string_view::npos ? 0 : scheme + afterScheme.size());
    host = host.substr(0, host.find_first_of("/?#"));
    host = host.substr(host.find('@') == std::string_view::npos ? 0 : host.find('@') + 1);
    // An IPv6 host has colons of its own, so it is taken from between its brackets before a port
    // is looked for: `[::1]:80` gives `::1`.
    if (host.starts_with('[')) {
        host = host.substr(1, host.find(']') - 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return std::string(host.substr(0, host.find('.')));
}

void BuildInformationUI::UpdateBuildInformationText() {
    BuildInformationText->SetText(IsUsingShortBuildString ? GetShortBuildInformation()
                                                          : BuildInformation::GetBuildInformation());
}

void BuildInformationUI::ShowBuildInformation() {
    UpdateBuildInformationText();
    BuildInformationText->Object().Parent()->SetActive(true);
}

void BuildInformationUI::OnStart() {
    // This removes the whole object that the component sits on, with whatever else is on it.
    if (BuildInformation::IsRetailBuild && !IsPresentInRetailBuilds) {
        Object().Destroy();
    } else {
        ShowBuildInformation();
    }
}

void InputDebugUI::OnStart() {
    WhileAlive(Systems::Get().SettingsManager->InputSettings.OnChanged.Subscribe([this] { HandleInputChanges(); }));
    // The subscription reports changes alone, so the setting's present value is applied here.
    HandleInputChanges();
}

void InputDebugUI::OnFrame() {
    if (isEnabled) {
        UpdateValues();
    }
}

void InputDebugUI::HandleInputChanges() {
    isEnabled = Systems::Get().SettingsManager->InputSettings.enableDebugUI;
    skierDebugUIPanel->SetActive(isEnabled);
}

void InputDebugUI::UpdateValues() {
    const SimulationManager* host = SimulationManager::Instance();
    const SimulationInput input = host ? host->PlayerInput() : SimulationInput();
    // Digital steering wins unless it is zero: digital 0 with analog 0.5 shows 0.50. Without a
    // simulation, a default input is shown.
    const SNorm8 steering = input.SteeringDigital.Raw != 0 ? input.SteeringDigital : input.SteeringAnalog;
    inputText->SetText(fmt::format("X: {:.2f} | Y: {:.2f}", steering.ToFloat(), input.Throttle.ToFloat()));
    airborneText->SetText(host && host->GetCurrentPlayerData().IsFlying ? "True" : "False");
}

void GamePhaseViewerController::OnFrame() {
    // Tried in each frame until the machine exists. `OnDisable` resets the pointer, so a viewer
    // that is enabled again subscribes afresh and reads the phases anew.
    if (gamePhases || !CoreSystems::Instance()) {
        return;
    }
    gamePhases = CoreSystems::Instance()->GetGamePhasesFor(MetaphaseToView);
    if (gamePhases) {
        WhileEnabled(gamePhases->OnPhaseEnding.Subscribe(*this, &GamePhaseViewerController::OnPhaseEnding));
        WhileEnabled(gamePhases->OnPhaseStarted.Subscribe(*this, &GamePhaseViewerController::OnPhaseStarted));
        data = {.Current = PhaseName(gamePhases->CurrentPhase()), .Next = PhaseName(gamePhases->NextPhase())};
        UpdateUi();
    }
}

void GamePhaseViewerController::OnPhaseEnding(std::optional<GamePhase> ending, GamePhase next) {
    // The ending phase still counts as the current one. From A to B, this shows A as current and B
    // as next; `OnPhaseStarted` then shows A as previous and B as current.
    data.Current = PhaseName(ending);
    data.Next = next.Name;
    UpdateUi();
}

void GamePhaseViewerController::OnPhaseStarted(GamePhase started) {
    // The old `Current` is read before `data` is overwritten. `Next` becomes empty until another
    // phase begins to end.
    data = {.Previous = data.Current, .Current = started.Name};
    UpdateUi();
}

void GamePhaseViewerController::UpdateUi() {
    const auto show = [](const engine::Ref<engine::Label>& label, std::string_view name) {
        if (label) {
            label->SetText(std::string(name));
        }
    };
    show(MetaphaseText, MetaphaseToView.Name);
    show(PreviousGamephase, data.Previous);
    show(CurrentGamephase, data.Current);
    show(NextGamephase, data.Next);
}

} // namespace vellora
