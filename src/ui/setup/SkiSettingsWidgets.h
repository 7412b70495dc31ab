/*
 * Declares the list row and the dialog as passive parts that report choices and decide nothing. A
 * row keeps the data last given to SetData and sends its index with each click, so whoever listens
 * needs no reference to the row.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"

namespace vellora {

struct SkiSettingsProfileItemData {
    std::string Name;
    // Counts from zero; the row shows it plus one.
    int Index = 0;
    // Selected means open in the editor, equipped means chosen for the race. One row can be both.
    bool IsSelected = false;
    bool IsEquipped = false;
};

/// One profile in the ski setup's list.
class SkiSettingsProfileItem final : public engine::Component {
public:
    const SkiSettingsProfileItemData& GetData() const { return data; }
    void SetData(SkiSettingsProfileItemData value);
    void UpdateUI();

    void ProfileButtonClicked() { OnProfileItemClicked.Raise(data.Index); }
    void EquipButtonClicked() { OnProfileItemEquipClicked.Raise(data.Index); }

    Event<int> OnProfileItemClicked;
    Event<int> OnProfileItemEquipClicked;
    /// For the row's look; raised at every update.
    Event<bool> IsSelected;

    engine::Ref<engine::Label> nameText, numberText;
    engine::Ref<engine::Widget> equippedIcon, equipButtonHolder;
    engine::Ref<engine::Button> equipButton, profileButton;

private:
    void OnStart() override;

    SkiSettingsProfileItemData data;
};

/// Asks what is to become of unsaved changes.
class SkiSettingsDialog final : public engine::Component {
public:
    // ClickedOutside stands for any way of closing without an answer, the cancel button included.
    enum class Option { Save, Discard, ClickedOutside };

    void ChooseOption(Option option) { OnOptionSelected.Raise(option); }

    Event<Option> OnOptionSelected;

    engine::Ref<engine::Button> save, discard, outside;

private:
    void OnEnable() override;
};

} // namespace vellora
