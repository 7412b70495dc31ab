#pragma once

#include "engine/widgets/Label.h"
#include "framework/BuildInformation.h"
#include "ui/debug/QAPlayerUtil.h"

namespace vellora {

class QAToolsMenu;
struct PlayerProfile;

/// One entry of the testers' menu: a button, which also closes the menu, or a switch.
class QAToolButton final : public engine::Component {
public:
    explicit QAToolButton(engine::Label& label) : m_label(label) {}

    void Initialize(QAToolsMenu& menu, std::string caption, std::function<void()> action);
    void Initialize(QAToolsMenu& menu, std::string caption, std::function<void(bool)> toggleAction, bool isOn);
    void OnClick();

private:
    enum class State { None, ToggledOn, ToggledOff };

    void Initialize(QAToolsMenu& menu, std::string caption, State state);
    void UpdateLabel();

    engine::Ref<engine::Label> m_label;
    engine::Ref<QAToolsMenu> m_menu;
    std::string m_text;
    State m_state = State::None;
    std::function<void()> m_buttonAction;
    std::function<void(bool)> m_toggleAction;
};

/// The testers' menu of warps, grants and resets. Its entries need the managers, so it opens only after start-up.
class QAToolsMenu final : public engine::Component {
public:
    /// Opening pauses a running race, which closing then resumes.
    void SetMenuActive(bool isOpen);
    void AddButtons();
    engine::SceneObject* ButtonParent() const { return m_buttonParent.Get(); }

    static void ResetMandatoryTutorialFlag();
    static void ResetSkiSettingsTutorialFlag();
    static void ResetRewindTutorialFlag();

    /// Otherwise it removes its object and the frame-rate overlay when it starts.
    bool IsKept = !BuildInformation::IsRetailBuild;
    engine::Ref<engine::SceneObject> m_activeView;
    engine::Ref<engine::SceneObject> m_inactiveView;
    engine::Ref<engine::SceneObject> m_buttonParent;
    /// Puts a `QAToolButton` on or below its root.
    engine::Template m_buttonTemplate;
    engine::Ref<engine::Label> m_debugInfoText;
    engine::Ref<engine::SceneObject> frameRateOverlay;
    std::optional<QAPlayerUtil> m_qaPlayerUtil;

private:
    static void ModifyPlayerProfile(const std::function<void(PlayerProfile&)>& modification);

    void OnStart() override;
    void OnFrame() override;
    template <typename... Behaviour>
    void AddEntry(const std::string& caption, Behaviour... behaviour);
    void AddRaceButtons();
    void AddPlayerButtons();
    void AddChallengeButtons();
    /// Switches for the lines drawn at the skier in a race.
    void AddSkierLineSwitches();

    bool m_unpauseWhenClosing = false;
    bool m_showTrackProgress = false;
};

} // namespace vellora
