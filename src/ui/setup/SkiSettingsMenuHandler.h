#pragma once

#include "engine/widgets/controls/TextField.h"
#include "framework/phases/GamePhase.h"
#include "progression/profile/ProfileRecords.h"
#include "ui/setup/SkiSettingsWidgets.h"

namespace vellora {

class ButtonSlider;

struct ProfileModifications {
    bool IsSpeedModified = false;
    bool IsGripModified = false;
    bool IsCarveModified = false;
    bool IsNameModified = false;

    bool HasAnyModification() const { return IsSpeedModified || IsGripModified || IsCarveModified || IsNameModified; }
};

ProfileModifications FindProfileModifications(const SkiSettings& displayed, const SkiSettings& stored);

/// The ski setup of the loaded track. The player edits a working copy of one of the track's profiles, whose three
/// values share `SkiSettings::MaxPoints`, and chooses the profile to race with.
class SkiSettingsMenuHandler final : public engine::Component {
public:
    struct MenuPhases {
        GamePhase previousGamePhase;
        GamePhase noPopupPhase;
        GamePhase gamePhaseDirtyProfileSwitch;
        GamePhase gamePhaseDirtyLeave;
    };

    explicit SkiSettingsMenuHandler(const MenuPhases& menuPhases) : phases(menuPhases) {}

    void SaveSettings();
    /// Back to the all-round preset under the same name; nothing is stored.
    void ResetSettings();
    /// These two ask about unsaved changes first.
    void OnBackPressed();
    void ProfileClicked(int index);
    /// Stored at once. Unsaved changes stay as they are.
    void ProfileEquippedClicked(int index);
    void SwitchToProfile(int index);
    void ReturnToPreviousMenu() const;

    void ProfileNameSubmitted(const std::string& name);
    void OnSpeedSliderValueChanged(int value);
    void OnCarveSliderValueChanged(int value);
    void OnGripSliderValueChanged(int value);
    void OnOptionSelectedDialogDirtyProfileSwitch(SkiSettingsDialog::Option option);
    void OnOptionSelectedDialogDirtyLeave(SkiSettingsDialog::Option option);
    void UpdateUI();

    engine::Ref<ButtonSlider> speedSlider, carveSlider, gripSlider;
    engine::Ref<engine::Widget> speedModfiedIndicator, carveModfiedIndicator, gripModfiedIndicator;
    engine::Ref<engine::Widget> profileNameModfiedIndicator;
    engine::Ref<engine::Label> profileNumberText, pointsAvailableText;
    engine::Ref<engine::TextField> profileName;
    engine::Ref<engine::Button> saveButton, resetButton, backButton;
    /// It adds a `SkiSettingsProfileItem`.
    engine::Template profileListElementTemplate;
    engine::Ref<engine::Widget> profileList;
    engine::Ref<SkiSettingsDialog> dialogDirtyProfileSwitch, dialogDirtyLeave;

    /// For the screen's look; raised at every update.
    Event<bool> PointsAreAvailable;

private:
    static TrackSkiSettings CreateDummySettings();
    static void SendSkiSettingsSavedAnalyticsEvent(const SkiSettings& settings);

    void OnCreate() override;
    void OnEnable() override;

    /// Looked up at each use, since the profile's records move.
    TrackSkiSettings& TrackSettings();
    SkiSettings& StoredSettings(int index) { return TrackSettings().Settings.at(static_cast<std::size_t>(index)); }
    ProfileModifications Modifications();
    /// Closes the dialog and saves if asked to. False when the player wants to go on editing.
    bool SettleChanges(SkiSettingsDialog::Option option);
    void UpdateMarks();
    void UpdateCounters();
    void UpdateRows();
    void AddRow();

    MenuPhases phases;
    /// Empty until the screen is first opened; `placeholder` stands in until then.
    std::string trackName;
    TrackSkiSettings placeholder = CreateDummySettings();
    SkiSettings displayedSettings{SkiSettings::Preset::ALLROUND};
    int displayedSettingsIndex = 0;
    /// The profile that the open dialog leads to.
    std::optional<int> pendingDisplaySettingsIndex;
};

} // namespace vellora
