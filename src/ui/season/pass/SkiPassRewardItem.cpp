/*
 * Fills a tile with a reward and turns changes of its status into events. Set shows the reward
 * first and the status after it; later changes need only UpdateStatus. The tile owns at most one
 * thumbnail request, which is cancelled when another reward is shown or the tile is destroyed.
 */
#include "ui/season/pass/SkiPassRewardItem.h"

#include "engine/assets/Assets.h"
#include "ui/common/ItemLooks.h"
#include "ui/common/kit/Texts.h"
#include "ui/customization/thumbnails/IThumbnailGenerator.h"

namespace vellora {

void SkiPassRewardItem::Set(const std::optional<Reward>& reward, bool freeTier, Status status, Thumbnail thumbnail) {
    _reward = reward;
    _isFreeTier = freeTier;
    // A tile without a reward has no widgets to fill, but it still takes a status.
    if (reward) {
        ShowReward(*reward, std::move(thumbnail));
    }
    UpdateStatus(status);
}

void SkiPassRewardItem::ShowReward(const Reward& reward, Thumbnail thumbnail) {
    // A late answer to the previous request would put the old item's picture on the new reward.
    CancelThumbnail();
    const auto* shards = std::get_if<RewardShard>(&reward);
    shardsImage->SetShown(shards != nullptr);
    itemImage->SetPicture(std::move(thumbnail));
    // Neutral values come first, so a reused tile shows nothing of its last reward if the item's
    // definition does not load.
    kindText->SetText(LocalizedString());
    titleText->SetText(shards ? Text("Ski Pass: Shards").With("count", shards->Shards) : LocalizedString());
    ShowRarity(ItemRarity::Common);
    if (const auto* item = std::get_if<RewardCustomization>(&reward)) {
        if (const auto definition = Use<engine::Assets>().LoadNow<ItemDefinition>(item->Item).Result()) {
            ShowItem(definition);
        }
    }
}

void SkiPassRewardItem::ShowItem(const std::shared_ptr<const ItemDefinition>& item) {
    kindText->SetText(ItemTypeName(item->ItemType()));
    titleText->SetText(item->displayName);
    ShowRarity(item->Rarity);
    // A picture handed in with the reward, as the pop-up gets from the clicked tile, saves a
    // second request.
    if (auto* generator = TryUse<IThumbnailGenerator>(); generator && !itemImage->Picture()) {
        thumbnailRequest = generator->GetThumbnail(item, item->ItemType(), ThumbnailSize::Large,
                                                   [this](Thumbnail picture) { itemImage->SetPicture(picture); });
    }
}

void SkiPassRewardItem::ShowRarity(ItemRarity rarity) const {
    const engine::Color color = RarityColor(rarity);
    rarityBorder->Style.Border = color.WithAlpha(rarity == ItemRarity::Common ? 0.3f : 0.9f);
    itemBackground->Style.Fill = engine::Lerp(Theme::Navy, color, 0.42f);
    itemBackground->Style.FadeTo = engine::Lerp(Theme::Navy, color, 0.08f);
}

void SkiPassRewardItem::CancelThumbnail() {
    if (const auto request = std::exchange(thumbnailRequest, nullptr)) {
        request->Cancel();
    }
}

void SkiPassRewardItem::UpdateStatus(Status status) {
    // The new status is stored before any event, so handlers see it. Going from Locked to
    // CanBeClaimed raises OnUnlock and then Claimable; the first status after NotSet raises only
    // its own event.
    const Status before = std::exchange(_status, status);
    if (status != before && before == Status::CanBeClaimed) {
        OnClaimed.Raise();
    } else if (status != before && before == Status::Locked) {
        OnUnlock.Raise();
    }
    switch (status) {
        case Status::Locked: Locked.Raise(); break;
        case Status::Unlocked: Unlocked.Raise(); break;
        case Status::Claimed: Claimed.Raise(); break;
        case Status::CanBeClaimed: Claimable.Raise(); break;
        case Status::NotSet: break;
    }
}

void SkiPassRewardItem::ClickedClaim() {
    if (_reward) {
        OnClaim.Raise(*_reward, itemImage->Picture(), _isFreeTier);
    }
}

} // namespace vellora
