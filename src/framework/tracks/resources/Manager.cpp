/*
 * Turns a track's name into the contents of its physics files. GetTrackFiles forms a resource id
 * for each slot, GetLatest has the resolver choose the version, and GetContents has the storage
 * read it.
 */
#include "framework/tracks/resources/Manager.h"

#include "framework/tracks/TrackList.h"
#include "framework/tracks/resources/Storage.h"
#include "framework/tracks/resources/TrackResourceResolver.h"
#include "track/TrackFiles.h"

namespace vellora::VersionedResources {

Manager::Manager(std::unique_ptr<IStorage> storage, std::unique_ptr<ISpecificResourceResolver> trackResourceResolver)
    : storage(std::move(storage)), trackResourceResolver(std::move(trackResourceResolver)) {}

Manager::Manager(const std::filesystem::path& content, const TrackList& tracks)
    : Manager(std::make_unique<Storage>(content), std::make_unique<TrackResourceResolver>(tracks.AsTracks())) {}

Resource Manager::GetLatest(const std::string& kind) const {
    if (std::optional<Resource> latest = trackResourceResolver->TryGet(kind)) {
        return std::move(*latest);
    }
    throw std::out_of_range(kind);
}

Bytes Manager::GetContents(const Resource& resource) const {
    try {
        return storage->ReadContainer(resource);
    } catch (const std::exception& error) {
        // Whatever the storage throws leaves as a plain std::runtime_error with the same message,
        // so callers need to catch only one type.
        throw std::runtime_error(error.what());
    }
}

TrackFiles Manager::GetTrackFiles(std::string_view trackName) const {
    TrackFiles files;
    // Each slot pairs a file name with the member that receives its contents. One failure throws
    // out of the loop, so no partly filled result is returned.
    for (const auto& [fileName, contents] : TrackFiles::Slots) {
        files.*contents = GetContents(GetLatest(TrackResourceId(trackName, fileName)));
    }
    return files;
}

} // namespace vellora::VersionedResources
