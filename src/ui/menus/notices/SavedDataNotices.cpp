#include "ui/menus/notices/SavedDataNotices.h"

#include "base/WriteFailures.h"
#include "engine/platform/Preferences.h"
#include "framework/Systems.h"
#include "progression/inventory/ClaimBooking.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/ProfileStorage.h"
#include "progression/seasons/GameData.h"
#include "services/backend/LocalServiceStorage.h"
#include "ui/common/Kit.h"

#include <algorithm>

namespace vellora {
namespace {

using namespace Phases;

/// What the player has lost, in the three things that a player knows of.
struct Losses {
    bool Account = false;
    bool Progress = false;
    bool IsProgressSetBack = false;
    bool Settings = false;
    bool Inventory = false;

    bool Any() const { return Account || Progress || IsProgressSetBack || Settings || Inventory; }
};

bool IsProgress(std::string_view key) {
    return key == ProfileStorage::KeyProfile || key == ProfileStorage::KeyProfileChallengers ||
           key == ProfileStorage::KeyProfilePlayfabData || key == GameData::GameDataPrefKey || key == ClaimBooking::Key;
}

bool IsSettings(std::string_view key) {
    return !IsProgress(key) && key != LocalServiceStorage::DeviceIdSaltKey;
}

/// Where the damaged file's list of keys is lost too, any setting may be back to its default.
Losses LossesOf(const engine::PreferencesDamage& damage) {
    if (!damage.IsDamaged) {
        return {};
    }
    const auto anyOf = [](const std::vector<std::string>& keys, bool (*isOfKind)(std::string_view)) {
        return std::ranges::any_of(keys, isOfKind);
    };
    return {.Account = damage.MayHaveLost(LocalServiceStorage::DeviceIdSaltKey),
            .Progress = damage.MayHaveLost(ProfileStorage::KeyProfile) || anyOf(damage.Lost, IsProgress),
            .IsProgressSetBack = anyOf(damage.SetBack, IsProgress),
            .Settings = damage.IsListUnknown || anyOf(damage.Lost, IsSettings) || anyOf(damage.SetBack, IsSettings)};
}

/// Opens each pop-up once the player stands on the main menu with no other pop-up open.
class SavedDataNoticeOpener : public engine::Component {
public:
    /// The lines of the damage pop-up, each shown only where it applies.
    struct Lines {
        engine::Label* Account;
        engine::Label* Progress;
        engine::Label* ProgressSetBack;
        engine::Label* Settings;
        engine::Label* Inventory;
    };

    void SetLines(Lines value) { lines = value; }

protected:
    void OnStart() override {
        TellDamage();
        // Saving what a damaged file still held, or the start's first saves, may have failed already.
        const auto& failures = Use<WriteFailures>();
        isFailureToTell = Use<engine::Preferences>().IsFailingToSave() || failures.IsProgressUnsaved();
        hasToldFailure = isFailureToTell;
        saving += Use<engine::Preferences>().SaveFailed.Subscribe([this](std::error_code) { TellFailure(); });
        saving += failures.ProgressUnsaved.Subscribe([this] { TellFailure(); });
    }

    void OnFrame() override {
        Systems& systems = Systems::Get();
        GamePhases& popups = *systems.GetGamePhasesFor(Popup::Meta);
        const bool isPopUpOpen = popups.CurrentPhase().value_or(Popup::Idle) != Popup::Idle || popups.IsInTransition();
        if (!systems.IsCurrentPhase(MainMenu::Main) || isPopUpOpen) {
            return;
        }
        if (!hasLookedAtInventory && systems.InventoryManager && systems.InventoryManager->IsReady()) {
            hasLookedAtInventory = true;
            TellDamage();
        }
        if (std::exchange(isDamageToTell, false)) {
            hasToldDamage = true;
            popups.SetNextPhase(Popup::SavedDataDamaged);
        } else if (std::exchange(isFailureToTell, false)) {
            popups.SetNextPhase(Popup::CannotSave);
        }
    }

private:
    /// The first time only: the player cannot help it again.
    void TellFailure() {
        if (!std::exchange(hasToldFailure, true)) {
            isFailureToTell = true;
        }
    }

    /// The inventory's cache is read once the inventory has started, which may be after this.
    void TellDamage() {
        Losses losses = LossesOf(Use<engine::Preferences>().Damage());
        const IInventoryManager* inventory = Systems::Get().InventoryManager;
        // Online, the back end has given back all that the cache held by the time the inventory is ready.
        losses.Inventory =
            inventory && inventory->IsReady() && inventory->FoundCacheDamaged() && !inventory->IsBalanceKnown();
        lines.Account->Object().SetActive(losses.Account);
        lines.Progress->Object().SetActive(losses.Progress && !losses.Account);
        lines.ProgressSetBack->Object().SetActive(losses.IsProgressSetBack && !losses.Progress && !losses.Account);
        lines.Settings->Object().SetActive(losses.Settings);
        lines.Inventory->Object().SetActive(losses.Inventory && !losses.Account);
        isDamageToTell = losses.Any() && !hasToldDamage;
    }

    Lines lines{};
    bool hasLookedAtInventory = false;
    bool hasToldDamage = false;
    Connections saving;
    bool isDamageToTell = false;
    bool isFailureToTell = false;
    bool hasToldFailure = false;
};

PopUpCard Notice(Parent root, GamePhase phase, LocalizedString title) {
    auto& screen = Screen(root, std::string(phase.Name), {phase}, ScreenLayer::Dialog);
    const PopUpCard card = PopUp(screen, std::move(title));
    PrimaryButton(card.Buttons, "OK", Text("Common: OK")).AddHotkey(engine::Key::Escape).OnClick(GoTo(Popup::Idle));
    return card;
}

} // namespace

void BuildSavedDataNotices(engine::SceneObject& root) {
    const PopUpCard damaged = Notice(root, Popup::SavedDataDamaged, Text("Saved data: Title"));
    Body(damaged.Body, Text("Saved data: Text"));
    const auto line = [&](const char* name, const char* text) {
        engine::Label& label = Body(damaged.Body, Text(text));
        label.Object().SetName(name);
        return &label;
    };
    root.Add<SavedDataNoticeOpener>().SetLines({.Account = line("LostAccount", "Saved data: Account"),
                                                .Progress = line("LostProgress", "Saved data: Progress"),
                                                .ProgressSetBack = line("ProgressSetBack", "Saved data: Set back"),
                                                .Settings = line("LostSettings", "Saved data: Settings"),
                                                .Inventory = line("LostInventory", "Saved data: Inventory")});
    const PopUpCard failing = Notice(root, Popup::CannotSave, Text("Cannot save: Title"));
    Body(failing.Body, Text("Cannot save: Text"));
}

} // namespace vellora
