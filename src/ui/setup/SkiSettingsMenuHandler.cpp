/*
 * Edits a working copy of one stored profile and keeps the widgets in step with it. Handlers of
 * the sliders, the name field and the buttons change displayedSettings or the track's stored
 * settings, then call UpdateUI, which redraws everything from those two. Only SaveSettings writes
 * the copy back. Where unsaved changes are at stake, a game phase opens a dialog, and its answer
 * passes through SettleChanges before the waiting step is taken.
 */
#include "ui/setup/SkiSettingsMenuHandler.h"

#include "framework/Systems.h"
#include "framework/phases/ActiveInPhase.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/SimulationManager.h"
#include "services/analytics/AllEvents.h"
#include "ui/common/OptionalWidgets.h"
#include "ui/setup/ButtonSlider.h"

namespace vellora {

// Compares values and does not record edits: moving Speed from 30 to 31 and back to 30 clears its
// mark again.
ProfileModifications FindProfileModifications(const SkiSettings& displayed, const SkiSettings& stored) {
    return {.IsSpeedModified = displayed.Speed != stored.Speed,
            .IsGripModified = displayed.Grip != stored.Grip,
            .IsCarveModified = displayed.Carve != stored.Carve,
            .IsNameModified = displayed.Name != stored.Name};
}

// Fills every slot, since StoredSettings looks profiles up with a bounds check that would throw on
// an empty list.
TrackSkiSettings SkiSettingsMenuHandler::CreateDummySettings() {
    const SkiSettings profile(SkiSettings::Preset::ALLROUND, "ProfileName");
    return {.Settings = std::vector(TrackSkiSettings::SlotCount, profile)};
}

void SkiSettingsMenuHandler::SendSkiSettingsSavedAnalyticsEvent(const SkiSettings& settings) {
    AllEvents::SkiSettingsSaved({.speed = settings.Speed, .carve = settings.Carve, .grip = settings.Grip});
}

void SkiSettingsMenuHandler::OnCreate() {
    using Self = SkiSettingsMenuHandler;
    WhileAlive(speedSlider->OnValueChangedByUi.Subscribe(*this, &Self::OnSpeedSliderValueChanged));
    WhileAlive(carveSlider->OnValueChangedByUi.Subscribe(*this, &Self::OnCarveSliderValueChanged));
    WhileAlive(gripSlider->OnValueChangedByUi.Subscribe(*this, &Self::OnGripSliderValueChanged));
    WhileAlive(dialogDirtyLeave->OnOptionSelected.Subscribe(*this, &Self::OnOptionSelectedDialogDirtyLeave));
    WhileAlive(
        dialogDirtyProfileSwitch->OnOptionSelected.Subscribe(*this, &Self::OnOptionSelectedDialogDirtyProfileSwitch));
    // Each letter counts, so that a name is not lost to a click elsewhere.
    WhileAlive(profileName->ValueChanged.Subscribe(*this, &Self::ProfileNameSubmitted));
    saveButton->OnClick(*this, &Self::SaveSettings);
    backButton->OnClick(*this, &Self::OnBackPressed);
    // The reset button is optional; the other widgets used here are dereferenced unchecked and
    // must be set beforehand.
    if (resetButton) {
        resetButton->OnClick(*this, &Self::ResetSettings);
    }
}

void SkiSettingsMenuHandler::OnEnable() {
    const SimulationManager* host = SimulationManager::Instance();
    if (!Systems::Instance() || !host || !ActiveInPhase::IsActiveInCurrentPhase(Object())) {
        return;
    }
    // The name must be set before TrackSettings is called, which otherwise gives the placeholder
    // and not the track's own record.
    trackName = host->GetParameters().TrackName;
    TrackSkiSettings& track = TrackSettings();
    if (track.Settings.empty()) {
        track.Settings = TrackSkiSettings::NewDefault().Settings;
    }
    const int equipped = track.CurrentSettingIndex;
    AllEvents::SkiSettingsOpen.Trigger();
    // The old rows go at once, so that UpdateRows, called through SwitchToProfile, starts from an
    // empty list.
    profileList->Object().DestroyChildrenNow();
    // An equipped index outside the list falls back to the first profile: with 3 profiles, 0 to 2
    // are kept, and -1 or 3 becomes 0. The switch also replaces whatever unsaved copy was left
    // from an earlier visit.
    SwitchToProfile(equipped >= 0 && equipped < std::ssize(track.Settings) ? equipped : 0);
}

TrackSkiSettings& SkiSettingsMenuHandler::TrackSettings() {
    if (trackName.empty()) {
        return placeholder;
    }
    return Systems::Get().PlayerProfileManager->Profile().GetProfileDataForTrack(trackName).TrackSkiSettings;
}

ProfileModifications SkiSettingsMenuHandler::Modifications() {
    return FindProfileModifications(displayedSettings, StoredSettings(displayedSettingsIndex));
}

void SkiSettingsMenuHandler::SaveSettings() {
    // Stored before UpdateUI runs, so the comparison there finds no difference, hides the marks
    // and disables the save button.
    StoredSettings(displayedSettingsIndex) = displayedSettings;
    Systems::Get().PlayerProfileManager->TrySaveProfile();
    SendSkiSettingsSavedAnalyticsEvent(displayedSettings);
    UpdateUI();
}

void SkiSettingsMenuHandler::ResetSettings() {
    displayedSettings = SkiSettings(SkiSettings::Preset::ALLROUND, displayedSettings.Name);
    UpdateUI();
}

void SkiSettingsMenuHandler::OnBackPressed() {
    if (Modifications().HasAnyModification()) {
        Systems::Get().SetGamePhase(phases.gamePhaseDirtyLeave);
    } else {
        ReturnToPreviousMenu();
    }
}

void SkiSettingsMenuHandler::ReturnToPreviousMenu() const {
    Systems::Get().SetGamePhase(phases.previousGamePhase);
}

void SkiSettingsMenuHandler::ProfileClicked(int index) {
    if (index == displayedSettingsIndex) {
        return;
    }
    if (Modifications().HasAnyModification()) {
        // The index waits here until the dialog's answer arrives in
        // OnOptionSelectedDialogDirtyProfileSwitch.
        pendingDisplaySettingsIndex = index;
        Systems::Get().SetGamePhase(phases.gamePhaseDirtyProfileSwitch);
    } else {
        SwitchToProfile(index);
    }
}

void SkiSettingsMenuHandler::ProfileEquippedClicked(int index) {
    TrackSettings().CurrentSettingIndex = index;
    Systems::Get().PlayerProfileManager->TrySaveProfile();
    UpdateUI();
}

void SkiSettingsMenuHandler::SwitchToProfile(int index) {
    // This overwrites the working copy without asking, so callers settle unsaved changes first.
    displayedSettings = StoredSettings(index);
    displayedSettingsIndex = index;
    UpdateUI();
}

void SkiSettingsMenuHandler::ProfileNameSubmitted(const std::string& name) {
    displayedSettings.Name = name;
    UpdateUI();
}

void SkiSettingsMenuHandler::OnSpeedSliderValueChanged(int value) {
    displayedSettings.Speed = value;
    UpdateUI();
}

void SkiSettingsMenuHandler::OnCarveSliderValueChanged(int value) {
    displayedSettings.Carve = value;
    UpdateUI();
}

void SkiSettingsMenuHandler::OnGripSliderValueChanged(int value) {
    displayedSettings.Grip = value;
    UpdateUI();
}

void SkiSettingsMenuHandler::OnOptionSelectedDialogDirtyProfileSwitch(SkiSettingsDialog::Option option) {
    // Taken out whatever the answer, so that a cancelled switch leaves no index behind for a later
    // one.
    const std::optional<int> pending = std::exchange(pendingDisplaySettingsIndex, std::nullopt);
    // SettleChanges comes before the switch because saving writes to displayedSettingsIndex, which
    // must still name the profile that was edited.
    if (SettleChanges(option) && pending) {
        SwitchToProfile(*pending);
    }
}

void SkiSettingsMenuHandler::OnOptionSelectedDialogDirtyLeave(SkiSettingsDialog::Option option) {
    if (SettleChanges(option)) {
        ReturnToPreviousMenu();
    }
}

bool SkiSettingsMenuHandler::SettleChanges(SkiSettingsDialog::Option option) {
    // The dialog's phase ends before the answer is acted on, so a phase that the caller sets
    // afterwards, as ReturnToPreviousMenu does, is the last one set.
    Systems::Get().SetGamePhase(phases.noPopupPhase);
    switch (option) {
        case SkiSettingsDialog::Option::Save: SaveSettings(); return true;
        // Nothing is undone here: the edited copy is replaced by the switch that follows, or when
        // the screen is next opened.
        case SkiSettingsDialog::Option::Discard: return true;
        case SkiSettingsDialog::Option::ClickedOutside: return false;
    }
    // Reached only by a value outside the three options, as each case returns.
    throw std::invalid_argument("Unexpected Option picked");
}

void SkiSettingsMenuHandler::UpdateUI() {
    UpdateMarks();
    UpdateCounters();
    // While the player types, ProfileNameSubmitted has just copied the field's text, so the two
    // are equal and the field is not rewritten under the cursor.
    if (profileName->Text() != displayedSettings.Name) {
        profileName->SetText(displayedSettings.Name);
    }
    UiUtils::Write(profileNumberText, std::to_string(displayedSettingsIndex + 1));
    if (profileList && profileListElementTemplate) {
        UpdateRows();
    }
}

void SkiSettingsMenuHandler::UpdateMarks() {
    const ProfileModifications changes = Modifications();
    UiUtils::Show(speedModfiedIndicator, changes.IsSpeedModified);
    UiUtils::Show(carveModfiedIndicator, changes.IsCarveModified);
    UiUtils::Show(gripModfiedIndicator, changes.IsGripModified);
    UiUtils::Show(profileNameModfiedIndicator, changes.IsNameModified);
    saveButton->SetInteractable(changes.HasAnyModification());
}

void SkiSettingsMenuHandler::UpdateCounters() {
    // Each slider may rise by the points nobody has used. If MaxPoints were 100 and the values 40,
    // 30 and 20, 10 would be available and the upper bounds would be 50, 40 and 30.
    const auto available = static_cast<int>(SkiSettings::MaxPoints - displayedSettings.Sum());
    const auto show = [available](ButtonSlider& counter, int points) {
        // The bound comes first, since SetValue clamps to it: going from 20 under a bound of 25 to
        // a new value of 33 would otherwise stop at 25. Neither call raises OnValueChangedByUi, so
        // this does not come back to the handlers.
        counter.SetMax(available + points);
        counter.SetValue(points);
    };
    show(*speedSlider, displayedSettings.Speed);
    show(*carveSlider, displayedSettings.Carve);
    show(*gripSlider, displayedSettings.Grip);
    UiUtils::Write(pointsAvailableText, std::to_string(available));
    PointsAreAvailable.Raise(available > 0);
}

void SkiSettingsMenuHandler::UpdateRows() {
    const TrackSkiSettings& track = TrackSettings();
    // This has to be the live list of children: both loops below end only because AddRow and
    // DestroyNow change its size at once.
    const auto& rows = profileList->Object().Children();
    while (rows.size() < track.Settings.size()) {
        AddRow();
    }
    while (rows.size() > track.Settings.size()) {
        rows.back()->DestroyNow();
    }
    for (int index = 0; const auto& row : rows) {
        const bool isShown = index == displayedSettingsIndex;
        // The shown row takes its name from the working copy, so the list follows each typed
        // letter; the others show what is stored.
        row->Get<SkiSettingsProfileItem>()->SetData({.Name = (isShown ? displayedSettings : StoredSettings(index)).Name,
                                                     .Index = index,
                                                     .IsSelected = isShown,
                                                     .IsEquipped = index == track.CurrentSettingIndex});
        ++index;
    }
}

void SkiSettingsMenuHandler::AddRow() {
    engine::SceneObject& list = profileList->Object();
    // Counted from one: with two rows present, the next is "Profile3".
    const std::string name = "Profile" + std::to_string(list.Children().size() + 1);
    auto& row = *UiUtils::InstantiateDynamicUi(profileListElementTemplate, list, name)->Get<SkiSettingsProfileItem>();
    // The subscriptions belong to the row, which is destroyed and built anew each time the screen
    // opens.
    row.WhileAlive(row.OnProfileItemClicked.Subscribe(*this, &SkiSettingsMenuHandler::ProfileClicked));
    row.WhileAlive(row.OnProfileItemEquipClicked.Subscribe(*this, &SkiSettingsMenuHandler::ProfileEquippedClicked));
}

} // namespace vellora
