#pragma once

#include "framework/tracks/resources/Resource.h"

#include <filesystem>
#include <map>

namespace vellora::Bake {

/// Throws std::runtime_error when it fails, like the next one.
Bytes ReadOrThrow(const std::filesystem::path& file);
void WriteOrThrow(const std::filesystem::path& file, ByteView contents);

/// What a bake has made, held in memory until all of it has succeeded.
class BakedFiles : public VersionedResources::ICreator {
public:
    explicit BakedFiles(std::filesystem::path contentFolder) : content(std::move(contentFolder)) {}

    /// Keeps a version that the content folder has if it unpacks to the same data. Another release of the compressor
    /// may pack that into other bytes, and a new version would orphan every ghost.
    VersionedResources::Resource CreateFrom(const std::string& kind, Bytes contents) override;

    const Bytes& ContentsOf(const VersionedResources::Resource& resource) const;

    void Add(const std::filesystem::path& location, Bytes contents) { files[location] = std::move(contents); }

    /// By their location below the content folder.
    const std::map<std::filesystem::path, Bytes>& All() const { return files; }

    /// Puts them in the content folder, and removes the physics files and challengers that they replace.
    void Write() const;

private:
    std::filesystem::path content;
    std::map<std::filesystem::path, Bytes> files;
};

} // namespace vellora::Bake
