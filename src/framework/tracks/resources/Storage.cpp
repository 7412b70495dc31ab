/*
 * Reads shipped resources from the content folder and refuses any whose hash differs from its
 * version; writing always throws.
 */
#include "framework/tracks/resources/Storage.h"

#include "base/Files.h"
#include "track/Hash.h"

#include <fmt/core.h>

namespace vellora::VersionedResources {

std::filesystem::path Storage::LocationOf(const Resource& resource) {
    // The kind becomes a folder although it may end in .bytes: version V of
    // "Physic/Firwood/PhysicFlags.bytes" is resources/Physic/Firwood/PhysicFlags.bytes/V.bytes.
    return fmt::format("{}/{}/{}.bytes", FileStorageRootPath, resource.Kind, resource.Version);
}

Bytes Storage::ReadContainer(const Resource& resource) const {
    const std::filesystem::path file = content / LocationOf(resource);
    std::optional<Bytes> contents = ReadFile(file);
    if (!contents) {
        throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
    }
    if (Hash::CalculateFor(*contents) != resource.Version) {
        throw FormatError(fmt::format("{} is damaged", file.string()));
    }
    return std::move(*contents);
}

void Storage::WriteContainer(const Resource&, ByteView) {
    throw std::logic_error("Can only be invoked when using the editor");
}

} // namespace vellora::VersionedResources
