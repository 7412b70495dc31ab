/*
 * Gathers the ghosts that the player may race against and hands the selected one to the
 * `SimulationManager`. Enabling the menu in its phase starts `Setup`, which waits for the
 * simulation, fills the entries, loads what their racers wear and only then lets the player step
 * through them. From there `Step` moves the index, and `UpdateUiElements` carries the entry at
 * that index to the race, the labels, the preview skier and the dots. The index must therefore
 * stay below the number of entries whenever the list is not empty.
 */
#include "ui/menus/opponents/GhostSelectionMenu.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Random.h"
#include "engine/tasks/Waits.h"
#include "framework/Systems.h"
#include "framework/logging/Log.h"
#include "framework/phases/ActiveInPhase.h"
#include "progression/customization/assembly/CustomizationSetter.h"
#include "race/MandatoryTutorial.h"
#include "race/SimulationManager.h"
#include "race/ghosts/GhostData.h"
#include "ui/menus/MenuParts.h"
#include "ui/menus/opponents/ChallengerChoice.h"
#include "ui/menus/stage/TauntSkier.h"
#include "ui/race/hud/MissedFlagCounter.h"

namespace vellora {
namespace {

// Only logs, and removes nobody from the candidates. `EntryFor` makes its own check, on the
// configuration of the loaded ghost, and a different track version alone does not cost a
// challenger its ghost.
void ReportMismatches(const ChallengerList& candidates, const Parameters& race) {
    for (const GhostChallenger* challenger : candidates) {
        if (challenger->Info.TrackVersion != race.TrackVersion) {
            Korvel::Log::Error("Ghost asset {} was created with a different track version. It may not work correctly. "
                               "If you are sure it works, please update it via the ghost editor.",
                               challenger->GhostData);
        }
        if (challenger->Info.SimulationConfig != race.Config) {
            Korvel::Log::Error("Ghost asset {} uses different simulation parameter.It will probably not work.",
                               challenger->GhostData);
        }
    }
}

/// It has no ghost when the file cannot be read, or was raced under other rules.
GhostSelectionEntry EntryFor(const GhostChallenger& challenger, const Parameters& race, engine::Assets& assets) {
    const GhostData::Ghost ghost = challenger.Load(assets);
    return {GhostType::PremadeChallenger, ghost && ghost->Config == race.Config ? ghost : nullptr};
}

// The solo entry gets the default text as well, which goes unseen because `UpdateUiElements` hides
// `infoHolder` for it.
engine::LocalizedString Describe(GhostType type) {
    switch (type) {
        case GhostType::PlayerGhost: return engine::LocalizedString("Opponent: Own Ghost");
        case GhostType::DownloadedChallenger: return engine::LocalizedString("Opponent: Shared Ghost");
        default: return engine::LocalizedString("Opponent: Challenger");
    }
}

} // namespace

void GhostSelectionMenu::OnEnable() {
    WhileEnabled(previousButton->Clicked.Subscribe(*this, &GhostSelectionMenu::SelectPreviousGhost));
    WhileEnabled(nextButton->Clicked.Subscribe(*this, &GhostSelectionMenu::SelectNextGhost));
    // There is no skier before the first call of `ShowGhost`, so this is skipped when the menu is
    // first enabled.
    if (tauntSkier) {
        tauntSkier->Object().SetActive(true);
    }
    // Enabled outside its phase, the menu listens to its buttons but builds no list.
    if (ActiveInPhase::IsActiveInCurrentPhase(Object())) {
        WhileEnabled(Setup());
    }
}

void GhostSelectionMenu::OnDisable() {
    if (tauntSkier) {
        tauntSkier->Object().SetActive(false);
    }
}

// The skier is instantiated from the scene's root and not from this object, so it has to be
// switched and destroyed by hand.
void GhostSelectionMenu::OnDestroy() {
    if (tauntSkier) {
        tauntSkier->Object().Destroy();
    }
}

// `isSettingUp` stays true across the waits, which keeps `Step` away from a list that is still
// being filled. The handles and entries of an earlier visit are dropped first, so each run starts
// from nothing.
engine::Task<> GhostSelectionMenu::Setup() {
    if (MandatoryTutorial::Instance()) {
        Object().SetActive(false);
        co_return;
    }
    isSettingUp = true;
    UnloadGhostCustomizationItems();
    ghostSelectionEntries.clear();
    co_await engine::Until([] { return SimulationManager::Instance() != nullptr; });

    const auto downloaded =
        GhostData::TryLoadGlobalGhost(Systems::Get().GlobalData, SimulationManager::Instance()->GetParameters());
    // A downloaded ghost is the only entry: no other opponents, no solo race and, through
    // `SetUpStepping`, no arrows or dots.
    if (downloaded) {
        ghostSelectionEntries.push_back({GhostType::DownloadedChallenger, downloaded});
    } else {
        PopulateAvailableGhosts();
        AddSoloEntry();
    }
    // Awaited before the first `UpdateUiElements`, so that the skier is not dressed while its
    // items are still loading.
    co_await LoadGhostCustomizationItems();

    SetUpStepping(!downloaded);
    // Skips a leading solo entry, so that an opponent is preselected. With solo, harder, own and
    // weaker in the list, index 1 is the harder challenger; where solo comes last or is absent,
    // index 0 is already an opponent.
    selectedGhostIndex = ghostSelectionEntries.size() > 1 && soloRaceOption == SoloRaceOption::FirstEntry ? 1 : 0;
    isSettingUp = false;
    UpdateUiElements();
}

// Leaves the order harder, own, weaker, with any of them missing. The player's own ghost goes in
// first, the harder challenger is then inserted before it and the weaker one is appended.
void GhostSelectionMenu::PopulateAvailableGhosts() {
    const Systems& systems = Systems::Get();
    const Parameters& race = SimulationManager::Instance()->GetParameters();
    if (systems.GhostManager) {
        if (auto own = systems.GhostManager->GetTrainingGhostForRacing(race.TrackName, race.Weather)) {
            ghostSelectionEntries.push_back({GhostType::PlayerGhost, std::move(own)});
        }
    }
    const ChallengerList candidates = FindChallengers(systems.GhostChallengerContainers, race.TrackName, race.Weather);
    ReportMismatches(candidates, race);
    const ChallengerChoice choice =
        ChooseChallengers(candidates, PersonalBestOn(race.TrackName), Use<engine::Random>());
    auto& assets = Use<engine::Assets>();
    if (choice.Harder) {
        ghostSelectionEntries.insert(ghostSelectionEntries.begin(), EntryFor(*choice.Harder, race, assets));
    }
    if (choice.Weaker) {
        ghostSelectionEntries.push_back(EntryFor(*choice.Weaker, race, assets));
    }
}

// Solo is offered only beside an opponent. Without one the list stays empty, and
// `UpdateUiElements` hides the picker.
void GhostSelectionMenu::AddSoloEntry() {
    if (!ghostSelectionEntries.empty() && soloRaceOption != SoloRaceOption::NotAvailable) {
        const bool isFirst = soloRaceOption == SoloRaceOption::FirstEntry;
        ghostSelectionEntries.insert(isFirst ? ghostSelectionEntries.begin() : ghostSelectionEntries.end(),
                                     SoloRacePlaceHolder);
    }
}

// Requests all items before it waits for the first, so that the loads can overlap. The result of
// each wait is ignored, so a failed item does not stop the setup.
engine::Task<> GhostSelectionMenu::LoadGhostCustomizationItems() {
    for (const GhostSelectionEntry& entry : ghostSelectionEntries) {
        if (entry.GhostDataPair && entry.GhostDataPair->RaceData.PlayerInfo.PlayerLoadout) {
            const PlayerLoadout& worn = *entry.GhostDataPair->RaceData.PlayerInfo.PlayerLoadout;
            for (const std::string* id : {&worn.HelmetGUID, &worn.GogglesGUID, &worn.SuitGUID, &worn.SkisGUID,
                                          &worn.GlovesGUID, &worn.TrailGUID, &worn.MedalGUID}) {
                LoadCustomizationPart(*id);
            }
        }
    }
    // The loop keeps its place in `customizationLoadHandles` while it is suspended, so nothing may
    // add to or clear that list until it ends.
    for (const auto& load : customizationLoadHandles) {
        const engine::Future<bool> completed = load.Completed();
        co_await completed;
    }
}

void GhostSelectionMenu::LoadCustomizationPart(const std::string& id) {
    // Ids also come from strangers' ghosts, so an unknown one is no error.
    if (auto& assets = Use<engine::Assets>(); assets.Contains<ItemDefinition>(id)) {
        // The handle is kept until the next `Setup` clears the list. An id worn by two racers gets
        // two handles.
        customizationLoadHandles.push_back(assets.Load<ItemDefinition>(id));
    }
}

void GhostSelectionMenu::SetUpStepping(bool hasChoice) {
    previousButton->SetShown(hasChoice);
    nextButton->SetShown(hasChoice);
    if (!dotsHolder) {
        Korvel::Log::Error("dotsHolder is not assigned in GhostSelectionMenu!");
        return;
    }
    dotsHolder->SetShown(hasChoice);
    // Inactive dots count too, so that those hidden on an earlier visit are used again instead of
    // being copied anew.
    const auto dots = dotsHolder->Object().GetAllInChildren<engine::Box>(engine::Search::IncludeInactive);
    dotImages.assign(dots.begin(), dots.end());
}

void GhostSelectionMenu::Step(int direction) {
    if (const auto count = std::ssize(ghostSelectionEntries); count > 0 && !isSettingUp) {
        const auto next = static_cast<std::ptrdiff_t>(selectedGhostIndex) + direction;
        // Adding the count before the remainder keeps a step back from going negative: with 4
        // entries, index 0 and direction -1 give (-1 + 4) % 4 = 3. The sum is signed for the same
        // reason.
        selectedGhostIndex = static_cast<std::size_t>((next + count) % count);
        UpdateUiElements();
    }
}

void GhostSelectionMenu::UpdateUiElements() {
    SimulationManager* host = SimulationManager::Instance();
    ghostSelectionHolder->SetShown(host && !ghostSelectionEntries.empty());
    if (!host || ghostSelectionEntries.empty()) {
        return;
    }
    const GhostSelectionEntry& entry = ghostSelectionEntries[selectedGhostIndex];
    // For the solo entry this is null, which takes away the ghost that an earlier selection had
    // set.
    host->GhostData = entry.GhostDataPair;
    const bool isSolo = entry.GhostType == GhostType::SoloRacePlaceholder;
    infoHolder->SetShown(!isSolo);
    soloRaceHolder->SetShown(isSolo);
    kindText->SetText(Describe(entry.GhostType));
    ShowGhost(entry.GhostDataPair.get());
    UpdateDots();
}

// Without a ghost the labels are emptied, the flag counter is hidden and the skier stays switched
// off.
void GhostSelectionMenu::ShowGhost(const GhostDataPair* ghost) {
    nameText->SetText(ghost ? ghost->RaceData.PlayerInfo.Nick : "");
    timeText->SetText(ghost ? ghost->Result().Time.ToString() : "");
    missedFlagCounter->SetMissedFlags(ghost ? ghost->Result().MissedFlagCount : 0);
    missedFlagCounter->Object().SetActive(ghost != nullptr);

    // Made on first need and kept for later entries. Automatic customization is turned off because
    // the racer's own look is applied below.
    if (!tauntSkier) {
        tauntSkier = Object().Root().Instantiate("OpponentPreview", tauntSkierTemplate).Get<TauntSkier>();
        tauntSkier->GetCustomizationSetter().AutoApplyCustomization = false;
    }
    // Off and on again, because it loads its wearer's taunt when it is enabled.
    tauntSkier->Object().SetActive(false);
    if (ghost) {
        const PlayerInfo& racer = ghost->RaceData.PlayerInfo;
        tauntSkier->Object().SetActive(true);
        CustomizationSetter& setter = tauntSkier->GetCustomizationSetter();
        setter.Bib = BibNumber(racer.Id);
        setter.ApplyCustomization(racer.BodyType, racer.PlayerLoadout ? &*racer.PlayerLoadout : nullptr);
    }
}

void GhostSelectionMenu::UpdateDots() {
    // Copies the last dot until there is one for each entry. Without any dot there is nothing to
    // copy, as when `dotsHolder` is missing, and the loop must not run.
    while (!dotImages.empty() && dotImages.size() < ghostSelectionEntries.size()) {
        const engine::Box& last = *dotImages.back();
        auto& dot = Parent(*dotsHolder).Make<engine::Box>(last.Object().Name(), last.Style);
        dot.SetSize(last.Size().x, last.Size().y);
        dotImages.emplace_back(dot);
    }
    // Surplus dots are hidden, not removed: with 3 dots and 2 entries, the one at index 2
    // disappears.
    for (std::size_t index = 0; index < dotImages.size(); ++index) {
        dotImages[index]->SetColor(index == selectedGhostIndex ? selectedDotColor : deselectedDotColor);
        dotImages[index]->SetShown(index < ghostSelectionEntries.size());
    }
}

} // namespace vellora
