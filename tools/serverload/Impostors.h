#pragma once

#include "serverload/Attackers.h"

#include <memory>

namespace vellora::load {

// Attackers that pass for somebody else.

/// Players who upload the shipped challengers as their own, and the same with an input changed that steers nothing.
std::unique_ptr<Attacker> RelabelChallengers(const Arena& arena);

} // namespace vellora::load
