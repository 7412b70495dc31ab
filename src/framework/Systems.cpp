/*
 * Tracks the first living application root and gives access to it, either as a pointer that may be
 * null or as a reference.
 */
#include "framework/Systems.h"

#include "framework/phases/Phases.h"

#include <stdexcept>

namespace vellora {
namespace {

// Separate from the base class's own pointer, so a plain CoreSystems built earlier does not count
// here.
Systems* firstRoot = nullptr;

} // namespace

Systems::Systems() : CoreSystems(Phases::Initial) {
    if (!firstRoot) {
        firstRoot = this;
    }
}

Systems::~Systems() {
    if (firstRoot == this) {
        firstRoot = nullptr;
    }
}

Systems* Systems::Instance() {
    return firstRoot;
}

Systems& Systems::Get() {
    if (!firstRoot) {
        throw std::logic_error("There is no application root");
    }
    return *firstRoot;
}

} // namespace vellora
