#pragma once

#include "serverload/Attackers.h"

#include <memory>

namespace vellora::load {

// Attackers that pass for somebody else: for the skier of a run, or for the owner of an account.

/// Players who upload the shipped challengers as their own, and the same with an input changed that steers nothing.
std::unique_ptr<Attacker> RelabelChallengers(const Arena& arena);
/// Strangers who ask for an owner's reset mails and guess his password, beside the owner.
std::unique_ptr<Attacker> HauntOwner(const Arena& arena);

} // namespace vellora::load
