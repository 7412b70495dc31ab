/*
 * Builds the testers' menu from a button template at start and carries out what its entries do.
 * AddButtons gathers the entries group by group, and AddEntry turns a caption and a callback into
 * an initialized QAToolButton, whose OnClick later runs that callback. Several groups are left out
 * when the manager or object they need is absent at that moment, so these must be in place before
 * OnStart. SetMenuActive swaps the two views and also decides whether the race is paused or
 * resumed.
 */
#include "ui/debug/QAToolsMenu.h"

#include "framework/Systems.h"
#include "framework/logging/Log.h"
#include "framework/scene/ObjectUtil.h"
#include "framework/settings/SettingsManager.h"
#include "framework/startup/Startup.h"
#include "framework/util/Memory.h"
#include "progression/challenges/Manager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/RaceHandler.h"
#include "race/SimulationManager.h"

namespace vellora {

void QAToolButton::Initialize(QAToolsMenu& menu, std::string caption, std::function<void()> action) {
    m_buttonAction = std::move(action);
    Initialize(menu, std::move(caption), State::None);
}

void QAToolButton::Initialize(QAToolsMenu& menu, std::string caption, std::function<void(bool)> toggleAction,
                              bool isOn) {
    m_toggleAction = std::move(toggleAction);
    Initialize(menu, std::move(caption), isOn ? State::ToggledOn : State::ToggledOff);
}

// State::None must go with a set m_buttonAction and the two toggled states with a set
// m_toggleAction, because OnClick picks the callback by state and calls it without testing it.
void QAToolButton::Initialize(QAToolsMenu& menu, std::string caption, State state) {
    m_menu = menu;
    m_text = std::move(caption);
    m_state = state;
    UpdateLabel();
}

void QAToolButton::OnClick() {
    if (m_state == State::None) {
        // The action runs before the menu closes, so a race that the menu paused is still paused
        // while it runs.
        m_buttonAction();
        m_menu->SetMenuActive(false);
        return;
    }
    // The state flips first, so callback and label both get the new value: a switch reading "Show
    // track progress: OFF" calls back with true and then reads "Show track progress: ON".
    m_state = m_state == State::ToggledOn ? State::ToggledOff : State::ToggledOn;
    m_toggleAction(m_state == State::ToggledOn);
    UpdateLabel();
}

void QAToolButton::UpdateLabel() {
    m_label->SetText(m_state == State::None ? m_text : m_text + (m_state == State::ToggledOn ? ": ON" : ": OFF"));
}

void QAToolsMenu::OnStart() {
    if (IsKept) {
        AddButtons();
        SetMenuActive(false);
        return;
    }
    if (frameRateOverlay) {
        frameRateOverlay->Destroy();
    }
    Object().Destroy();
}

void QAToolsMenu::OnFrame() {
    if (!m_debugInfoText || !m_debugInfoText->IsActiveAndEnabled()) {
        return;
    }
    const SimulationManager* host = SimulationManager::Instance();
    // The text is emptied here so that the last gate count does not stay on screen once the switch
    // is off or the race is gone.
    if (!m_showTrackProgress || !host) {
        m_debugInfoText->SetText("");
        return;
    }
    // The gate list can be unset, in which case the total reads 0.
    const auto& gates = host->GetParameters().FlagPairs;
    m_debugInfoText->SetText(
        fmt::format("Gates: {} / {}", host->GetCurrentPlayerData().CurrentFlagPair, gates ? gates->size() : 0));
}

void QAToolsMenu::SetMenuActive(bool isOpen) {
    // Only opening is refused during start-up. Closing must pass, since OnStart uses it to hide
    // the menu.
    if (isOpen && !Systems::Get().Startup->IsComplete()) {
        return;
    }
    Util::IfNotNullSetActive(m_activeView, isOpen);
    Util::IfNotNullSetActive(m_inactiveView, !isOpen);
    // The flag is taken and cleared before the early return below, so a pause from one opening
    // cannot make a later closing resume the race.
    const bool wasPausedHere = std::exchange(m_unpauseWhenClosing, false);
    RaceHandler* race = SimulationManager::Instance() ? &SimulationManager::Instance()->GetRaceHandler() : nullptr;
    // A race that was already paused when the menu opens returns here with the flag still false,
    // and so stays paused when the menu closes.
    if (!race || race->IsPaused() == isOpen) {
        return;
    }
    if (isOpen) {
        race->PauseRace();
        // Read back from the race, so that closing does not resume one that did not take the
        // pause.
        m_unpauseWhenClosing = race->IsPaused();
    } else if (wasPausedHere) {
        race->ResumeRace(RaceHandler::ResumeMode::Countdown);
    }
}

// The arguments after the caption select the overload of QAToolButton::Initialize: a callable
// alone makes a button, a callable and a bool make a switch with that first state.
template <typename... Behaviour>
void QAToolsMenu::AddEntry(const std::string& caption, Behaviour... behaviour) {
    auto& entry = m_buttonParent->Instantiate(caption, m_buttonTemplate);
    entry.GetInChildren<QAToolButton>(engine::Search::IncludeInactive)->Initialize(*this, caption, behaviour...);
}

void QAToolsMenu::AddButtons() {
    if (!m_buttonParent || !m_buttonTemplate) {
        return;
    }
    AddRaceButtons();
    AddPlayerButtons();
    AddChallengeButtons();
    AddEntry("Reset Mandatory Tutorial Flag", ResetMandatoryTutorialFlag);
    AddEntry("Reset Ski Setting Tutorial Flag", ResetSkiSettingsTutorialFlag);
    AddEntry("Reset Rewind Tutorial Flag", ResetRewindTutorialFlag);
    auto& ghostAsInput = Systems::Get().Config.ShouldUseGhostAsInput;
    // The callback keeps a reference to the setting itself, so the configuration must outlive the
    // buttons.
    const auto useGhostAsInput = [&ghostAsInput](bool isOn) { ghostAsInput.SetBoolValue(isOn); };
    AddEntry("Toggle use ghost as input", useGhostAsInput, ghostAsInput.BoolValue());
    AddEntry("Trigger GC", Memory::FreeMemory);
    AddSkierLineSwitches();
}

void QAToolsMenu::AddSkierLineSwitches() {
    SettingsManager* settings = Systems::Get().SettingsManager;
    if (!settings) {
        return;
    }
    InputSettings& tuning = settings->InputSettings;
    // Makes the callback for any bool of the input settings from a pointer to that member. The
    // event is raised after the write, so its listeners read the new value.
    const auto setter = [&tuning](bool InputSettings::*flag) {
        return [&tuning, flag](bool isOn) {
            tuning.*flag = isOn;
            tuning.OnChanged.Raise();
        };
    };
    AddEntry("Show skier debug lines", setter(&InputSettings::enableSkierDebugLines), tuning.enableSkierDebugLines);
    AddEntry("Show steering power line", setter(&InputSettings::enableSteeringPowerDebugLine),
             tuning.enableSteeringPowerDebugLine);
}

void QAToolsMenu::AddRaceButtons() {
    // The host is looked up on each click, because the entries are made once at start, while races
    // come and go. Without a race the click just closes the menu.
    const auto onHost = [](void (SimulationManager::*warp)()) {
        return [warp] {
            if (SimulationManager* host = SimulationManager::Instance()) {
                (host->*warp)();
            }
        };
    };
    AddEntry("Warp to finish line", onHost(&SimulationManager::WarpToFinishLine));
    AddEntry("Warp to next gate", onHost(&SimulationManager::WarpToNextGate));
    const auto showTrackProgress = [this](bool isOn) { m_showTrackProgress = isOn; };
    AddEntry("Show track progress", showTrackProgress, false);
    if (frameRateOverlay) {
        AddEntry("Toggle FPS Display", [this] { frameRateOverlay->SetActive(!frameRateOverlay->IsActive()); });
    }
}

void QAToolsMenu::AddPlayerButtons() {
    if (!m_qaPlayerUtil) {
        return;
    }
    AddEntry("Grant 50 shards", [this] { m_qaPlayerUtil->GrantShards(); });
    AddEntry("Grant sparkle trail", [this] { m_qaPlayerUtil->GrantItem(); });
    // The caption takes its number from the reward when the entry is made: 100 trophies give
    // "Grant 100 season trophies".
    AddEntry(fmt::format("Grant {} season trophies", m_qaPlayerUtil->trophyReward.Trophies),
             [this] { m_qaPlayerUtil->GrantTrophies(); });
    AddEntry("Reset season trophies", QAPlayerUtil::ResetTrophies);
    AddEntry("Upload latest ghost", QAPlayerUtil::UploadLatestGhost);
}

void QAToolsMenu::AddChallengeButtons() {
    if (Challenges::Manager* challenges = Systems::Get().Challenges) {
        AddEntry("Complete All Challenges on Track", [challenges] { challenges->QA_CompleteAllChallengesOnTrack(); });
        AddEntry("Reset All Challenges progress", [challenges] { challenges->QA_ResetAllChallenges(); });
        AddEntry("Pick new Challenges", [challenges] { challenges->QA_RepickChallenges(); });
    }
}

void QAToolsMenu::ResetMandatoryTutorialFlag() {
    ModifyPlayerProfile([](PlayerProfile& profile) { profile.TutorialFirstRaceDone = false; });
}

void QAToolsMenu::ResetSkiSettingsTutorialFlag() {
    ModifyPlayerProfile([](PlayerProfile& profile) { profile.TutorialSkiSettingsDone = false; });
}

void QAToolsMenu::ResetRewindTutorialFlag() {
    ModifyPlayerProfile([](PlayerProfile& profile) { profile.TutorialRewindDone = false; });
}

// Runs the change on the live profile and asks for a save at once. Without a profile manager it
// logs an error and changes nothing.
void QAToolsMenu::ModifyPlayerProfile(const std::function<void(PlayerProfile&)>& modification) {
    PlayerProfileManager* profiles = Systems::Get().PlayerProfileManager;
    if (!profiles) {
        Korvel::Log::Error("PlayerProfileManager instance was null!");
        return;
    }
    modification(profiles->Profile());
    profiles->TrySaveProfile();
}

} // namespace vellora
