#pragma once

#include "engine/widgets/Box.h"
#include "engine/widgets/Label.h"
#include "progression/rewards/Reward.h"

namespace vellora {

class ItemDefinition;
struct ThumbnailRequest;
enum class ItemRarity;

/// The tile of one reward. A tile for a tier without one has none of the widgets.
class SkiPassRewardItem final : public engine::Component {
public:
    /// `Unlocked` waits for an earlier tier of its row to be claimed.
    enum class Status { NotSet, Locked, Unlocked, Claimed, CanBeClaimed };
    using Thumbnail = std::shared_ptr<const engine::Texture>;

    /// Has an item's picture rendered, unless it is given.
    void Set(const std::optional<Reward>& reward, bool freeTier, Status status, Thumbnail thumbnail = {});
    void UpdateStatus(Status status);
    bool CanBeClaimed() const { return _reward && _status == Status::CanBeClaimed; }
    void ClickedClaim();

    /// The kind of item, above its name.
    engine::Ref<engine::Label> kindText, titleText;
    engine::Ref<engine::Widget> shardsImage;
    engine::Ref<engine::Box> itemImage, itemBackground, rarityBorder;

    /// Each `UpdateStatus` raises the one of its status.
    Event<> Locked, Unlocked, Claimable, Claimed;
    /// The tile has left `Locked`, or `CanBeClaimed`.
    Event<> OnUnlock, OnClaimed;
    /// The reward, its picture if it has one yet, and whether it is in the free row.
    Event<const Reward&, Thumbnail, bool> OnClaim;

private:
    void OnDestroy() override { CancelThumbnail(); }

    void ShowReward(const Reward& reward, Thumbnail thumbnail);
    void ShowItem(const std::shared_ptr<const ItemDefinition>& item);
    void ShowRarity(ItemRarity rarity) const;
    void CancelThumbnail();

    std::optional<Reward> _reward;
    bool _isFreeTier = false;
    Status _status = Status::NotSet;
    std::shared_ptr<ThumbnailRequest> thumbnailRequest;
};

} // namespace vellora
