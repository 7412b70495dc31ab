#pragma once

#include <string>

namespace vellora::replay {

/// Steps a fixed scene with every kind of contact and joint for five seconds, and returns a line for each body at each
/// half second: the step, the body's number, whether it is awake, its position and its orientation.
std::string TraceDynamicsScene(bool multithread);

} // namespace vellora::replay
