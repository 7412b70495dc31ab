/*
 * Runs the thumbnail generator in a scene and checks its pictures and the order of its answers.
 * The fixture registers the skier assets before it instantiates the thumbnail stage, and its
 * callback appends each picture to one list, which the tests inspect after stepping frames.
 * Pictures are compared by drawing them into a small target and encoding the pixels as PNG, so
 * that equal bytes mean equal images.
 */
#include "driver/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "presentation/skier/SkierKit.h"
#include "progression/customization/ItemRecord.h"
#include "progression/customization/parts/PartKinds.h"
#include "ui/common/Kit.h"
#include "ui/customization/thumbnails/IThumbnailGenerator.h"
#include "ui/customization/thumbnails/ThumbnailStage.h"

#include <gmock/gmock.h>

#include <set>

namespace vellora {
namespace {

using Thumbnail = std::shared_ptr<const engine::Texture>;

struct Thumbnails : testing::Test {
    Thumbnails() {
        RegisterSkierAssets(world, content);
        stage.Root.Instantiate("Thumbnails", BuildThumbnailStage);
        stage.Player.Step();
    }

    std::shared_ptr<const ItemDefinition> Item(std::string_view nameKey) {
        const auto record = std::find_if(items.begin(), items.end(), [&](auto& r) { return r.NameKey == nameKey; });
        return world.Use<engine::Assets>().LoadNow<ItemDefinition>(record->Id).Result();
    }

    std::shared_ptr<ThumbnailRequest> Ask(const std::shared_ptr<const ItemDefinition>& item, ThumbnailSize size) {
        // A null item has no type to ask for, so Suit stands in and the request can still be made.
        const InventoryItemType type = item ? item->ItemType() : InventoryItemType::Suit;
        return world.Use<IThumbnailGenerator>().GetThumbnail(item, type, size,
                                                             [this](Thumbnail picture) { answers.push_back(picture); });
    }

    Thumbnail Photograph(const std::shared_ptr<const ItemDefinition>& item) {
        // Emptied first so that front is the answer to this request. A null picture ends the wait
        // too, so callers that need one must check.
        answers.clear();
        Ask(item, ThumbnailSize::Small);
        stage.Player.WaitUntil([&] { return !answers.empty(); }, "a thumbnail");
        return answers.front();
    }

    /// On black, in 64 by 64 pixels.
    engine::Image Read(const Thumbnail& picture) {
        engine::Graphics& gpu = *world.Use<engine::Renderer>().GetGraphics();
        const engine::RenderTarget target({64, 64});
        gpu.SetTarget(&target);
        gpu.Clear(engine::Color{0.0f, 0.0f, 0.0f}, true);
        gpu.Blit(picture, engine::Material("Copy", engine::RenderState::Overlay(engine::BlendMode::Opaque)));
        engine::Image image = gpu.ReadPixels();
        // The target is a local object, so the graphics must let go of it before the return, but
        // only after ReadPixels has read from it.
        gpu.SetTarget(nullptr);
        return image;
    }

    // Order matters from here: world comes from stage, content from world and items from content,
    // and members are initialised as declared.
    test::Stage stage{{1920, 1080}, true};
    engine::World& world = stage.App.GetWorld();
    std::filesystem::path content = world.Use<engine::Folders>().Content();
    std::vector<ItemRecord> items = ItemRecord::ReadAll(content);
    std::vector<Thumbnail> answers;
};

TEST_F(Thumbnails, EveryItemHasAPictureOfItsOwn) {
    auto& sheet = Panel(Overlay(stage.Root, "Sheet", ScreenLayer::Menu), {.Fill = engine::Color::Hex(0x2C4F82)});
    auto& grid = Grid(sheet, 14, 0.0f);
    std::set<std::vector<std::uint8_t>> seen;
    for (const ItemRecord& item : items) {
        SCOPED_TRACE(item.NameKey);
        const Thumbnail picture = Photograph(Item(item.NameKey));
        ASSERT_TRUE(picture);
        Picture(grid).SetPicture(picture).SetAspectRatio(1.0f);

        const engine::Image image = Read(picture);
        const auto isLit = [](engine::Pixel pixel) { return pixel.R + pixel.G + pixel.B > 24; };
        // At least 205 of the 4096 pixels, about a twentieth, have to be lit. A pixel whose
        // channels add up to 24 still counts as dark.
        EXPECT_GT(std::count_if(image.Pixels().begin(), image.Pixels().end(), isLit), 64 * 64 / 20);
        // Only items that name no icon have to differ; insert reports false when the same bytes
        // are already in the set.
        if (item.Icon.empty()) {
            EXPECT_TRUE(seen.insert(image.EncodePng()).second) << "it looks like another item";
        }
    }
    stage.Player.Capture("thumbnails");
    EXPECT_FALSE(stage.Root.Find("Item"));
    EXPECT_THAT(stage.Errors.Lines(), testing::IsEmpty());
}

TEST_F(Thumbnails, RequestsAreAnsweredInOrderUnlessCancelled) {
    const auto helmet = Item("Item: Helmet Apex");
    const auto running = Ask(helmet, ThumbnailSize::Small);
    Ask(helmet, ThumbnailSize::Large);
    Ask(helmet, ThumbnailSize::Large)->Cancel();
    Ask(nullptr, ThumbnailSize::Small);
    Ask(helmet, ThumbnailSize::Small);
    stage.Player.Step();
    // This cancels the first request after a frame has passed, while the one above was cancelled
    // before any frame ran. Neither is answered, which leaves the large picture, the null one and
    // the small one.
    running->Cancel();
    stage.Player.Step(30);

    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]->Size().Width, 512);
    EXPECT_FALSE(answers[1]);
    EXPECT_EQ(answers[2]->Size().Width, 256);
}

TEST_F(Thumbnails, TwoRequestsOfTheSameFrameAreAnsweredInTheNextTwoFrames) {
    const auto helmet = Item("Item: Helmet Apex");
    // Held as the menu's skier holds what it wears.
    const auto kept =
        dynamic_cast<const CustomizationPart&>(*helmet).GetTemplateReference(0, SkierBodyType::Male).Load();
    // Loading is over before the requests are made, so the frames counted below contain no waiting
    // for the helmet.
    stage.Player.WaitUntil([&] { return bool(kept.IsDone()); }, "the helmet");
    Ask(helmet, ThumbnailSize::Small);
    Ask(helmet, ThumbnailSize::Large);
    std::vector<std::size_t> answered;
    for (int frame = 0; frame < 3; ++frame) {
        stage.Player.Step();
        answered.push_back(answers.size());
    }
    EXPECT_THAT(answered, testing::ElementsAre(1u, 2u, 2u));
}

TEST_F(Thumbnails, AnUntintedSuitDoesNotTakeTheColoursOfTheLastOne) {
    const auto suit = std::dynamic_pointer_cast<const SuitCustomizationPart>(Item("Item: Suit Meridian"));
    const auto untinted = std::make_shared<SuitCustomizationPart>();
    untinted->Male = suit->Male;

    const auto before = Read(Photograph(untinted)).EncodePng();
    // The middle picture must differ, or the last comparison could pass without any tint having
    // been drawn.
    EXPECT_NE(Read(Photograph(suit)).EncodePng(), before);
    EXPECT_EQ(Read(Photograph(untinted)).EncodePng(), before);
}

} // namespace
} // namespace vellora
