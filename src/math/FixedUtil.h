#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

/// The hook that hears of arguments outside a fixed-point kernel's domain. By default nothing does, and the kernel
/// returns its fallback. A debugging aid: set it before other threads compute.
namespace vellora::FixedUtil {

using InvalidArgumentHandler = void (*)(std::string_view function, std::string_view argument,
                                        std::span<const int64_t> rawValues);

/// Null restores the silent default.
void SetInvalidArgumentHandler(InvalidArgumentHandler handler);

/// Installs a handler that throws std::invalid_argument.
void ThrowOnInvalidArgument();

void ReportInvalidArgument(std::string_view function, std::string_view argument,
                           std::initializer_list<int64_t> rawValues);

} // namespace vellora::FixedUtil
