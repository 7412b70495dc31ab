/*
 * Ties each track's thumbnail key to a JPEG below the content folder, through a decoder that turns
 * the file's bytes into a texture.
 */
#include "presentation/scenery/Postcards.h"

#include "engine/assets/Assets.h"
#include "engine/render/gpu/Texture.h"
#include "framework/tracks/TrackList.h"

#include <utility>

namespace vellora {
namespace {

using namespace engine;

// Bytes that cannot be decoded give a null texture, not an exception.
std::shared_ptr<const Texture> DecodePicture(const std::string& file) {
    auto image = Image::Decode({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    return image ? Texture::GpuOnly(std::move(*image), Sampling{TextureFilter::Trilinear}) : nullptr;
}

} // namespace

// A track named "Glacier" gives postcards/Glacier.jpg; the name goes in unchanged, so it must be
// valid as a file name.
std::filesystem::path PostcardLocation(std::string_view trackName) {
    return std::filesystem::path("postcards") / (std::string(trackName) + ".jpg");
}

void RegisterPostcards(Assets& assets, const TrackList& tracks, const std::filesystem::path& content) {
    for (const TrackIdentifier& track : tracks.TrackIdentifiers()) {
        assets.RegisterFile<Texture>(track.Thumbnail, content / PostcardLocation(track.TrackName), DecodePicture);
    }
}

} // namespace vellora
