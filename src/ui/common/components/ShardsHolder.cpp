#include "ui/common/components/ShardsHolder.h"

#include "engine/localization/Localization.h"
#include "framework/Systems.h"
#include "framework/util/Formats.h"
#include "framework/util/Labels.h"
#include "progression/inventory/IInventoryManager.h"
#include "ui/common/Kit.h"

namespace vellora {

void ShardsHolder::SetShards(int count) {
    shards = count;
    Refresh();
}

void ShardsHolder::SetAffordable(bool affordable) {
    if (!shardsText) {
        return;
    }
    ownColor = ownColor.value_or(shardsText->GetColor());
    shardsText->SetColor(affordable ? *ownColor : Theme::Bad);
}

void ShardsHolder::OnEnable() {
    WhileEnabled(Use<engine::Localization>().SelectedLocaleChanged().Subscribe([this](const auto&) { Refresh(); }));
    Refresh();
}

void ShardsHolder::Refresh() {
    if (!shardsText || !shards) {
        return;
    }
    std::string amount = Util::FormatCurrency(*shards, Use<engine::Localization>().CurrentCulture());
    if (updateTextWidth) {
        Misc::SetTextAndUpdateWidth(shardsText, std::move(amount));
    } else {
        shardsText->SetText(std::move(amount));
    }
}

void PlayerCurrencySetter::OnFrame() {
    const IInventoryManager* inventory = Systems::Instance() ? Systems::Get().InventoryManager : nullptr;
    if (inventory && shardsHolder && inventory->Shards() != cachedShardCount) {
        cachedShardCount = inventory->Shards();
        shardsHolder->SetShards(cachedShardCount);
    }
}

ShardsHolder& ShardsAmount(Parent parent, std::string name, float size) {
    auto& row = Named(std::move(name), Row(parent, Theme::Tight));
    Icon(row, "diamond", size * 1.1f, Theme::Glacier);
    auto& holder = row.Object().Add<ShardsHolder>();
    holder.shardsText = Figure(row, "Amount", size);
    return holder;
}

ShardsHolder& ShardsPlate(Parent parent) {
    auto& holder = ShardsAmount(Plate(parent).SetHeight(Theme::Touch), "Shards");
    holder.Object().Add<PlayerCurrencySetter>();
    return holder;
}

} // namespace vellora
