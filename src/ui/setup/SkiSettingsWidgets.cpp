/*
 * Draws a profile's row from its data and turns clicks on the row and the dialog into events. The
 * row subscribes its buttons once, in OnStart; the dialog does so at each OnEnable, for as long as
 * it stays enabled. Buttons that are not set are skipped.
 */
#include "ui/setup/SkiSettingsWidgets.h"

#include "ui/common/OptionalWidgets.h"

namespace vellora {

void SkiSettingsProfileItem::SetData(SkiSettingsProfileItemData value) {
    data = std::move(value);
    UpdateUI();
}

void SkiSettingsProfileItem::UpdateUI() {
    UiUtils::Write(numberText, std::to_string(data.Index + 1));
    UiUtils::Write(nameText, data.Name);
    UiUtils::Show(equippedIcon, data.IsEquipped);
    // Equipping takes two steps: a row offers it only once it is selected and not yet equipped.
    UiUtils::Show(equipButtonHolder, data.IsSelected && !data.IsEquipped);
    IsSelected.Raise(data.IsSelected);
}

void SkiSettingsProfileItem::OnStart() {
    if (profileButton) {
        profileButton->OnClick(*this, &SkiSettingsProfileItem::ProfileButtonClicked);
    }
    if (equipButton) {
        equipButton->OnClick(*this, &SkiSettingsProfileItem::EquipButtonClicked);
    }
}

void SkiSettingsDialog::OnEnable() {
    const auto offer = [this](const engine::Ref<engine::Button>& button, Option option) {
        if (button) {
            WhileEnabled(button->Clicked.Subscribe([this, option] { ChooseOption(option); }));
        }
    };
    offer(save, Option::Save);
    offer(discard, Option::Discard);
    offer(outside, Option::ClickedOutside);
}

} // namespace vellora
