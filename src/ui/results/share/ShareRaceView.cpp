/*
 * Fills the card that is photographed for sharing. `OnEnable` gathers the latest race, the chosen
 * track and the link to the latest ghost into a `ShareRaceData`, and `SetData` writes that to the
 * widgets. The texture of the code is made at each enabling and released again by `OnDisable`, so
 * it exists only while the card is in use.
 */
#include "ui/results/share/ShareRaceView.h"

#include "engine/assets/Assets.h"
#include "engine/render/gpu/Texture.h"
#include "framework/Systems.h"
#include "framework/tracks/TrackList.h"
#include "race/SimulationManager.h"
#include "race/ghosts/GhostData.h"
#include "services/QRCode.h"
#include "ui/common/OptionalWidgets.h"
#include "ui/menus/MenuParts.h"
#include "ui/race/hud/MissedFlagCounter.h"
#include "ui/results/share/ShareScreenshotGhost.h"

namespace vellora {

void ShareRaceView::SetData(const ShareRaceData& data) const {
    UiUtils::Write(timeText, data.Result.Time.ToString());
    UiUtils::Write(playerNameText, data.PlayerName);
    // The name is written twice, once for the shade behind it; both must change together.
    for (const auto& label : {trackNameText, trackNameTextShade}) {
        if (label) {
            label->SetText(data.TrackName);
        }
    }
    UiUtils::Write(skiSpeedText, std::to_string(data.SkiSettings.Speed));
    UiUtils::Write(skiGripText, std::to_string(data.SkiSettings.Grip));
    UiUtils::Write(skiCarveText, std::to_string(data.SkiSettings.Carve));
    if (missedFlags) {
        missedFlags->SetMissedFlags(data.Result.MissedFlagCount);
    }
    if (qrCode) {
        qrCode->SetPicture(data.QRCode);
    }
    // The panel is hidden along with a missing code, or its caption would ask the reader to scan
    // nothing.
    if (qrCodePanel) {
        qrCodePanel->SetShown(data.QRCode != nullptr);
    }
    if (flag) {
        flag->SetPicture(data.Flag);
    }
}

void ShareRaceView::OnEnable() {
    const SimulationManager* host = SimulationManager::Instance();
    const GhostData* ghosts = Systems::Get().GhostManager;
    // Leaves before anything is written, so the card never shows a mixture of old and new values.
    if (!host || !ghosts || !ghosts->GetLatestGhost()) {
        return;
    }
    // Can be none although there is a ghost, for instance one without an id. The code is then
    // null, which `SetData` takes as the sign to hide the panel.
    const std::optional<std::string> link = LatestGhostLink();
    const RaceGameData& race = host->PlayerRaceData();
    const auto track = Systems::Get().GlobalData.Peek<TrackIdentifier>();
    const engine::Sampling scaledDown{.Filter = engine::TextureFilter::Trilinear};
    SetData({.Result = race.Round.Result,
             .PlayerName = race.PlayerInfo.Nick,
             .TrackName = track.LocalizedTrackName,
             .SkiSettings = race.SkiSettings,
             .QRCode = link ? std::make_shared<engine::Texture>(QRCode::Generate(*link), scaledDown) : nullptr,
             .Flag = LoadFlag(Use<engine::Assets>(), track)});
}

void ShareRaceView::OnDisable() {
    if (qrCode) {
        qrCode->SetPicture(nullptr);
    }
}

} // namespace vellora
