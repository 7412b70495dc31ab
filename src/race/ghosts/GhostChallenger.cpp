/*
 * Reads the ghosts that come with a track from the game's assets. `ForTrack` reads just the
 * summaries, enough to list the opponents, and keeps each address so that `Load` can read the
 * whole ghost later.
 */
#include "race/ghosts/GhostChallenger.h"

#include "engine/assets/Assets.h"
#include "framework/logging/Log.h"
#include "framework/tracks/TrackList.h"
#include "ghost/GhostStorage.h"

namespace vellora {
namespace {

/// What `read` makes of the asset's bytes; none, after one error line, when that fails.
template <typename Read>
auto ReadAsset(engine::Assets& assets, const std::string& address, Read read) -> decltype(read(ByteView())) {
    // Waits for the asset, so the caller is held up until the bytes are there.
    const auto file = assets.LoadNow<std::string>(address).Result();
    if (!file) {
        return std::nullopt;
    }
    try {
        auto result = read(ByteView(reinterpret_cast<const std::uint8_t*>(file->data()), file->size()));
        // Thrown to reach the handler below, so that an unknown version and a damaged file are
        // logged in the same way.
        return result ? result : throw FormatError("it is no ghost of a known version");
    } catch (const FormatError& error) {
        Korvel::Log::Error("Failed to open ghostfile {}. Reason: {}", address, error.what());
        return std::nullopt;
    }
}

} // namespace

std::shared_ptr<const GhostDataPair> GhostChallenger::Load(engine::Assets& assets) const {
    // `GhostData` is this struct's address string here, not the library class of that name.
    auto ghost = ReadAsset(assets, GhostData, [](ByteView bytes) { return GhostStorage::ReadFromStream(bytes); });
    return ghost ? std::make_shared<GhostDataPair>(std::move(*ghost)) : nullptr;
}

GhostChallengerContainer GhostChallengerContainer::ForTrack(const TrackIdentifier& track, engine::Assets& assets) {
    GhostChallengerContainer container;
    for (const std::string& address : track.Challengers) {
        if (auto info = ReadAsset(assets, address, GhostStorage::ReadInfoFromStream)) {
            // Keeps the order of the track's own list; nothing is sorted here.
            container.GhostChallengers.push_back({std::move(*info), address});
        }
    }
    return container;
}

} // namespace vellora
