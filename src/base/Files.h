#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

namespace vellora {

enum class FileAccess { Everyone, OwnerOnly };

/// The file, or as much of its beginning as `limit` allows. None unless it is a regular file that can be read.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path, std::size_t limit = SIZE_MAX);

/// Creates or replaces the file, and its folder if need be. A failure or a crash leaves the old file as it was, and at
/// worst a temporary file beside it, which `RemoveTemporaryFiles` recognises.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path,
                                                  std::span<const std::uint8_t> bytes,
                                                  FileAccess access = FileAccess::Everyone);
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                                                  FileAccess access = FileAccess::Everyone);

/// Fails when the name is taken, leaving that file alone. The file appears under its name only once it is whole and on
/// the disk: a failure leaves no file, and a crash at worst a temporary one.
[[nodiscard]] std::error_code CreateNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

/// Removes the temporary files that the writes above leave behind when the process dies in the middle of one, directly
/// in `folder`, and those that earlier builds named "<name>.XXXXXX" after one of `olderNames`. Only while no other
/// process writes there. Gives how many it removed.
std::size_t RemoveTemporaryFiles(const std::filesystem::path& folder,
                                 std::initializer_list<std::string_view> olderNames = {});

/// A file that grows by whole records, such as the lines of a log. A record that does not fit, as on a full disk, is
/// taken back again, so that the file never ends in a part of one. One writer at a time.
class AppendOnlyFile {
public:
    /// What opening does with what the file holds already.
    enum class Contents { Kept, Dropped };

    /// Opens the file, or creates it. See `Error` for the outcome.
    explicit AppendOnlyFile(const std::filesystem::path& path, Contents contents = Contents::Kept);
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
