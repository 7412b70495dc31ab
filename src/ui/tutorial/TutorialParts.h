#pragma once

#include "ui/common/kit/Parent.h"

namespace vellora {

/// A column under a title and a row of marks for the steps. `step` counts from 0.
engine::Box& StepCard(Parent parent, int step, int stepCount, LocalizedString title);

/// The last line of a step's card, which says how to go on.
engine::Widget& Prompt(Parent card, LocalizedString text);

/// Asks for a key or for a tap, whichever the device has.
LocalizedString GoOnText(Parent parent);

} // namespace vellora
