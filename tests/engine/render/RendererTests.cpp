/*
 * Draws small scenes in a studio fixture and judges the renderer by the pixels it reads back,
 * often the middle one at (32, 32), where a card straight ahead must show. Unlit cards in flat
 * colours allow exact comparisons. Other tests count draws, measure the process's heap or look at
 * the texels that a texture still holds, which pins down when memory is let go on either side. The
 * view and image tests near the end work without a studio.
 */
#include "engine/physics/MeshCollider.h"
#include "engine/render/Light.h"
#include "engine/render/ProjectedShadow.h"
#include "engine/render/StandardMaterials.h"
#include "engine/render/meshes/LineRenderer.h"
#include "engine/render/meshes/MeshBuilder.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "support/ErrorCapture.h"
#include "support/Studio.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <random>
#include <stdexcept>
#include <utility>

namespace vellora::engine {
namespace {

constexpr Pixel Black{0, 0, 0}, Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};

/// Faces a camera at the origin when it is put ahead of it.
std::shared_ptr<Mesh> Card(float half = 1) {
    // Seen from the camera the corners run clockwise: lower left, upper left, upper right, lower
    // right. Listing them the other way round would turn the card's back to the camera.
    return MeshBuilder().Quad({-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}).Build();
}

MeshRenderer& AddCard(test::Studio& studio, Vector3 position, Color color, RenderState state = {}) {
    return studio.Place(position).Add<MeshRenderer>(Card(), UnlitMaterial(color, state));
}

TEST(Renderer, TheWorldIsLeftHandedAndOnlyFrontsShow) {
    test::Studio studio;
    auto& card = AddCard(studio, {3, 3, 10}, {1, 0, 0});
    const Vector3 pixel = studio.Camera.WorldToScreen({3, 3, 10});
    // Both exceed the middle at 32, so x grows to the right and y upwards on the screen; z is the
    // distance ahead of the camera, not a normalized depth.
    EXPECT_GT(pixel.x, 40);
    EXPECT_GT(pixel.y, 40);
    EXPECT_FLOAT_EQ(pixel.z, 10);
    const auto drawn = [&] { return studio.Shoot().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)); };
    EXPECT_EQ(drawn(), Red);

    // Mirroring reverses the order of the corners on the screen, yet the front must still count as
    // the front. Only the half turn below really shows the back, which is not drawn.
    card.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(drawn(), Red);
    card.GetTransform().SetRotation(AngleAxis(180, Axis::Up));
    EXPECT_EQ(drawn(), Black);
}

TEST(Renderer, TheCopyToTheScreenSmoothsTheStairsOfAnEdgeWithoutReachingBeyondThePicture) {
    test::Studio studio;
    studio.Camera.Background = {1, 1, 0};
    // A red card whose right edge leans through the middle of the picture and leaves it at the top and the bottom.
    const Quaternion lean = AngleAxis(20, Axis::Forward);
    // The card's centre is moved 20 units back along its own leaning x axis. As its half width is
    // also 20, the right edge passes exactly through (0, 0, 10), the middle of the picture.
    studio.Place(Vector3(0, 0, 10) - lean * Vector3(20, 0, 0))
        .Add<MeshRenderer>(Card(20), UnlitMaterial({1, 0, 0}))
        .GetTransform()
        .SetRotation(lean);
    const Image image = studio.Shoot();
    int blended = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Any mix of red and yellow keeps full red and no blue; the black beyond the picture would not.
            const Pixel pixel = image.At(x, y);
            ASSERT_EQ(pixel.R, 255) << x << ", " << y;
            ASSERT_EQ(pixel.B, 0) << x << ", " << y;
            // Counts pixels that are clearly neither red, with green at 0, nor yellow, with green
            // at 255. A stepped edge without smoothing would leave the count at zero.
            blended += pixel.G > 25 && pixel.G < 230;
        }
    }
    EXPECT_GT(blended, image.Height() / 2) << "along the edge";
}

