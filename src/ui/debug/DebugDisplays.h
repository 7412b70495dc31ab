#pragma once

#include "engine/widgets/Label.h"
#include "framework/phases/GamePhase.h"

namespace vellora {

class GamePhases;

/// Names the build. A retail build removes its object, unless it is meant for players too.
class BuildInformationUI final : public engine::Component {
public:
    explicit BuildInformationUI(engine::Label& text) : BuildInformationText(text) {}

    static std::string GetShortBuildInformation();
    /// The first dot-separated label of the discovery endpoint's host name; empty when there is no endpoint.
    static std::string GetServiceEnvironment();

    void UpdateBuildInformationText();
    void ShowBuildInformation();

    bool IsUsingShortBuildString = true;
    bool IsPresentInRetailBuilds = false;

private:
    void OnStart() override;

    engine::Ref<engine::Label> BuildInformationText;
};

/// Shows the raw controls and whether the skier is in the air, while the control tuning asks for it.
class InputDebugUI final : public engine::Component {
public:
    InputDebugUI(engine::SceneObject& panel, engine::Label& input, engine::Label& airborne)
        : skierDebugUIPanel(panel), inputText(input), airborneText(airborne) {}

private:
    void OnStart() override;
    void OnFrame() override;
    void HandleInputChanges();
    void UpdateValues();

    engine::Ref<engine::SceneObject> skierDebugUIPanel;
    engine::Ref<engine::Label> inputText;
    engine::Ref<engine::Label> airborneText;
    bool isEnabled = false;
};

/// Shows the previous, the current and the next phase of one machine. Each label is optional.
class GamePhaseViewerController final : public engine::Component {
public:
    explicit GamePhaseViewerController(MetaPhase metaPhase) : MetaphaseToView(metaPhase) {}

    engine::Ref<engine::Label> MetaphaseText;
    engine::Ref<engine::Label> CurrentGamephase;
    engine::Ref<engine::Label> NextGamephase;
    engine::Ref<engine::Label> PreviousGamephase;

private:
    /// Each is empty where there is no such phase.
    struct Data {
        std::string_view Previous;
        std::string_view Current;
        std::string_view Next;
    };

    void OnFrame() override;
    void OnDisable() override { gamePhases = nullptr; }
    void OnPhaseEnding(std::optional<GamePhase> ending, GamePhase next);
    void OnPhaseStarted(GamePhase started);
    void UpdateUi();

    MetaPhase MetaphaseToView;
    Data data;
    GamePhases* gamePhases = nullptr;
};

} // namespace vellora
