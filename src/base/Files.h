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

/// A file that grows by whole records, such as the lines of a log. A record that does not fit, as on a full disk, is
/// taken back again, so that the file never ends in a part of one. One writer at a time.
class AppendOnlyFile {
public:
    /// Opens the file, or creates it; `empties` first drops what it holds. See `Error` for the outcome.
    explicit AppendOnlyFile(const std::filesystem::path& path, bool empties = false);
    ~AppendOnlyFile();
    AppendOnlyFile(const AppendOnlyFile&) = delete;
    AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

    /// Why the file could not be opened; none once it is open.
    std::error_code Error() const { return openError; }
    /// Writes all of the record or, with the reason, none of it. Not synced to the disk.
    [[nodiscard]] std::error_code Append(std::string_view record);

private:
    int file = -1;
    std::error_code openError;
};

/// Opens, appends one whole record as `AppendOnlyFile` does, and closes.
[[nodiscard]] std::error_code AppendWholeRecord(const std::filesystem::path& path, std::string_view record);

} // namespace vellora
