#pragma once

#include "engine/widgets/Label.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

class SkiPassTierHolder;

/// The trophy sign and an amount, in a row of that name. Gives the amount.
engine::Label& TrophyAmount(Parent parent, std::string name, float size = 36.0f);
/// A tier's number on a disc of its metal.
SkiPassTierHolder& TierBadge(Parent parent, std::string name, float size = 72.0f);
/// A chip with a clock. Gives its label, for one of the components that keep its text's variable up to date.
engine::Label& RemainingTimeChip(Parent parent, std::string textKey);
/// Says whether today has had its first race.
void DailyWinChip(Parent parent);
/// The main menu's way to the ski pass, with the tier that is being worked on.
void SkiPassPlate(Parent parent);

} // namespace vellora