TEST(Renderer, BlendsFromFarToNearAndPrefersTheObjectsOwnValues) {
    test::Studio studio;
    // Nearer but added first, so drawing in the order of creation would let the opaque red card
    // behind cover it. Its own colour replaces the material's: half green over full red gives
    // about 128 of each, while the material's red would leave no green at all.
    AddCard(studio, {0, 0, 4}, {1, 0, 0, 1}, RenderState::Transparent()).Properties.SetColor("_Color", {0, 1, 0, 0.5f});
    AddCard(studio, {0, 0, 6}, {1, 0, 0, 1}, RenderState::Transparent());
    const Pixel pixel = studio.Shoot().At(32, 32);
    EXPECT_NEAR(pixel.R, 128, 2);
    EXPECT_NEAR(pixel.G, 128, 2);
}

TEST(Renderer, SkipsWhatIsOutOfSightMaskedOrPastItsLastLevel) {
    test::Studio studio;
    // Each of the four cards has a single reason to be skipped: behind the camera, far off to the
    // side, on a masked layer, or beyond its last level of detail.
    AddCard(studio, {0, 0, -5}, {});
    AddCard(studio, {50, 0, 5}, {});
    AddCard(studio, {0, 0, 5}, {}).Object().SetLayer(7);
    // A level without a mesh from 100 onwards means that nothing is drawn at 500.
    AddCard(studio, {0, 0, 500}, {}).AddLod(100, nullptr);
    studio.Camera.CullingMask = ~MaskOf(7);
    studio.Shoot();
    EXPECT_EQ(studio.Renderer.GetGraphics()->Statistics().Draws, 1) << "only the copy to the screen";
}

TEST(Renderer, TwoRenderablesCanStandForOneThingNearAndFar) {
    test::Studio studio;
    auto& near = AddCard(studio, {0, 0, 6}, {1, 0, 0});
    auto& far = AddCard(studio, {0, 0, 6}, {0, 1, 0});
    // The ranges meet at 10, so at a distance of 6 only the near card is drawn.
    near.DrawnUpTo = far.DrawnFrom = 10;
    EXPECT_EQ(studio.Shoot().At(32, 32), Red);
    studio.Camera.LodBias = 0.5f;
    EXPECT_EQ(studio.Shoot().At(32, 32), Green) << "half the detail, so the far one from 5 m";
    // The distance is divided by the bias: 6 / 0.1 counts as 60, which is past the end of both
    // ranges. With 0.5 above it counted as 12, which is past the near card's range only.
    studio.Camera.LodBias = 0.1f;
    far.DrawnUpTo = 50;
    EXPECT_EQ(studio.Shoot().At(32, 32), Black);
}

TEST(Renderer, ASkinFollowsTheSkeletonItIsBoundTo) {
    test::Studio studio;
    MeshData data = Card()->Data();
    // Ties all four corners to bone 1. The bind poses are identities, so the card appears exactly
    // where that bone stands.
    data.Skin.assign(4, {.Bones = {1}});
    data.BindPoses.assign(2, Matrix4(1));
    // The renderer's own object is behind the camera, so the card can show only if the bones place
    // it and the culling goes by the bones as well.
    auto& skin = studio.Place({0, 0, -50}).Add<SkinnedMeshRenderer>(MakeMesh(data), UnlitMaterial({1, 0, 0}));
    // Bone 0 is left null, which drawing has to tolerate.
    skin.Bones = {nullptr, studio.Place({0, 0, 10}, "Hip")};
    EXPECT_EQ(studio.Shoot().At(32, 32), Red);

    SceneObject& other = studio.Place({4, 0, 10});
    other.CreateChild("Hip");
    // The new skeleton is matched by the bone's name. Its Hip sits at x 4 and a distance of 10,
    // which lands near column 54, so the middle falls empty.
    skin.RebindTo(other);
    const Image image = studio.Shoot();
    EXPECT_EQ(image.At(32, 32), Black);
    EXPECT_EQ(image.At(54, 32), Red);
}

