/*
 * Keeps one process-wide handler pointer, without synchronization, and passes each reported
 * argument to it. A handler that throws unwinds through the kernel, which then never returns its
 * fallback.
 */
#include "math/FixedUtil.h"

#include <fmt/core.h>

#include <stdexcept>

namespace vellora::FixedUtil {
namespace {

InvalidArgumentHandler installedHandler = nullptr;

} // namespace

void SetInvalidArgumentHandler(InvalidArgumentHandler handler) {
    installedHandler = handler;
}

void ThrowOnInvalidArgument() {
    SetInvalidArgumentHandler([](std::string_view function, std::string_view argument, std::span<const int64_t>) {
        throw std::invalid_argument(fmt::format("Invalid argument {}(): {}", function, argument));
    });
}

void ReportInvalidArgument(std::string_view function, std::string_view argument,
                           std::initializer_list<int64_t> rawValues) {
    if (installedHandler != nullptr) {
        // The span views the caller's temporary list, so a handler must copy values that it wants
        // to keep.
        installedHandler(function, argument, rawValues);
    }
}

} // namespace vellora::FixedUtil
