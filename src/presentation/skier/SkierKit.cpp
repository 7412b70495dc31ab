#include "presentation/skier/SkierKit.h"

#include "engine/render/gpu/Texture.h"
#include "engine/scene/World.h"
#include "presentation/skier/figure/SkierControllers.h"
#include "presentation/skier/models/PartTemplate.h"
#include "progression/customization/ItemAssets.h"

namespace vellora {
namespace {

using namespace engine;

/// Where a world keeps its kit.
struct KitHolder {
    std::filesystem::path ContentFolder;
    std::shared_ptr<const SkierKit> Kit;
};

void RegisterModel(World& world, const std::filesystem::path& folder, const std::string& name, SkierBodyType type) {
    world.Use<Assets>().Register<Template>(ItemAddress::Model(name, type), [&world, folder, name, type] {
        const Body& body = SkierKit::Of(world)->BodyOf(type);
        return std::make_shared<Template>(MakePartTemplate(Model::Read(folder, name, body), Skeleton(body.Widths)));
    });
}

void RegisterArt(World& world, const std::filesystem::path& folder, const ItemRecord& item) {
    for (const std::string& model : item.Models) {
        RegisterModel(world, folder, model, SkierBodyType::Male);
    }
    for (const std::string& model : item.FemaleModels) {
        RegisterModel(world, folder, model, SkierBodyType::Female);
    }
    auto& assets = world.Use<Assets>();
    if (!item.Icon.empty()) {
        assets.Register<Texture>(ItemAddress::Picture(item.Icon), [folder, name = item.Icon] {
            return std::make_shared<Texture>(ReadPicture(folder, name), Sampling{TextureFilter::Trilinear});
        });
    }
    for (const std::string& clip : {item.Intro, item.Loop}) {
        if (!clip.empty()) {
            assets.Register<AnimationClip>(ItemAddress::Clip(clip),
                                           [&world, clip] { return SkierKit::Of(world)->Clips[clip]; });
        }
    }
}

} // namespace

std::shared_ptr<const SkierKit> SkierKit::Of(World& world) {
    auto& holder = world.Use<KitHolder>();
    if (!holder.Kit) {
        holder.Kit = std::make_shared<const SkierKit>(holder.ContentFolder);
    }
    return holder.Kit;
}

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
