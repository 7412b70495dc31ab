/*
 * Registers, for each item, functions that make its models, trails, pictures and clips when they
 * are loaded, and keeps what they share in one holder per world. Loading a model goes through the
 * recent models first; only a miss reads the file, fits it to a body from the kit and fetches its
 * pattern. `RegisterSkierAssets` has to run before the kit is asked for, since it stores the
 * folder that the kit is read from.
 */
#include "presentation/skier/SkierKit.h"

#include "engine/render/gpu/Texture.h"
#include "engine/scene/World.h"
#include "presentation/effects/looks/TrailLooks.h"
#include "presentation/skier/figure/SkierControllers.h"
#include "presentation/skier/models/PartTemplate.h"
#include "progression/customization/ItemAssets.h"

#include <list>
#include <map>
#include <utility>

namespace vellora {
namespace {

using namespace engine;

/// Figures are taken apart and built again at every finish and restart, which would generate the same models each time.
class RecentModels {
public:
    // Returns the template for an address and calls `generate` only if it isn't among the entries.
    // With the list full, one more address drops the entry that has gone unused the longest;
    // whoever still holds that template keeps it alive.
    template <typename Generate>
    std::shared_ptr<const Template> Get(const std::string& address, Generate generate) {
        const auto known =
            std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.first == address; });
        if (known != entries.end()) {
            // Relinks the entry at the front without copying it, which keeps the list in order of
            // use.
            entries.splice(entries.begin(), entries, known);
        } else {
            // The template is made before the list changes, so a `generate` that throws leaves the
            // entries as they were.
            entries.emplace_front(address, std::make_shared<const Template>(generate()));
            // `min` keeps `resize` from padding a shorter list with empty entries: 5 stay 5, 28
            // become 27.
            entries.resize(std::min(entries.size(), Capacity));
        }
        return entries.front().second;
    }

private:
    using Entry = std::pair<std::string, std::shared_ptr<const Template>>;

    /// Three outfits: the player's, the ghost's and the default.
    static constexpr std::size_t Capacity = 27;

    /// The latest first.
    std::list<Entry> entries;
};

/// A model's pattern is the same on either body, so the two share its texture while both are in use.
class SharedPatterns {
public:
    /// Null for a model without a pattern.
    std::shared_ptr<const Texture> Of(const std::string& name, Model& model) {
        if (!model.Pattern) {
            return nullptr;
        }
        // Creates an empty entry for a new name, whose `lock` gives null just as that of a texture
        // no longer in use does.
        std::weak_ptr<const Texture>& known = textures[name];
        std::shared_ptr<const Texture> texture = known.lock();
        if (!texture) {
            // Uses up the model's pattern, which is why the model isn't const. If the texture is
            // already known, the pattern is left in the model.
            texture = PatternTexture(std::move(*model.Pattern));
            known = texture;
        }
        return texture;
    }

private:
    // Weak, so that the map alone keeps no texture alive. The key is the model's name without the
    // body type, which is what lets both bodies find the same one.
    std::map<std::string, std::weak_ptr<const Texture>> textures;
};

/// Where a world keeps its kit.
struct KitHolder {
    // Set by `RegisterSkierAssets`; the kit reads from it on first use.
    std::filesystem::path ContentFolder;
    std::shared_ptr<const SkierKit> Kit;
    RecentModels Models;
    SharedPatterns Patterns;
};

void RegisterModel(World& world, const std::filesystem::path& folder, const std::string& name, SkierBodyType type) {
    const auto generate = [&world, folder, name, type] {
        // The reference stays valid after the temporary pointer is gone, because the world's
        // holder keeps the kit.
        const Body& body = SkierKit::Of(world)->BodyOf(type);
        Model model = Model::Read(folder, name, body);
        return MakePartTemplate(model, Skeleton(body.Widths), world.Use<KitHolder>().Patterns.Of(name, model));
    };
    const std::string address = ItemAddress::Model(name, type);
    // The address doubles as the key of the recent models. It is made from name and body type, as
    // the same model is shaped differently for each body.
    world.Use<Assets>().Register<Template>(
        address, [&world, address, generate] { return world.Use<KitHolder>().Models.Get(address, generate); });
}

void RegisterArt(World& world, const std::filesystem::path& folder, const ItemRecord& item) {
    for (const std::string& model : item.Models) {
        RegisterModel(world, folder, model, SkierBodyType::Male);
    }
    for (const std::string& model : item.FemaleModels) {
        RegisterModel(world, folder, model, SkierBodyType::Female);
    }
    auto& assets = world.Use<Assets>();
    for (const std::string& mount : item.Attachments) {
        // The item is captured as a copy, for the list it comes from is gone once
        // `RegisterSkierAssets` returns.
        assets.Register<Template>(ItemAddress::Trail(item.Id, mount),
                                  [item, mount] { return std::make_shared<Template>(TrailTemplate(item, mount)); });
    }
    if (!item.Icon.empty()) {
        assets.Register<Texture>(ItemAddress::Picture(item.Icon), [folder, name = item.Icon] {
            return Texture::GpuOnly(ReadPicture(folder, name), Sampling{TextureFilter::Trilinear});
        });
    }
    for (const std::string& clip : {item.Intro, item.Loop}) {
        // An item without a clip has an empty name here and registers nothing for it.
        if (!clip.empty()) {
            assets.Register<AnimationClip>(ItemAddress::Clip(clip),
                                           [&world, clip] { return SkierKit::Of(world)->Clips[clip]; });
        }
    }
}

} // namespace

std::shared_ptr<const SkierKit> SkierKit::Of(World& world) {
    auto& holder = world.Use<KitHolder>();
    // If reading the kit throws, the holder stays empty and the next call tries again.
    if (!holder.Kit) {
        holder.Kit = std::make_shared<const SkierKit>(holder.ContentFolder);
    }
    return holder.Kit;
}

// The controllers are made from `Clips`, so that member has to be declared ahead of them: members
// are initialized in the order of their declaration, not of this list.
SkierKit::SkierKit(const std::filesystem::path& contentFolder)
    : Male(Body::Read(contentFolder / "skier/bodies", "male")),
      Female(Body::Read(contentFolder / "skier/bodies", "female")), Clips(contentFolder / "skier/animation"),
      RaceController(MakeRaceController(Clips)), FinishController(MakeFinishController(Clips)),
      MenuController(MakeMenuController(Clips)), Defaults(DefaultPlayerLoadout::Read(contentFolder)) {}

void RegisterSkierAssets(World& world, const std::filesystem::path& contentFolder) {
    world.Shared<KitHolder>().ContentFolder = contentFolder;
    const std::vector<ItemRecord> items = ItemRecord::ReadAll(contentFolder);
    RegisterItems(world.Use<Assets>(), items);
    for (const ItemRecord& item : items) {
        RegisterArt(world, contentFolder / "skier", item);
    }
}

} // namespace vellora
