#pragma once

#include <filesystem>

namespace vellora {

namespace engine {
class World;
} // namespace engine

inline constexpr const char* AdvertLabel = "Adverts";

/// Makes the brands of content/adverts.toml loadable as `Ad`s under that label, and its collections as
/// `AdsCollectionTrack`s. Throws when the file is malformed.
void RegisterAdverts(engine::World& world, const std::filesystem::path& contentFolder);

} // namespace vellora
