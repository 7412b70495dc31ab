#pragma once

#include "engine/widgets/Label.h"

namespace vellora {

/// The trophies that one tier of the ski pass needs.
class SkiPassTrophyHolder final : public engine::Component {
public:
    enum class Status { Locked, CurrentTier, Unlocked };

    void Set(int trophies, Status status);
    /// For a change that the player watches: it also raises `OnUnlock` or `OnCurrentTier`.
    void SetStatus(Status status);
    /// Within the tier; limited to its goal.
    void SetCurrentTrophies(int trophies);

    engine::Ref<engine::Label> trophyText;
    bool showProgressForLockedTiers = false;
    Event<> Locked, Unlocked, CurrentTier;
    Event<> OnUnlock, OnCurrentTier;

private:
    void UpdateTrophyText() const;

    Status currentStatus = Status::Locked;
    int tierTrophies = 0;
    int currentTrophies = 0;
};

} // namespace vellora
