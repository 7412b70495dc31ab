/*
 * Shows a number of shards, or a dash when it is not known, and builds the rows that hold it. The
 * setters of ShardsHolder store the state and Refresh alone writes the text. On a plate,
 * PlayerCurrencySetter polls the inventory each frame and calls those setters only when the
 * balance has changed.
 */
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
    isUnknown = false;
    Refresh();
}

void ShardsHolder::SetUnknown() {
    isUnknown = true;
    Refresh();
}

void ShardsHolder::SetBalanceOf(const IInventoryManager& inventory) {
    if (inventory.IsBalanceKnown()) {
        SetShards(inventory.Shards());
    } else {
        SetUnknown();
    }
}

void ShardsHolder::SetAffordable(bool affordable) {
    if (!shardsText) {
        return;
    }
    // Only the first call reads the label's colour. Reading it again after an unaffordable price
    // would store red as the normal colour.
    ownColor = ownColor.value_or(shardsText->GetColor());
    shardsText->SetColor(affordable ? *ownColor : Theme::Bad);
}

void ShardsHolder::OnEnable() {
    WhileEnabled(Use<engine::Localization>().SelectedLocaleChanged().Subscribe([this](const auto&) { Refresh(); }));
    // Catches up with a language change that came while this was disabled, since the digit groups
    // depend on the culture.
    Refresh();
}

void ShardsHolder::Refresh() {
    // Until an amount has been set or declared unknown, the label keeps the text it was built
    // with.
    if (!shardsText || (!shards && !isUnknown)) {
        return;
    }
    std::string amount =
        isUnknown ? std::string("\u2013") : Util::FormatCurrency(*shards, Use<engine::Localization>().CurrentCulture());
    if (updateTextWidth) {
        Misc::SetTextAndUpdateWidth(shardsText, std::move(amount));
    } else {
        shardsText->SetText(std::move(amount));
    }
}

void PlayerCurrencySetter::OnFrame() {
    const IInventoryManager* inventory = Systems::Instance() ? Systems::Get().InventoryManager : nullptr;
    if (!inventory || !shardsHolder) {
        return;
    }
    const std::optional<int> shards = inventory->IsBalanceKnown() ? std::optional(inventory->Shards()) : std::nullopt;
    // Stores the new value while comparing it with the old one. The cache starts at -1, so an
    // unknown balance, which is an empty optional, already differs on the first pass and brings up
    // the dash.
    if (shards != std::exchange(cachedShardCount, shards)) {
        if (shards) {
            shardsHolder->SetShards(*shards);
        } else {
            shardsHolder->SetUnknown();
        }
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
