#include "base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace vellora {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(int file, std::span<const std::uint8_t> bytes, FileAccess access) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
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
    const std::uintmax_t size = std::min<std::uintmax_t>(std::filesystem::file_size(path, error), limit);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(size);
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    return file ? std::optional(std::move(bytes)) : std::nullopt;
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                    FileAccess access) {
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
    }
    std::string temporary = path.string() + ".XXXXXX";
    const int file = error ? -1 : mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) {
        return error ? error : LastError();
    }
    error = WriteAndSync(file, bytes, access);
    close(file);
    if (!error) {
        std::filesystem::rename(temporary, path, error);
    }
    if (error) {
        unlink(temporary.c_str());
    } else {
        SyncFolderOf(path);
    }
    return error;
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view text, FileAccess access) {
    return WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, access);
}

std::error_code CreateNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) {
        return LastError();
    }
    const std::error_code error = WriteAndSync(file, bytes, FileAccess::Everyone);
    close(file);
    if (error) {
        unlink(path.c_str());
    }
    return error;
}

AppendOnlyFile::AppendOnlyFile(const std::filesystem::path& path, bool empties)
    : file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (empties ? O_TRUNC : 0), 0644)) {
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
    if (fstat(file, &before) != 0) {
        return LastError();
    }
    for (std::string_view left = record; !left.empty();) {
        const ssize_t written = write(file, left.data(), left.size());
        if (written >= 0) {
            left.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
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
