/*
 * Reads files, replaces or creates them whole, and appends records to them. Both whole-file
 * writers fill a temporary file in the target's folder, sync it, and only then give it the final
 * name, by rename to replace or by hard link to create. Staying in one folder keeps both names on
 * one file system, which rename and link need. Appending works on the file itself and undoes a
 * partial write by truncating.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace vellora {
namespace {

/// A temporary file is named after the file it becomes: "<name>.<six random letters or digits>.partial".
constexpr std::string_view TemporarySuffix = ".partial";
constexpr std::size_t RandomLength = 6;

// Call it straight after the failing call, since a later one may overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Ends in "." and the random part that `mkostemps` fills in.
bool EndsInRandomPart(std::string_view name) {
    // At least one character must stand before the dot. In "save.dat.aB3xY9", 15 characters long,
    // the dot is expected at index 15 - 6 - 1 = 8.
    if (name.size() <= RandomLength + 1 || name[name.size() - RandomLength - 1] != '.') {
        return false;
    }
    return std::all_of(name.end() - RandomLength, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// With the suffix, the random part is proof enough. Without it, the rest must also be one of the
// older names, because ordinary files can look alike: "notes.backup" ends in a dot and six letters
// too.
bool IsTemporaryName(std::string_view name, std::initializer_list<std::string_view> olderNames) {
    if (name.ends_with(TemporarySuffix)) {
        name.remove_suffix(TemporarySuffix.size());
        return EndsInRandomPart(name);
    }
    return EndsInRandomPart(name) &&
           std::ranges::find(olderNames, name.substr(0, name.size() - RandomLength - 1)) != olderNames.end();
}

/// A new, empty temporary file beside `path`, and its name; none with the reason in `error`.
std::optional<std::pair<int, std::string>> CreateTemporaryFileFor(const std::filesystem::path& path,
                                                                  std::error_code& error) {
    // A bare file name has no parent and goes into the working directory, so there is no folder to
    // create.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
    }
    if (error) {
        return std::nullopt;
    }
    std::string name = path.string() + "." + std::string(RandomLength, 'X') + std::string(TemporarySuffix);
    // Replaces the six X's inside `name` itself, so the string then holds the real file name. The
    // suffix length tells it how many characters to skip at the end.
    const int file = mkostemps(name.data(), static_cast<int>(TemporarySuffix.size()), O_CLOEXEC);
    if (file < 0) {
        error = LastError();
        return std::nullopt;
    }
    return std::pair(file, std::move(name));
}

std::error_code WriteAndSync(int file, std::span<const std::uint8_t> bytes, FileAccess access) {
    // A write may take only part of the bytes, so the view shrinks by what was taken; an
    // interrupted call is repeated with the same rest.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    // `mkostemps` creates the file for its owner only, so wider access must be granted explicitly.
    // This happens before the file gets its final name, which therefore never shows the wrong
    // mode.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    return fchmod(file, mode) == 0 && fsync(file) == 0 ? std::error_code() : LastError();
}

/// Makes a rename outlast a power cut. Not every file system can, and the file is in place either way.
void SyncFolderOf(const std::filesystem::path& path) {
    const int folder = open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path, std::size_t limit) {
    std::error_code error;
    // On failure the size is the largest possible value, so the error must be checked before
    // anything is allocated from it.
    const std::uintmax_t size = std::min<std::uintmax_t>(std::filesystem::file_size(path, error), limit);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(size);
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A file that could not be opened, or that shrank after its size was taken, fails the read and
    // gives none rather than a short result. Bytes added meanwhile are ignored.
    return file ? std::optional(std::move(bytes)) : std::nullopt;
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                    FileAccess access) {
    std::error_code error;
    const auto temporary = CreateTemporaryFileFor(path, error);
    if (!temporary) {
        return error;
    }
    const auto& [file, name] = *temporary;
    error = WriteAndSync(file, bytes, access);
    close(file);
    if (!error) {
        std::filesystem::rename(name, path, error);
    }
    // Covers a failed write and a failed rename alike: in both the temporary name still exists and
    // has to go.
    if (error) {
        unlink(name.c_str());
    } else {
        SyncFolderOf(path);
    }
    return error;
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view text, FileAccess access) {
    return WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, access);
}

std::error_code CreateNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    const auto temporary = CreateTemporaryFileFor(path, error);
    if (!temporary) {
        return error;
    }
    const auto& [file, name] = *temporary;
    error = WriteAndSync(file, bytes, FileAccess::Everyone);
    close(file);
    // Unlike a rename, a second name never replaces a file that has the name already.
    if (!error && link(name.c_str(), path.c_str()) != 0) {
        error = LastError();
    }
    // Needed on success as well: the link left the file with two names, and removing this one
    // keeps the contents under the other.
    unlink(name.c_str());
    if (!error) {
        SyncFolderOf(path);
    }
    return error;
}

std::size_t RemoveTemporaryFiles(const std::filesystem::path& folder,
                                 std::initializer_list<std::string_view> olderNames) {
    std::size_t removed = 0;
    std::error_code error;
    // A folder that is missing or cannot be read ends the loop through `error`, and the count so
    // far is returned.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        // `is_regular_file` follows symbolic links, so links need their own test to be left alone.
        const bool isFile = entry->is_regular_file(ignored) && !entry->is_symlink(ignored);
        if (isFile && IsTemporaryName(entry->path().filename().string(), olderNames) &&
            std::filesystem::remove(entry->path(), ignored)) {
            ++removed;
        }
    }
    return removed;
}

// With O_APPEND each write lands at the current end of the file, including after `Append` has cut
// it back.
AppendOnlyFile::AppendOnlyFile(const std::filesystem::path& path, Contents contents)
    : file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (contents == Contents::Dropped ? O_TRUNC : 0),
                0644)) {
    if (file < 0) {
        openError = LastError();
    }
}

AppendOnlyFile::~AppendOnlyFile() {
    if (file >= 0) {
        close(file);
    }
}

std::error_code AppendOnlyFile::Append(std::string_view record) {
    struct stat before {};
    if (file < 0) {
        return openError;
    }
    // The size before the record is the mark to return to. If the file holds 100 bytes and the
    // disk fills after 25 of a 40-byte record, it is cut back to 100. Bytes that a second writer
    // added past the mark would be lost with them.
    if (fstat(file, &before) != 0) {
        return LastError();
    }
    for (std::string_view left = record; !left.empty();) {
        const ssize_t written = write(file, left.data(), left.size());
        if (written >= 0) {
            left.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            // Saved first, because `ftruncate` may change errno; the caller should learn why the
            // write failed.
            const std::error_code error = LastError();
            // Taking a part back needs no room, so it works on a full disk too.
            if (ftruncate(file, before.st_size) != 0) {
                return LastError();
            }
            return error;
        }
    }
    return {};
}

std::error_code AppendWholeRecord(const std::filesystem::path& path, std::string_view record) {
    AppendOnlyFile file(path);
    return file.Error() ? file.Error() : file.Append(record);
}

} // namespace vellora
