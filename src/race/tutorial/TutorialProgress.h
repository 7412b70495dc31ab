#pragma once

#include "progression/profile/PlayerProfile.h"

namespace vellora {

/// Sets one of the profile's tutorial flags and saves the profile.
void MarkTutorialDone(bool PlayerProfile::*flag);

} // namespace vellora
