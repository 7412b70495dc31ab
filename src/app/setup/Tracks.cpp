/*
 * Loads the shipped track list, publishes it, and registers the files, postcards and scenes of its
 * tracks. A missing or empty list throws, so later users of TrackList can count on at least one
 * track.
 */
#include "app/scenes/TrackScene.h"
#include "app/setup/Setup.h"
#include "framework/tracks/TrackAssets.h"
#include "framework/tracks/resources/Manager.h"
#include "presentation/scenery/Postcards.h"

namespace vellora {

void SetUpTracks(Composition& game) {
    const std::filesystem::path content = game.Use<engine::Folders>().Content();
    std::optional<TrackList> shipped = TrackList::Shipped(content);
    if (!shipped || shipped->TrackIdentifiers().empty()) {
        throw std::runtime_error("there are no tracks in " + content.string());
    }
    const auto& tracks = game.Provide<TrackList>(std::move(*shipped));
    game.Provide<VersionedResources::Manager>(content, tracks);
    RegisterTrackAssets(game.Use<engine::Assets>(), tracks, content);
    RegisterPostcards(game.Use<engine::Assets>(), tracks, content);
    for (const TrackIdentifier& track : tracks.TrackIdentifiers()) {
        // The captured reference is to an element of the provided list, so that list must outlive
        // the scene builders.
        game.World.Scenes().Register(track.TrackReference,
                                     [&track](engine::SceneObject& root) { BuildTrackScene(root, track); });
    }
}

} // namespace vellora
