/*
 * Loads the race rewards from a TOML file and picks among them for a finished race. Read fills
 * each field; the const query methods then hand out copies, so choosing a reward changes no state
 * here. The caller supplies the facts, such as the medals and whether a ghost was beaten.
 */
#include "progression/rewards/RaceRewardHandler.h"

#include "engine/platform/Clock.h"
#include "framework/util/detail/TomlFile.h"
#include "progression/profile/PlayerProfile.h"
#include "progression/rewards/detail/RewardToml.h"

namespace vellora {

RaceRewardHandler RaceRewardHandler::Read(const std::filesystem::path& contentFolder) {
    const toml::table file = TomlFile::Read(contentFolder / "race-rewards.toml");
    // A missing entry gives an empty view whose source is empty too, so one check covers both
    // cases. Past it the table exists, so ReadReward returns a reward or throws, and no entry ends
    // up without one.
    const auto entry = [&file](std::string_view name) {
        const std::optional<std::string> source = file[name]["source"].value<std::string>();
        if (!source) {
            throw std::invalid_argument("The race reward " + std::string(name) + " is missing, or has no source.");
        }
        return RewardWithSource{ReadReward(file[name]), engine::LocalizedString(*source)};
    };
    // Designated initializers must follow the order of the fields in the struct. A field added
    // there but left out here would still compile, and hold no reward.
    return {.BeatBronzeStandard = entry("BeatBronzeStandard"),
            .BeatSilverStandard = entry("BeatSilverStandard"),
            .BeatGoldStandard = entry("BeatGoldStandard"),
            .BeatBronzeExpert = entry("BeatBronzeExpert"),
            .BeatSilverExpert = entry("BeatSilverExpert"),
            .BeatGoldExpert = entry("BeatGoldExpert"),
            .BeatChallengerFirst = entry("BeatChallengerFirst"),
            .BeatChallenger = entry("BeatChallenger"),
            .NotBeatChallenger = entry("NotBeatChallenger"),
            .QuickPlayFinishWithoutGhost = entry("QuickPlayFinishWithoutGhost"),
            .QuickPlayWin = entry("QuickPlayWin"),
            .QuickPlayLoss = entry("QuickPlayLoss"),
            .CompetitiveWin = entry("CompetitiveWin"),
            .CompetitiveLoss = entry("CompetitiveLoss")};
}

bool RaceRewardHandler::IsFirstWinOfTheDay(const PlayerProfile& profile, const engine::Clock& clock) {
    // Compares dates, not elapsed time: 23:50 stored and 00:10 on the following date give true
    // after 20 minutes.
    return engine::DateOf(clock.LocalNow()) > engine::DateOf(profile.FirstWinOfTheDay());
}

std::vector<RewardWithSource> RaceRewardHandler::GetTrackTimeRewards(bool bronze, bool silver, bool gold,
                                                                     bool isExpertTrack) const {
    std::vector<RewardWithSource> rewards;
    // The flags are independent, and a higher medal does not imply the lower ones: gold alone
    // gives one reward.
    if (bronze) {
        rewards.push_back(isExpertTrack ? BeatBronzeExpert : BeatBronzeStandard);
    }
    if (silver) {
        rewards.push_back(isExpertTrack ? BeatSilverExpert : BeatSilverStandard);
    }
    if (gold) {
        rewards.push_back(isExpertTrack ? BeatGoldExpert : BeatGoldStandard);
    }
    return rewards;
}

RewardWithSource RaceRewardHandler::GetGhostBeatReward(bool hasWon, bool neverBeatenBefore) const {
    if (!hasWon) {
        return NotBeatChallenger;
    }
    return neverBeatenBefore ? BeatChallengerFirst : BeatChallenger;
}

std::optional<RewardWithSource> RaceRewardHandler::GetRaceResultReward(GameMode gameMode, bool hasWon,
                                                                       bool racedWithGhost) const {
    // Checked before the mode, so a race without a ghost gets this reward in every mode, won or
    // lost.
    if (!racedWithGhost) {
        return QuickPlayFinishWithoutGhost;
    }
    switch (gameMode) {
        case GameMode::COMPETITIVE: return hasWon ? CompetitiveWin : CompetitiveLoss;
        case GameMode::QUICKPLAY: return hasWon ? QuickPlayWin : QuickPlayLoss;
        default: return std::nullopt;
    }
}

} // namespace vellora