TEST(Renderer, OverlayCamerasAndTheOverlayHookDrawOnTop) {
    test::Studio studio;
    // At a distance of 1 this card fills the whole picture and hides the line at 9 from the main
    // camera. Green in the middle can therefore come only from the overlay camera.
    AddCard(studio, {0, 0, 1}, {1, 0, 0});
    auto& line = studio.Place({}).Add<LineRenderer>(UnlitMaterial({0, 1, 0}));
    line.Points = {{-5, 0, 9}, {5, 0, 9}};
    line.StartWidth = line.EndWidth = 2;
    line.Object().SetLayer(5);
    auto& overlay = studio.Place({}).Add<Camera>();
    overlay.IsOverlay = true;
    // Without the mask the overlay camera would draw the red card as well.
    overlay.CullingMask = MaskOf(5);
    studio.Camera.OverlayStack = {overlay};
    // The connection has to be kept until the shot is taken. The scissor confines the clear to one
    // 8 by 8 corner, and the pixel at (4, 4) would otherwise be red like the one at (4, 60).
    const Connection hook = studio.Renderer.Overlay.Subscribe([](Graphics& graphics) {
        graphics.SetScissor(PixelRect{0, 0, 8, 8});
        graphics.Clear(Color{0, 0, 0}, false);
    });
    const Image image = studio.Shoot();
    EXPECT_EQ(image.At(32, 32), Green);
    EXPECT_EQ(image.At(4, 4), Black);
    EXPECT_EQ(image.At(4, 60), Red);
}

TEST(Renderer, TheScreenHoldsThePictureBeforeUntilItIsHandedOver) {
    // The application shows the picture before at `Prepared`, so nothing may have drawn over it by then.
    test::Studio studio;
    std::vector<Pixel> held;
    const Connection prepared = studio.Renderer.Prepared.Subscribe(
        [&](Graphics&) { held.push_back(studio.Renderer.ReadScreen()->At(32, 32)); });
    for (const Color background : {Color{1, 0, 0}, Color{0, 0, 1}}) {
        studio.Camera.Background = background;
        studio.App.Step();
    }
    // The last reading was taken in the second step, after the background had turned blue. It must
    // still find the red picture of the first step.
    EXPECT_EQ(held.back(), Red);
}

TEST(Renderer, AssetsOutliveTheGpuAndACopiedPictureOutlivesItsTarget) {
    // The mesh and the material are made once and used by two studios in turn, so the second round
    // must upload them afresh to a new device. The rounds also cover targets with and without
    // multisampling.
    const auto mesh = Card(9);
    const auto material = UnlitMaterial({}, {}, Texture::Solid({0, 1, 0}));
    for (const int samples : {1, 4}) {
        test::Studio studio;
        auto& card = studio.Place({0, 0, 5}).Add<MeshRenderer>(mesh, material);
        studio.Camera.Target = std::make_shared<RenderTarget>(PixelSize{16, 16}, samples);
        // The argument is rendered first, while the card still wears the green material. The card
        // then shows that picture of itself.
        card.SetMaterial(UnlitMaterial({}, {}, studio.Renderer.RenderToTexture(studio.Camera)));
        // Drops the target before the copied picture is drawn, so the texture must not depend on
        // it.
        studio.Camera.Target = nullptr;
        EXPECT_EQ(studio.Shoot().At(32, 32), Green);
    }
}

TEST(Renderer, ATextureTakesOverAPictureAndOneForTheGpuOnlyLetsGoOfItOnceDrawn) {
    Image picture({2, 2}, Green);
    picture.At(1, 0) = Blue;
    // The address is noted before the move. Finding it again in the texture proves that the pixels
    // were taken over and not copied.
    const Pixel* pixels = picture.Pixels().data();
    const Texture taken(std::move(picture));
    EXPECT_EQ(taken.Texels().data(), reinterpret_cast<const std::byte*>(pixels));
    EXPECT_EQ(taken.Texels().size(), 4 * sizeof(Pixel));

    test::Studio studio;
    const auto gpuOnly = Texture::GpuOnly(Image({2, 2}, Green));
    studio.Place({0, 0, 5}).Add<MeshRenderer>(Card(9), UnlitMaterial({1, 1, 1}, {}, gpuOnly));
    EXPECT_EQ(gpuOnly->Texels().size(), 4 * sizeof(Pixel));
    EXPECT_EQ(studio.Shoot().At(32, 32), Green);
    // The first draw has handed the texels to the device. The second shot has nothing left to
    // upload and must find the device's copy still in place.
    EXPECT_TRUE(gpuOnly->Texels().empty());
    EXPECT_EQ(studio.Shoot().At(32, 32), Green);
}

