#pragma once

#include "framework/config/Config.h"

#include <string>

namespace vellora {

/// Every variable that a configuration file can set in `root`, those of the root before it first, as TOML comments:
/// its description, its range, and a line "#id = default" that a file could hold as it stands once uncommented.
std::string WriteKeysReference(const Korvel::Config::Root& root);

} // namespace vellora
