#pragma once

#include "framework/tracks/resources/Resource.h"

#include <filesystem>

namespace vellora::VersionedResources {

/// The resources that ship with the game, which can only be read.
class Storage : public IStorage {
public:
    /// Below the content folder.
    static constexpr const char* FileStorageRootPath = "resources";

    explicit Storage(std::filesystem::path contentFolder) : content(std::move(contentFolder)) {}

    /// Where a resource lies below the content folder.
    static std::filesystem::path LocationOf(const Resource& resource);

    /// Also throws when the file's contents are not those that its version names.
    Bytes ReadContainer(const Resource& resource) const override;
    void WriteContainer(const Resource& resource, ByteView data) override;

private:
    std::filesystem::path content;
};

} // namespace vellora::VersionedResources