TEST(Renderer, TheDeviceGivesBackWhatIsGoneAtOnceWhenAsked) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators keep what is freed, and the heap's own figures do not count it";
#endif
    // Adds the blocks in use within the heap to those mapped on their own, since an allocation as
    // large as this texture may land in either. The test relies on the device's memory coming from
    // this process. Doubles let a difference fall below zero instead of wrapping round.
    const auto inUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    test::Studio studio;
    auto picture = Texture::GpuOnly(Image({2048, 2048}, Green));
    // Watches the texture without owning it, so the test can tell when its last owner is gone.
    const std::weak_ptr<const Texture> drawn = picture;
    auto& card = studio.Place({0, 0, 5}).Add<MeshRenderer>(Card(9), UnlitMaterial({1, 1, 1}, {}, std::move(picture)));
    studio.Camera.Target = std::make_shared<RenderTarget>(PixelSize{16, 16});
    // The last work that the device is handed reads the texture.
    EXPECT_EQ(studio.Renderer.RenderToImage(studio.Camera)->At(8, 8), Green);
    // Replacing the material drops the last owner of the texture. What remains from here on is
    // only what the device holds.
    card.SetMaterial(UnlitMaterial({0, 0, 1}));
    ASSERT_TRUE(drawn.expired());
    // Without a frame in between, as before a build.
    const double before = inUse();
    studio.Renderer.GetGraphics()->ReleaseUnused();
    // 2048 x 2048 texels of 4 bytes are 16,777,216 bytes. The lower bound leaves room for other
    // allocations that change in the meantime.
    EXPECT_GT(before - inUse(), 12e6) << "most of the texture's 16 MB on the device";
    // Drawing again shows that the release left the device usable.
    EXPECT_EQ(studio.Renderer.RenderToImage(studio.Camera)->At(8, 8), Blue);
}

TEST(Renderer, TheDeviceGivesBackATextureThatManyPortionsOfWorkHaveRead) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators keep what is freed, and the heap's own figures do not count it";
#endif
    // The same measure as in the test before: heap blocks plus separately mapped ones.
    const auto inUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    test::Studio studio;
    Graphics& graphics = *studio.Renderer.GetGraphics();
    auto picture = Texture::GpuOnly(Image({2048, 2048}, Green));
    const std::weak_ptr<const Texture> drawn = picture;
    const RenderTarget canvas({512, 512}, 1, {}, {TextureFormat::Rgba8, false});
    const Material copy("Copy", RenderState::Overlay(BlendMode::Opaque));
    // The target is passed by address, so the canvas has to live as long as it is bound.
    graphics.SetTarget(&canvas);
    // Enough for the device to hand over several portions, each of them still being drawn when the next follows.
    for (int blit = 0; blit < 400; ++blit) {
        graphics.Blit(picture, copy);
    }
    // The queued blits must not keep the texture object itself alive. Only the device's copy may
    // still be in use by them.
    picture.reset();
    ASSERT_TRUE(drawn.expired());
    const double before = inUse();
    graphics.ReleaseUnused();
    EXPECT_GT(before - inUse(), 12e6) << "most of the texture's 16 MB on the device";
    // The blits handed over before the release must still have drawn properly, so memory may not
    // be taken from work that is under way.
    EXPECT_EQ(graphics.ReadPixels().At(256, 256), Green);
}

