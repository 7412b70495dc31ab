#pragma once

#include "engine/widgets/Label.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

class IInventoryManager;

/// Shows an amount of shards, in the digit groups of the selected language.
class ShardsHolder : public engine::Component {
public:
    void SetShards(int count);
    /// For an amount that is not known: shows a dash.
    void SetUnknown();
    /// What the player owns, or a dash while the inventory cannot tell.
    void SetBalanceOf(const IInventoryManager& inventory);
    /// A price that the player cannot pay is shown in red.
    void SetAffordable(bool affordable);

    engine::Ref<engine::Label> shardsText;
    /// For a label with a fixed width: fits it to each new text.
    bool updateTextWidth = false;

private:
    void OnEnable() override;
    void Refresh();

    std::optional<int> shards;
    bool isUnknown = false;
    /// The amount's own colour, kept while it is red.
    std::optional<engine::Color> ownColor;
};

/// Keeps its object's `ShardsHolder` at what the player owns. It does nothing while there is no inventory.
class PlayerCurrencySetter : public engine::Component {
    void OnCreate() override { shardsHolder = Object().Get<ShardsHolder>(); }
    void OnFrame() override;

    engine::Ref<ShardsHolder> shardsHolder;
    /// None while the balance is not known.
    std::optional<int> cachedShardCount = -1;
};

/// The shard sign and an amount, for a price.
ShardsHolder& ShardsAmount(Parent parent, std::string name, float size = 36.0f);
/// What the player owns, on a plate. It follows the inventory by itself.
ShardsHolder& ShardsPlate(Parent parent);

} // namespace vellora
