#pragma once

#include "ui/common/kit/Parent.h"

namespace vellora {

struct RaceResult;
namespace engine {
class Assets;
} // namespace engine
struct TrackIdentifier;

/// The profile's. Its time is zero when the track was never finished, and while there is no profile.
RaceResult PersonalBestOn(std::string_view trackName);

/// The game's name and sign. `size` is that of the letters.
engine::Widget& Logo(Parent parent, float size);

/// Null where the track has none.
std::shared_ptr<const engine::Texture> LoadFlag(engine::Assets& assets, const TrackIdentifier& track);
/// These two leave the box blank where there is no such picture.
void ShowThumbnail(engine::Box& picture, const std::string& address);
void ShowFlag(engine::Box& picture, const TrackIdentifier& track);

/// A small picture in the shape of a country's flag.
engine::Box& FlagPicture(Parent parent, float height = 44.0f);

} // namespace vellora
