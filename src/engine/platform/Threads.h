#pragma once

namespace vellora::engine {

/// Lets the calling thread, and the threads that it starts afterwards, give way to every other thread of the machine:
/// for work that is wanted soon but not at the cost of what must answer now, such as a server or the frames.
void GiveWayToOtherThreads();

} // namespace vellora::engine
