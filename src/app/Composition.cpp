/*
 * Takes the game apart in dependency order: the world first, then the subscriptions between
 * managers, then the managers from newest to oldest, so that each can still use those made before
 * it.
 */
#include "app/Composition.h"

namespace vellora {

Composition::~Composition() {
    World.Clear();
    Wiring.Clear();
    while (!managers.empty()) {
        managers.pop_back();
    }
}

} // namespace vellora
