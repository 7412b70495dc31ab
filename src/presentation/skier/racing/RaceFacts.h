#pragma once

#include "progression/customization/OutfitSources.h"

namespace vellora {

/// Answers the figures' questions from the race host of the moment.
class RaceFacts final : public IRaceFacts {
public:
    bool IsGhost(const engine::SceneObject& figure) const override;
    std::optional<Outfit> GhostOutfit() const override;
    std::optional<bool> HasPlayerWon() const override;
};

} // namespace vellora
