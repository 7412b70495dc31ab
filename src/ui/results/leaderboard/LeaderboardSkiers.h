#pragma once

#include "engine/widgets/Label.h"
#include "ghost/PlayerInfo.h"

namespace vellora {

class CustomizationSetter;

/// One figure on the podium.
class SkierLeaderboard final : public engine::Component {
public:
    /// Dresses the figure, with `Bib` on its bib, and names it.
    void Set(SkierBodyType bodyType, const PlayerLoadout& loadout, int place, const std::string& name) const;

    engine::Ref<CustomizationSetter> customizationSetter;
    /// The racer's number (see `SkierAssembler::Bib`).
    int Bib = 0;
    engine::Ref<engine::Label> nameTag;
};

/// The numbers of racers who stand side by side, in their order: each his `BibNumber`, but for one whose number a racer
/// before him or the player (`ownId`) already wears, who takes the next free one. The player keeps his own.
std::vector<int> DistinctBibs(const std::vector<std::string>& playerIds, std::string_view ownId);

/// Dresses the figures below it, in their order, as the first entries of the posted track's leaderboard.
class LeaderboardSkiers final : public engine::Component {
public:
    void UpdateSkiers() const;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateSkiers(); }

    std::vector<engine::Ref<SkierLeaderboard>> skiers;
};

} // namespace vellora
