/*
 * Checks and updates the bodies of a constraint before a derived constructor reads them, and
 * numbers each constraint for sorting.
 */
#include "collision/dynamics/Constraint.h"

#include <atomic>
#include <stdexcept>

namespace vellora::rigid {
namespace {

// Atomic, so constraints made on several threads still get different numbers.
std::atomic<uint64_t> instanceCount;

SharedBody Updated(SharedBody body) {
    if (!body) {
        throw std::invalid_argument("A constraint's body can't be null.");
    }
    body->Update();
    return body;
}

} // namespace

Constraint::Constraint(SharedBody body, Tuning tuning)
    : Softness(tuning.Softness), BiasFactor(tuning.BiasFactor), body1(Updated(std::move(body))),
      instance(++instanceCount) {}

Constraint::Constraint(SharedBody first, SharedBody second, Tuning tuning) : Constraint(std::move(first), tuning) {
    body2 = Updated(std::move(second));
}

} // namespace vellora::rigid
