/*
 * Supplies small pieces that several menus share: a lookup of the player's best result, the logo,
 * and pictures for tracks. The picture functions go through LoadIfListed, which turns an unlisted
 * address into null, and hand that null on to the box.
 */
#include "ui/menus/MenuParts.h"

#include "engine/assets/Assets.h"
#include "engine/render/gpu/Texture.h"
#include "framework/Systems.h"
#include "framework/tracks/TrackList.h"
#include "progression/profile/PlayerProfileManager.h"
#include "ui/common/Kit.h"

namespace vellora {
namespace {

// The address is checked before the load, so an empty or unknown one gives null and no load is
// tried.
template <typename T>
std::shared_ptr<const T> LoadIfListed(engine::Assets& assets, const std::string& address) {
    return assets.Contains<T>(address) ? assets.LoadNow<T>(address).Result() : nullptr;
}

} // namespace

RaceResult PersonalBestOn(std::string_view trackName) {
    PlayerProfileManager* profiles = Systems::Get().PlayerProfileManager;
    PlayerProfile* profile = profiles ? profiles->GetPlayerProfile() : nullptr;
    return profile ? profile->GetProfileDataForTrack(trackName).PersonalBest : RaceResult();
}

// All measures scale with the letters: at size 100 the two strokes are 13 wide and 74 high, 6
// apart, and stand 16 from the name.
engine::Widget& Logo(Parent parent, float size) {
    auto& logo = Named("Logo", Row(parent, size * 0.16f));
    auto& strokes = Row(logo, size * 0.06f);
    for (const engine::Color color : {Theme::Accent, Theme::Ice}) {
        Panel(strokes, {.Fill = color, .Radius = size * 0.025f, .Slant = Theme::Slant}, "Stroke")
            .SetSize(size * 0.13f, size * 0.74f);
    }
    Label(logo, Verbatim("Vellora"), Theme::DisplayText.Sized(size));
    return logo;
}

void ShowThumbnail(engine::Box& picture, const std::string& address) {
    picture.SetPicture(LoadIfListed<engine::Texture>(picture.Use<engine::Assets>(), address));
}

// Flags are stored as images, not textures, so each call makes a new texture, which lives as long
// as someone holds the pointer.
std::shared_ptr<const engine::Texture> LoadFlag(engine::Assets& assets, const TrackIdentifier& track) {
    const auto image = LoadIfListed<engine::Image>(assets, track.TrackSoReference.Flag);
    return image ? std::make_shared<engine::Texture>(*image) : nullptr;
}

void ShowFlag(engine::Box& picture, const TrackIdentifier& track) {
    picture.SetPicture(LoadFlag(picture.Use<engine::Assets>(), track));
}

engine::Box& FlagPicture(Parent parent, float height) {
    auto& flag = Picture(parent, "Flag");
    flag.Style.Radius = 6.0f;
    // Keeps the sides at 3 to 2: the default height of 44 gives a width of 66.
    flag.SetSize(height * 1.5f, height);
    return flag;
}

} // namespace vellora
