/*
 * Reads adverts.toml and registers a maker for each brand's poster and for each collection. The
 * entries are read during registration, so a missing text or table throws there, while painting is
 * left to the makers. A collection refers to its brands by address and loads them through the same
 * asset system.
 */
#include "presentation/adverts/AdvertAssets.h"

#include "engine/render/gpu/Texture.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetSystem.h"
#include "framework/util/detail/TomlFile.h"
#include "presentation/adverts/BrandPoster.h"
#include "progression/content/Ad.h"
#include "progression/customization/ItemRecord.h"

#include <toml++/toml.h>

#include <utility>

namespace vellora {
namespace {

using Node = toml::node_view<const toml::node>;
using BrandLists = std::vector<std::pair<AdsCategory, std::vector<std::string>>>;

// Registration and the collections' lists both build addresses here, so a brand's key in a list
// leads to the advert registered under it.
std::string AdvertAddress(std::string_view key) {
    return "Adverts/" + std::string(key);
}

std::string TextOf(Node node) {
    // `value()` throws std::bad_optional_access when the key is missing or holds no text.
    return node.value<std::string>().value();
}

const toml::table& TableOf(Node node) {
    return node.is_table() ? *node.as_table() : throw std::invalid_argument("The adverts lack a table.");
}

// The colours are an array in the order ground, ink, accent. A shorter array throws in `TextOf`.
Brand ReadBrand(Node brand) {
    return {.Name = TextOf(brand["name"]),
            .Slogan = TextOf(brand["slogan"]),
            .Emblem = TextOf(brand["emblem"]),
            .Ground = ParseHexColor(TextOf(brand["colors"][0])),
            .Ink = ParseHexColor(TextOf(brand["colors"][1])),
            .Accent = ParseHexColor(TextOf(brand["colors"][2]))};
}

std::vector<std::string> ReadAddresses(Node brands) {
    std::vector<std::string> addresses;
    // Indexing past the end gives an empty node, which ends the loop. A missing list is empty from
    // the start and so yields no addresses, but an entry that is not text throws.
    for (std::size_t index = 0; brands[index]; ++index) {
        addresses.push_back(AdvertAddress(TextOf(brands[index])));
    }
    return addresses;
}

std::shared_ptr<const Ad> MakeAd(engine::World& world, const Brand& brand) {
    // The fonts are fetched when the advert is made, not when it is registered.
    engine::Image poster = PaintBrandPoster(brand, world.Use<engine::WidgetSystem>().Fonts());
    return std::make_shared<Ad>(
        Ad{engine::Texture::GpuOnly(std::move(poster), engine::Sampling{engine::TextureFilter::Trilinear})});
}

std::shared_ptr<const AdsCollectionTrack> MakeCollection(engine::Assets& assets, const BrandLists& lists) {
    auto collection = std::make_shared<AdsCollectionTrack>();
    for (const auto& [category, addresses] : lists) {
        // The reference is used only until the next `emplace_back`, which may move the elements.
        auto& ads = collection->categoryAds.emplace_back(AdsCollectionTrack::AdsPerCategory{.category = category}).ads;
        for (const std::string& address : addresses) {
            // The adverts keep the order of the list, and the collection holds on to what it
            // loads.
            ads.push_back(assets.LoadNow<Ad>(address).Result());
        }
    }
    return collection;
}

} // namespace

void RegisterAdverts(engine::World& world, const std::filesystem::path& contentFolder) {
    auto& assets = world.Use<engine::Assets>();
    const toml::table file = TomlFile::Read(contentFolder / "adverts.toml");
    for (const auto& [key, entry] : TableOf(file["brands"])) {
        // The brand is captured by value because `file` ends with this function. The world is
        // captured by reference and has to outlive the maker.
        const auto make = [&world, brand = ReadBrand(Node(entry))] { return MakeAd(world, brand); };
        assets.Register<Ad>(AdvertAddress(key.str()), make, {AdvertLabel});
    }
    // Collections are registered without the label, so that it stands for single adverts only.
    for (const auto& [key, entry] : TableOf(file["collections"])) {
        const BrandLists lists{{AdsCategory::Title, ReadAddresses(Node(entry)["Title"])},
                               {AdsCategory::Piste, ReadAddresses(Node(entry)["Piste"])}};
        assets.Register<AdsCollectionTrack>(AdvertAddress(key.str()),
                                            [&assets, lists] { return MakeCollection(assets, lists); });
    }
}

} // namespace vellora
