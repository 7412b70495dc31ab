#include "engine/platform/Threads.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace vellora::engine {

void GiveWayToOtherThreads() {
#ifdef __linux__
    // On Linux each thread has a niceness of its own, which the threads that it starts inherit.
    constexpr int Niceness = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), Niceness);
#endif
}

} // namespace vellora::engine
