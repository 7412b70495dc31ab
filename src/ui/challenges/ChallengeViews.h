#pragma once

#include "ui/challenges/ChallengeProgressUI.h"
#include "ui/challenges/ChallengesUIController.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

/// Every challenge, from the main menu.
void BuildChallengesView(engine::SceneObject& root);
/// Those that the race has moved. Without any, the screen passes on by itself.
void BuildRaceChallengesView(engine::SceneObject& root);

/// All three groups in one scrolling list, for a card at least 520 wide.
ChallengesUIController& ChallengeList(Parent parent);
/// A tile for one challenge, blank until it is populated.
ChallengeProgressUI& ChallengeEntry(Parent parent);

} // namespace vellora