TEST(Renderer, AStreamedTextureKeepsEachPartOnlyUntilTheDeviceHasIt) {
    test::Studio studio;
    Graphics& graphics = *studio.Renderer.GetGraphics();
    const auto streamed = Texture::Streamed({64, 64}, TextureFormat::Rgba8);
    // Fills one area with a single colour. The span of texels must match the area's size exactly,
    // and the local buffer is gone after the call, so Write has to take its own copy.
    const auto fill = [&](PixelRect area, Pixel colour) {
        const std::vector<Pixel> texels(static_cast<std::size_t>(area.Width * area.Height), colour);
        streamed->Write(area, std::as_bytes(std::span(texels)));
    };
    fill({0, 0, 64, 64}, Red);
    // Overwrites the left half before anything is drawn, so the upload must respect the order of
    // the writes. Until then the texels of the whole texture are held.
    fill({0, 0, 32, 64}, Green);
    EXPECT_EQ(streamed->Texels().size(), 64u * 64u * 4u);
    const RenderTarget canvas({64, 64}, 1, {}, {TextureFormat::Rgba8, false});
    const Material copy("Copy", RenderState::Overlay(BlendMode::Opaque));
    graphics.SetTarget(&canvas);
    graphics.Blit(streamed, copy);
    EXPECT_TRUE(streamed->Texels().empty());
    // A later part changes only its own area.
    fill({32, 32, 32, 32}, Blue);
    // Writing to a part after the upload does not bring the full set of texels back.
    EXPECT_TRUE(streamed->Texels().empty());
    graphics.Blit(streamed, copy);
    const Image drawn = graphics.ReadPixels();
    // Three points tell the writes apart: the left half is green, the lower right keeps the first
    // red, and only the upper right quarter has turned blue.
    EXPECT_EQ(drawn.At(16, 48), Green);
    EXPECT_EQ(drawn.At(48, 16), Red);
    EXPECT_EQ(drawn.At(48, 48), Blue);
    // 48 + 32 = 80 reaches past the edge at 64, so the write is refused instead of being clipped.
    EXPECT_THROW(fill({48, 48, 32, 32}, Blue), std::out_of_range);
    // One device was used throughout, so nothing had to be given up.
    EXPECT_FALSE(streamed->TakeLoss());
}

// Once a streamed texture has been uploaded, its texels exist only on that device. A second device
// cannot be given them, and the texture has to say so in order that its owner can write them
// again.
TEST(Renderer, AStreamedTextureReportsItsLossToAnotherDevice) {
    const auto streamed = Texture::Streamed({8, 8}, TextureFormat::R8);
    const Material copy("Copy", RenderState::Overlay(BlendMode::Opaque));
    const RenderTarget canvas({8, 8}, 1, {}, {TextureFormat::Rgba8, false});
    const auto draw = [&](test::Studio& studio) {
        Graphics& graphics = *studio.Renderer.GetGraphics();
        graphics.SetTarget(&canvas);
        graphics.Blit(streamed, copy);
        // Unbinds the canvas, which outlives each studio and is used by both in turn.
        graphics.SetTarget(nullptr);
    };
    {
        test::Studio first;
        draw(first);
        // Drawing again on the same device needs no upload and must not count as a loss.
        draw(first);
        EXPECT_FALSE(streamed->TakeLoss());
    }
    test::Studio second;
    draw(second);
    EXPECT_TRUE(streamed->TakeLoss());
    // Taking the report also clears it, so one loss is reported once.
    EXPECT_FALSE(streamed->TakeLoss());
}

TEST(Renderer, TexelsSmallerOrLargerThanAPixelArePackedTightly) {
    Texture mask({3, 1}, TextureFormat::R8);
    // The area starts at x 1 and is two texels wide, so 7 and 9 land in the second and third bytes
    // and the first stays zero. Texels of one byte lie next to each other without padding.
    mask.Write({1, 0, 2, 1}, std::as_bytes(std::span<const std::uint8_t>({7, 9})));
    const std::byte written[] = {std::byte{0}, std::byte{7}, std::byte{9}};
    EXPECT_TRUE(std::ranges::equal(mask.Texels(), written));
    const Vector4 entries[] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    const auto data = Texture::FromData(entries);
    EXPECT_EQ(data->Texels().size(), sizeof(entries));
    EXPECT_TRUE(std::ranges::equal(data->Texels(), std::as_bytes(std::span(entries))));
    const Vector4 more[4] = {};
    // Four entries do not fit a texture made for three; it throws and does not grow.
    EXPECT_THROW(data->WriteData(more), std::out_of_range);
}

