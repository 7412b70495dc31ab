/*
 * Places the personal best and the medal times on a progress bar and names the next medal time to
 * beat. Each frame Trophies reads the track's times and the stored best again and then moves the
 * markers; NextTrophyController asks it for the next time afterwards.
 */
#include "ui/results/finish/Trophies.h"

#include "framework/util/Formats.h"
#include "race/SimulationManager.h"
#include "ui/common/OptionalWidgets.h"
#include "ui/common/components/ProgressBar.h"
#include "ui/results/finish/RaceFinishScreen.h"

namespace vellora {

std::optional<Racetime> Trophies::GetNextTimeToBeat() const {
    // Goes from the slowest medal to the fastest, so the first one missed is the next to win. With
    // 60, 55 and 50 s, a best of 57 s passes bronze and returns silver's 55 s.
    for (const Racetime medalTime : {bronzeTime, silverTime, goldTime}) {
        if (bestTime > medalTime) {
            return medalTime;
        }
    }
    return std::nullopt;
}

float Trophies::MapTimeToProgress(Racetime time) const {
    const Racetime worst = worstSeconds();
    // Also keeps the division below from having a zero divisor.
    if (worst <= goldTime) {
        return 0.0f;
    }
    // Both differences are negative inside the range. With worst 70 s and gold 50 s, 60 s gives
    // -10000 / -20000 = 0.5, while 80 s gives -0.5 and is clamped to 0.
    return engine::Clamp01(static_cast<float>((time - worst).TotalMilliseconds) /
                           static_cast<float>((goldTime - worst).TotalMilliseconds));
}

void Trophies::OnFrame() {
    UpdateData();
    UpdateUI();
}

void Trophies::UpdateData() {
    const SimulationManager* host = SimulationManager::Instance();
    const std::optional<RaceResult> best = host ? StoredPersonalBest(*host) : std::nullopt;
    // A best exists only if there is a host, so the host can be used without a check below.
    // Otherwise the times of the last successful read stay.
    if (!best) {
        return;
    }
    if (best->IsValid()) {
        bestTime = best->Time;
    }
    goldTime = host->GetTrack().GoldTime;
    silverTime = host->GetTrack().SilverTime;
    bronzeTime = host->GetTrack().BronzeTime;
}

void Trophies::UpdateUI() const {
    const auto place = [](const engine::Ref<engine::Widget>& marker, float progress) {
        if (marker) {
            marker->SetAnchors({progress, 0.5f}, {progress, 0.5f});
        }
    };
    place(goldImage, 1.0f);
    place(silverImage, MapTimeToProgress(silverTime));
    place(bronzeImage, MapTimeToProgress(bronzeTime));
    if (ProgressBar) {
        ProgressBar->SetProgress(MapTimeToProgress(bestTime));
    }
}

void NextTrophyController::OnFrame() {
    if (!trophies) {
        return;
    }
    const std::optional<Racetime> next = trophies->GetNextTimeToBeat();
    UiUtils::Show(nextTrophy, next.has_value());
    UiUtils::Show(trophiesCompleted, !next);
    if (trophyTimeText) {
        trophyTimeText->SetEnabled(next.has_value());
    }
    if (next) {
        UiUtils::Write(trophyTimeText, Util::RaceTimeString(*next, true));
    }
}

} // namespace vellora
