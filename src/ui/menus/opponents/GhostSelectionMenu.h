#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"

namespace vellora {

class ItemDefinition;
class MissedFlagCounter;
class TauntSkier;
struct GhostDataPair;

enum class GhostType { Undefined, PlayerGhost, PremadeChallenger, DownloadedChallenger, SoloRacePlaceholder };

enum class SoloRaceOption { NotAvailable, FirstEntry, LastEntry };

struct GhostSelectionEntry {
    vellora::GhostType GhostType = vellora::GhostType::Undefined;
    /// Null for the solo entry, and for a challenger that could not be read.
    std::shared_ptr<const vellora::GhostDataPair> GhostDataPair;
};

/// Offers opponents before a race, and makes the one that it shows the race's ghost.
class GhostSelectionMenu final : public engine::Component {
public:
    static inline const GhostSelectionEntry SoloRacePlaceHolder{GhostType::SoloRacePlaceholder};

    /// Both wrap around, and do nothing while the list is being built.
    void SelectNextGhost() { Step(1); }
    void SelectPreviousGhost() { Step(-1); }
    void UpdateUiElements();
    void UpdateDots();
    void UnloadGhostCustomizationItems() { customizationLoadHandles.clear(); }

    const std::vector<GhostSelectionEntry>& Entries() const { return ghostSelectionEntries; }

    /// Puts a `TauntSkier` on its root.
    engine::Template tauntSkierTemplate;
    SoloRaceOption soloRaceOption = SoloRaceOption::FirstEntry;
    engine::Color selectedDotColor{0.13f, 0.35f, 0.64f, 1.0f};
    engine::Color deselectedDotColor{1.0f, 1.0f, 1.0f, 0.25f};
    /// Holds at least one dot, of which further ones are copies.
    engine::Ref<engine::Widget> dotsHolder;
    engine::Ref<engine::Widget> ghostSelectionHolder, soloRaceHolder, infoHolder;
    engine::Ref<engine::Label> nameText, timeText;
    /// Says what kind of opponent it is.
    engine::Ref<engine::Label> kindText;
    engine::Ref<MissedFlagCounter> missedFlagCounter;
    engine::Ref<engine::Button> previousButton, nextButton;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Task<> Setup();
    void PopulateAvailableGhosts();
    engine::Task<> LoadGhostCustomizationItems();
    void LoadCustomizationPart(const std::string& id);
    void AddSoloEntry();
    void SetUpStepping(bool hasChoice);
    void Step(int direction);
    void ShowGhost(const GhostDataPair* ghost);

    std::vector<engine::Ref<engine::Box>> dotImages;
    std::vector<GhostSelectionEntry> ghostSelectionEntries;
    std::size_t selectedGhostIndex = 0;
    bool isSettingUp = false;
    engine::Ref<TauntSkier> tauntSkier;
    std::vector<engine::AssetHandle<ItemDefinition>> customizationLoadHandles;
};

/// The picker's card, for the screen before the race.
void BuildOpponentPicker(engine::Widget& parent);

} // namespace vellora