TEST(Renderer, ATargetReadsBackInEitherChannelOrderWithOrWithoutDepth) {
    // Red and blue trade places between the two channel orders, so a readback that forgot to
    // convert would return the wrong one of the two.
    for (const TargetFormat format :
         {TargetFormat{}, TargetFormat{TextureFormat::Bgra8, true}, TargetFormat{TextureFormat::Bgra8, false}}) {
        test::Studio studio;
        studio.Place({0, 0, 5}).Add<MeshRenderer>(Card(9), UnlitMaterial({1, 0, 0}));
        // Nearer, so drawn first: only a depth buffer keeps it in front of the card behind.
        studio.Place({0, 0, 4}).Add<MeshRenderer>(Card(0.5f), UnlitMaterial({0, 0, 1}));
        studio.Camera.Target = std::make_shared<RenderTarget>(PixelSize{16, 16}, 1, Sampling{}, format);
        EXPECT_EQ(studio.Camera.Target->DepthTexture() != nullptr, format.HasDepth);
        const Image image = studio.Renderer.RenderToImage(studio.Camera).value();
        // Near the corner only the large card is visible, whether or not there is depth.
        EXPECT_EQ(image.At(1, 1), Red);
        EXPECT_EQ(image.At(8, 8), format.HasDepth ? Blue : Red);
    }
}

TEST(Renderer, AnOptionIsDefinedForEachDrawWhoseValueIsNotZero) {
    test::Studio studio;
    const auto material = UnlitMaterial({1, 1, 1});
    material->SetTexture("_MainTex", Texture::Solid({0, 0, 1}));
    // Pairs a macro of the shader with the name of the value that switches it on.
    material->Options = {{"TEXTURED", "_Textured"}};
    auto& left = AddCard(studio, {-1.5f, 0, 5}, {});
    auto& right = AddCard(studio, {1.5f, 0, 5}, {});
    left.SetMaterial(material);
    right.SetMaterial(material);
    // Set on the one draw and not on the shared material, so the left card stays untextured.
    right.Properties.SetFloat("_Textured", 1);
    const auto shoot = [&] {
        const Image picture = studio.Shoot();
        return std::pair(picture.At(16, 32), picture.At(48, 32));
    };
    EXPECT_EQ(shoot(), std::pair(Pixel{255, 255, 255}, Blue)) << "the same material, drawn both ways";

    material->SetFloat("_Textured", 1);
    // An integer zero switches the option off just as a float would, although the material now
    // says 1.
    right.Properties.SetInt("_Textured", 0);
    EXPECT_EQ(shoot(), std::pair(Blue, Pixel{255, 255, 255})) << "the draw's own value wins over the material's";

    // For the right card _Textured is still 0 but _Patterned is 1, and one of them is enough. The
    // left card has neither, so it goes back to plain white.
    material->Options.push_back({"TEXTURED", "_Patterned"});
    material->SetFloat("_Textured", 0);
    right.Properties.SetFloat("_Patterned", 1);
    EXPECT_EQ(shoot(), std::pair(Pixel{255, 255, 255}, Blue)) << "any of the values that share a macro turns it on";
}

TEST(Renderer, AMissingShaderIsReportedOnce) {
    test::Studio studio;
    test::ErrorCapture errors;
    studio.Place({0, 0, 5}).Add<MeshRenderer>(Card(), std::make_shared<Material>("Nowhere"));
    studio.Shoot();
    EXPECT_EQ(studio.Shoot().At(32, 32), Black);
    // Two shots met the same unknown shader, but the log gets one line and not one per frame.
    EXPECT_EQ(errors.Lines().size(), 1U);
}

TEST(Renderer, AFiguresShadowFallsAwayFromTheSun) {
    test::Studio studio;
    const auto wall = Card(20);
    studio.Place({0, 0, 10}).Add<MeshRenderer>(wall, UnlitMaterial()).Object().Add<MeshCollider>(wall->Data());
    // The light travels equally far to the right and ahead. From the figure at z 7 to the wall at
    // z 10 the shadow shifts by 3, which lands near column 48; column 16 is its mirror image and
    // must stay lit.
    studio.Place({}).Add<Light>().GetTransform().SetRotation(LookRotation({1, 0, 1}));
    SceneObject& figure = studio.Place({0, 0, 7});
    figure.Add<MeshRenderer>(MeshBuilder().Ellipsoid({}, Vector3(0.8f), 8, 6).Build(), LitMaterial({}, 0.5f));
    figure.Add<ProjectedShadow>();
    const Image image = studio.Shoot();
    EXPECT_LT(image.At(48, 32).R, 190);
    EXPECT_EQ(image.At(16, 32).R, 255);
}

