#include "framework/Systems.h"

#include "framework/phases/Phases.h"

#include <stdexcept>

namespace vellora {
namespace {

Systems* instance = nullptr;

} // namespace

Systems::Systems() : CoreSystems(Phases::Initial) {
    if (!instance) {
        instance = this;
    }
}

Systems::~Systems() {
    if (instance == this) {
        instance = nullptr;
    }
}

Systems* Systems::Instance() {
    return instance;
}

Systems& Systems::Get() {
    if (!instance) {
        throw std::logic_error("There is no application root");
    }
    return *instance;
}

} // namespace vellora
