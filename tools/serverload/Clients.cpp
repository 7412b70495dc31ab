#include "serverload/Clients.h"

#include <fmt/core.h>

#include <atomic>
#include <random>

namespace vellora::load {

std::string NewDevice(std::string_view kind) {
    static std::atomic<int> count = 0;
    static const std::uint32_t run = std::random_device()();
    return fmt::format("load-{}-{:08x}-{:08}", kind, run, count++);
}

} // namespace vellora::load
