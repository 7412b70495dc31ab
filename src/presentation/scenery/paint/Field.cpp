/*
 * Shares a loop's indices among threads through one atomic counter, the calling thread included.
 */
#include "presentation/scenery/paint/Field.h"

#include <atomic>
#include <thread>

namespace vellora {

void ParallelFor(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    const auto drain = [&] {
        for (int index = next++; index < count; index = next++) {
            work(index);
        }
    };
    // Declared last, so that it joins the threads before `next` and `drain`, which they use, go
    // away.
    std::vector<std::jthread> helpers;
    for (int core = 1; core < std::min(static_cast<int>(std::thread::hardware_concurrency()), count); ++core) {
        helpers.emplace_back(drain);
    }
    drain();
}

} // namespace vellora
