#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

namespace vellora {

enum class FileAccess { Everyone, OwnerOnly };

/// The file, or as much of its beginning as `limit` allows. None unless it is a regular file that can be read.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path, std::size_t limit = SIZE_MAX);

/// Creates or replaces the file, and its folder if need be. A failure or a crash leaves the old file as it was.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path,
                                                  std::span<const std::uint8_t> bytes,
                                                  FileAccess access = FileAccess::Everyone);
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                                                  FileAccess access = FileAccess::Everyone);

/// Fails when the name is taken, leaving that file alone; any other failure leaves no file.
[[nodiscard]] std::error_code CreateNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace vellora
