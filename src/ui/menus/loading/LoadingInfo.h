#pragma once

#include "engine/widgets/Label.h"
#include "ui/common/components/ProgressBar.h"

namespace vellora {

/// Shows how far start-up has come.
class StartupInfoSetter final : public engine::Component {
public:
    explicit StartupInfoSetter(ProgressBar& bar) : progressBar(bar) {}

private:
    void OnFrame() override;

    engine::Ref<ProgressBar> progressBar;
};

/// Shows the track that is being loaded, how far that has come, and a tip.
class LoadingInfoSetter final : public engine::Component {
public:
    void UpdateUI();

    engine::Ref<engine::Label> trackNameText;
    engine::Ref<engine::Label> infoTextLocalized;
    engine::Ref<engine::Box> trackVisual;
    engine::Ref<ProgressBar> progressBar;
    /// Rides on the head of the bar, whose child it is.
    engine::Ref<engine::Widget> progressBarSlider;
    std::vector<engine::LocalizedString> infos;

private:
    void OnEnable() override;
    /// The postcard is large, and the loading screen is hidden for most of the game.
    void OnDisable() override;
    void OnFrame() override { UpdateUI(); }

    std::string shownTrack;
};

} // namespace vellora
