#pragma once

#include "engine/widgets/Label.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

/// Shows an amount of shards, in the digit groups of the selected language.
class ShardsHolder : public engine::Component {
public:
    void SetShards(int count);

    engine::Ref<engine::Label> shardsText;
    /// For a label with a fixed width: fits it to each new text.
    bool updateTextWidth = false;

private:
    void OnEnable() override;
    void Refresh();

    std::optional<int> shards;
};

/// The shard sign and an amount, for a price. `ShardsPlate` stands on the scene, for what the player owns.
ShardsHolder& ShardsAmount(Parent parent, std::string name, float size = 36.0f);
ShardsHolder& ShardsPlate(Parent parent);

} // namespace vellora
