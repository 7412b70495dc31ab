/*
 * Declares one switch in the range 0 to 1, which registers itself with this struct, its Root,
 * during construction.
 */
#pragma once

#include "framework/config/Config.h"

namespace vellora {

/// The framework's own variables.
struct CoreConfig : Korvel::Config::Root {
    Korvel::Config::Number LimitFrameRate{
        *this, "LimitFrameRate",
        1,     0,
        1,     "Set to != 0 to engage limiting the framerate according to Systems.LimitFrameRate settings."};
};

} // namespace vellora
