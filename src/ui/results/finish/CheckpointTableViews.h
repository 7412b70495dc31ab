#pragma once

#include "ui/common/kit/Parent.h"
#include "ui/results/finish/CheckpointTables.h"

namespace vellora {

/// Cards that take the spare height of a column.
CheckpointTimeUiController& DuelTable(Parent parent);
CheckpointTimeSoloUiController& SoloTable(Parent parent);

} // namespace vellora
