#pragma once

#include "base/Event.h"
#include "ghost/PlayerLoadout.h"
#include "ghost/SkierBodyType.h"

#include <optional>
#include <string_view>

namespace vellora {

namespace engine {
class SceneObject;
} // namespace engine

struct Outfit {
    SkierBodyType BodyType = SkierBodyType::Male;
    std::optional<PlayerLoadout> Loadout;
    /// The number on the bib: `BibNumber` of the wearer's id.
    int Bib = 0;
};

/// A racer's number, 1 to 99, the same wherever he is shown and for as long as his account lasts; 0, a blank bib,
/// for an unknown racer (an empty id).
int BibNumber(std::string_view playerId);

/// What the figures need to know of the player's profile; a facility of the world. Without one, they keep their
/// default parts.
class IPlayerOutfit {
public:
    virtual ~IPlayerOutfit() = default;

    /// None until the profile is ready.
    virtual std::optional<Outfit> PlayerOutfit() const = 0;
    /// Raised when the profile has become ready, and whenever another one replaces it.
    virtual const Event<>& PlayerLoaded() const = 0;
};

/// What the figures need to know of the race; a facility of the world, which may be missing.
class IRaceFacts {
public:
    virtual ~IRaceFacts() = default;

    /// Whether the object is part of the racing ghost.
    virtual bool IsGhost(const engine::SceneObject& figure) const = 0;
    /// None without a race host, a ghost or its race record.
    virtual std::optional<Outfit> GhostOutfit() const = 0;
    /// False only after a lost race; none while there is no result.
    virtual std::optional<bool> HasPlayerWon() const = 0;
};

} // namespace vellora
