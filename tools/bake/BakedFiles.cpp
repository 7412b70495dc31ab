/*
 * Collects baked files in memory under their location below the content folder, and writes them
 * out in one go at the end. A resource is located by the hash of its contents, so CreateFrom first
 * looks for stored bytes that hold the same data and adopts them, which keeps the old version
 * valid.
 */
#include "bake/BakedFiles.h"

#include "base/Files.h"
#include "base/StreamStorage.h"
#include "framework/tracks/resources/Storage.h"
#include "track/Hash.h"

#include <fmt/core.h>

namespace vellora::Bake {
namespace {

namespace fs = std::filesystem;
using VersionedResources::Resource;
using VersionedResources::Storage;

/// Nothing for a folder that doesn't exist.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code missing;
    // With an error code, a folder that can't be opened yields an empty range instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) {
            found.push_back(entry.path());
        }
    }
    return found;
}

bool UnpackAlike(ByteView stored, ByteView fresh) {
    try {
        return StreamStorage::ReadFromStream(stored) == StreamStorage::ReadFromStream(fresh);
    } catch (const FormatError&) {
        // A stored file that doesn't unpack counts as different, so the fresh contents are kept
        // and the bake goes on.
        return false;
    }
}

} // namespace

Bytes ReadOrThrow(const fs::path& file) {
    std::optional<Bytes> contents = ReadFile(file);
    if (!contents) {
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    }
    return std::move(*contents);
}

void WriteOrThrow(const fs::path& file, ByteView contents) {
    if (const std::error_code error = WriteFileAtomically(file, contents)) {
        throw std::runtime_error(fmt::format("{}: cannot be written: {}", file.string(), error.message()));
    }
}

Resource BakedFiles::CreateFrom(const std::string& kind, Bytes contents) {
    for (const fs::path& file : FilesBelow(content / Storage::LocationOf({kind, ""}).parent_path())) {
        if (Bytes stored = ReadOrThrow(file); UnpackAlike(stored, contents)) {
            // Has to happen before the hash is taken below, or the resource would get a new
            // version for old data.
            contents = std::move(stored);
        }
    }
    Resource resource{kind, Hash::CalculateFor(contents)};
    Add(Storage::LocationOf(resource), std::move(contents));
    return resource;
}

const Bytes& BakedFiles::ContentsOf(const Resource& resource) const {
    // Throws std::out_of_range for a resource that was not added before.
    return files.at(Storage::LocationOf(resource));
}

void BakedFiles::Write() const {
    for (const auto& [location, contents] : files) {
        WriteOrThrow(content / location, contents);
    }
    // Old files go only after all new ones are written, so a failed write leaves them in place.
    // The keys are relative to `content`, hence the conversion before the lookup.
    for (const char* folder : {"Physic", "Challengers"}) {
        for (const fs::path& file : FilesBelow(content / Storage::FileStorageRootPath / folder)) {
            if (!files.contains(file.lexically_relative(content))) {
                fs::remove(file);
            }
        }
    }
}

} // namespace vellora::Bake