TEST(Renderer, AShadowIsLaidOnlyOnTheCellsThatItsFigureCanDarken) {
    test::Studio studio;
    const auto wall = Card(20);
    studio.Place({0, 0, 10}).Add<MeshRenderer>(wall, UnlitMaterial()).Object().Add<MeshCollider>(wall->Data());
    studio.Place({}).Add<Light>().GetTransform().SetRotation(LookRotation({1, 0, 1}));
    SceneObject& figure = studio.Place({0, 0, 7});
    auto& ball = figure.Add<MeshRenderer>(MeshBuilder().Ellipsoid({}, Vector3(0.4f), 8, 6).Build(), LitMaterial());
    auto& shadow = figure.Add<ProjectedShadow>();
    // Asks the shadow for its draws directly and counts cells at six vertices, or two triangles,
    // each. An entry must be present even when it holds no cells, since at(0) throws on an empty
    // list.
    const auto cells = [&] {
        DrawList draws;
        shadow.Collect(studio.Camera.GetView(), draws);
        return draws.at(0).Vertices->ElementCount() / 6;
    };
    EXPECT_LT(studio.Shoot().At(48, 32).R, 190);
    EXPECT_EQ(cells(), 4) << "two by two of the sixteen";

    // The figure stays visible but no longer darkens the wall, and its draw shrinks to no cells.
    ball.CastsShadow = false;
    EXPECT_EQ(studio.Shoot().At(48, 32).R, 255);
    EXPECT_EQ(cells(), 0);
}

// Sees with a mask clears the planes that a sphere lies wholly inside, so that spheres nested in
// it can skip them. Random spheres check that this shortcut gives the same answers as testing all
// planes.
TEST(View, AWalkDownNestedSpheresSeesWhatTestingEveryPlaneSees) {
    const View view({1, 2, 3}, AngleAxis(25, Normalized({0.2f, 1, 0.1f})), View::Perspective(60, 16.0f / 9, 0.3f, 500));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> around(-300, 300), share(0, 1);
    int cleared = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const Vector3 center(around(random), around(random) / 4, around(random));
        const float radius = 60 * share(random);
        unsigned untested = View::AllPlanes;
        const bool seen = view.Sees(center, radius, untested);
        ASSERT_EQ(seen, view.Sees(center, radius));
        cleared += untested != View::AllPlanes;
        // A sphere within this one needs only the planes left untested.
        const float inner = radius * share(random);
        const Vector3 offset = Normalized({share(random) - 0.5f, share(random) - 0.5f, share(random) - 0.5f});
        // The centre moves by at most radius - inner, which keeps the small sphere inside the
        // large one. With radii of 40 and 10 it moves at most 30, so its far side reaches no
        // further than 40.
        const Vector3 within = center + offset * (radius - inner) * share(random);
        // A copy, because the call may clear more bits in the mask it is given.
        unsigned left = untested;
        // The mask is only put to use below a sphere that was seen; a walk stops at one that was
        // not.
        if (seen) {
            ASSERT_EQ(view.Sees(within, inner, left), view.Sees(within, inner)) << trial;
        }
    }
    // Guards the test itself: if no plane were ever cleared, both ways would do the same work and
    // the comparison would prove nothing.
    EXPECT_GT(cleared, 100) << "no sphere lay wholly within a plane";
}

TEST(Image, SurvivesAPngRoundTripAndRefusesRubbish) {
    Image image({3, 2}, Red);
    // One pixel that differs in each channel, alpha included, at the end of a row in a picture
    // that is not square. Swapped channels, swapped axes or a lost alpha would all show.
    image.At(2, 0) = {1, 2, 3, 4};
    auto file = image.EncodePng();
    const auto decoded = Image::Decode(file);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), image.Pixels()));
    // A PNG's signature and header chunk take the first 33 bytes. They stay whole here, so the
    // decoder has to notice that the pixel data is missing.
    file.resize(40);
    EXPECT_FALSE(Image::Decode(file));
}

} // namespace
} // namespace vellora::engine
