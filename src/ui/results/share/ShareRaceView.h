#pragma once

#include "engine/widgets/Box.h"
#include "engine/widgets/Label.h"
#include "simulation/RaceResult.h"
#include "simulation/SkiSettings.h"

namespace vellora {

class MissedFlagCounter;

struct ShareRaceData {
    RaceResult Result;
    std::string PlayerName;
    engine::LocalizedString TrackName;
    vellora::SkiSettings SkiSettings;
    std::shared_ptr<const engine::Texture> QRCode;
    std::shared_ptr<const engine::Texture> Flag;
};

/// The card on the shared picture. When enabled it fills itself from the race just run, with the QR code of the link to
/// its ghost; without a race or a ghost it stays as it was, and without a link it shows no code.
class ShareRaceView final : public engine::Component {
public:
    void SetData(const ShareRaceData& data) const;

    engine::Ref<MissedFlagCounter> missedFlags;
    engine::Ref<engine::Label> timeText, playerNameText, trackNameText, trackNameTextShade;
    engine::Ref<engine::Label> skiSpeedText, skiCarveText, skiGripText;
    engine::Ref<engine::Box> qrCode, flag;
    /// The code with what is said about it; shown only with a code.
    engine::Ref<engine::Widget> qrCodePanel;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora
