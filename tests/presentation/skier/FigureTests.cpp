/*
 * Checks skiers from their items to the drawn picture: the art each item loads, the assembled
 * figure and its levels of detail, its clips, highlights and start states, and the numbers on the
 * bibs. Most tests share a studio that doesn't draw and read scene objects after advancing the
 * world, since parts load and attach over time and not within the call. Where the look itself
 * counts, a drawing studio renders a card or a ghost and its pixels are measured.
 */
#include "engine/localization/Localization.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/render/gpu/Texture.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "presentation/skier/SkierAnimation.h"
#include "presentation/skier/SkierAnimationUpdater.h"
#include "presentation/skier/SkierFigure.h"
#include "presentation/skier/SkierKit.h"
#include "presentation/skier/models/PartTemplate.h"
#include "presentation/skier/racing/RacingLook.h"
#include "progression/customization/ItemAssets.h"
#include "progression/customization/assembly/SkierAssembler.h"
#include "progression/customization/parts/ColorVariant.h"
#include "progression/customization/poses/CustomizationHighlights.h"
#include "progression/customization/poses/TauntCustomization.h"
#include "support/ErrorCapture.h"
#include "support/Studio.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace engine;

// The error capture is declared first, so it already listens while the studio and its world are
// made. The content folder is set by the time the constructor's body registers the assets, since
// members are initialised before it.
struct FigureTest : testing::Test {
    FigureTest() { RegisterSkierAssets(world, content); }

    // The advance lets the assembler load and attach its parts; callers go on to use the rig and
    // the animator without asking whether they are there.
    SceneObject& MakeFigure() {
        SceneObject& figure =
            world.Permanent().Instantiate("Figure", [](SceneObject& root) { BuildSkierFigure(root); });
        world.AdvanceBy(0.1);
        return figure;
    }

    test::ErrorCapture errors;
    test::Studio studio{{64, 64}, false};
    World& world = studio.World;
    Assets& assets = world.Use<Assets>();
    const std::filesystem::path content = world.Use<Folders>().Content();
};

TEST_F(FigureTest, EveryItemHasItsNameAndItsArt) {
    std::set<std::string> ids;
    // Keeps every loaded item alive until the end, so each stays loaded together with those before
    // it.
    std::vector<std::shared_ptr<const ItemDefinition>> held;
    for (const ItemRecord& record : ItemRecord::ReadAll(content)) {
        SCOPED_TRACE(record.NameKey);
        // The insertion fails for an id that was there before, which is how duplicates are found.
        EXPECT_TRUE(ids.insert(record.Id).second);
        const auto item = held.emplace_back(assets.LoadNow<ItemDefinition>(record.Id).Result());
        ASSERT_TRUE(item);
        // A name that equals its key counts as missing text.
        EXPECT_NE(item->DisplayName(world.Use<Localization>()), record.NameKey);
        // An item may do without an icon, but one that is named must load.
        EXPECT_TRUE(record.Icon.empty() || assets.LoadNow<Texture>(ItemAddress::Picture(record.Icon)).Succeeded());

        if (const auto* part = dynamic_cast<const CustomizationPart*>(item.get())) {
            // Both bodies are asked for before the world advances; the loads finish during the
            // advance, so asking IsLoaded right away would be too early.
            part->LoadAssets(SkierBodyType::Male);
            part->LoadAssets(SkierBodyType::Female);
            world.AdvanceBy(0.05);
            EXPECT_TRUE(part->IsLoaded(SkierBodyType::Male) && part->IsLoaded(SkierBodyType::Female));
        } else if (const auto* taunt = dynamic_cast<const TauntCustomization*>(item.get())) {
            taunt->LoadAssets(SkierBodyType::Female);
            world.AdvanceBy(0.05);
            const auto [intro, loop] = taunt->GetClips(SkierBodyType::Female);
            // The intro plays once and leads into the loop, so the second clip must be marked as
            // looping.
            EXPECT_TRUE(intro && loop && loop->Loops);
        }
    }
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(FigureTest, EitherBodyWearsTheSameTextureOfAPatternWhileBothAreShown) {
    const auto patternOf = [&](const std::string& model, SkierBodyType body) {
        const auto made = assets.LoadNow<Template>(ItemAddress::Model(model, body)).Result();
        // The part stays in the world after the lambda returns, so the first body's texture is
        // still in use when the second body asks for it.
        SceneObject& part = world.Permanent().Instantiate("Part", *made);
        return part.GetAllInChildren<MeshRenderer>().at(0)->GetMaterial()->GetTexture("_Pattern");
    };
    const auto male = patternOf("suits/bolt", SkierBodyType::Male);
    ASSERT_TRUE(male);
    // Compares the texture objects and not their pixels: an equal copy for the second body would
    // fail.
    EXPECT_EQ(patternOf("suits/bolt", SkierBodyType::Female), male);
    EXPECT_NE(patternOf("suits/aurora", SkierBodyType::Female), male);
    EXPECT_FALSE(patternOf("bindings/race", SkierBodyType::Male));
}

// Every mesh of the assembled figure is visited once for three purposes: its bones must belong to
// the rig in use, its coarse level must match the plain one, and its triangles and shadows are
// added up for the totals below.
TEST_F(FigureTest, TheDefaultFigureIsWholeAndWithinItsBudget) {
    SceneObject& figure = MakeFigure();
    const SceneObject& rig = *figure.Get<SkierAssembler>()->CurrentRig();
    std::size_t triangles = 0, coarseTriangles = 0, shadowCasters = 0;
    const auto renderers = figure.GetAllInChildren<MeshRenderer>();
    for (const MeshRenderer* renderer : renderers) {
        SCOPED_TRACE(renderer->Object().Path());
        const PlainMesh& levels = *renderer->Object().Get<PlainMesh>();
        // Three indices make one triangle.
        triangles += levels.Shape->Data().Indices.size() / 3;
        coarseTriangles += levels.Coarse->Data().Indices.size() / 3;
        shadowCasters += renderer->CastsShadow;
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
        // A mesh without a skin follows the object it is on, so that object is tested as its one
        // bone.
        for (const auto& bone : skinned ? skinned->Bones : ObjectList{renderer->Object()}) {
            EXPECT_TRUE(bone && bone->IsWithin(rig));
        }
        // The coarse mesh stands in for the plain one on the same bones and keeps its size.
        EXPECT_EQ(levels.Coarse->Data().BindPoses.size(), levels.Shape->Data().BindPoses.size());
        EXPECT_EQ(levels.Coarse->Data().Skin.empty(), levels.Shape->Data().Skin.empty());
        const Bounds plain = levels.Shape->GetBounds(), coarse = levels.Coarse->GetBounds();
        // Adds up how far the two opposite corners of the bounds move between the levels, so the
        // limit is for both together.
        EXPECT_LT(glm::length(coarse.Min - plain.Min) + glm::length(coarse.Max - plain.Max), 0.03f);
    }
    EXPECT_GT(triangles, 3000u);
    EXPECT_LT(triangles, 5000u);
    // Compared with the actual total rather than a fixed number, so the saving has to hold when
    // the plain meshes change.
    EXPECT_LT(coarseTriangles, triangles / 2);
    // The goggles lie within the helmet's outline, the bindings between the boots and the skis.
    EXPECT_EQ(shadowCasters, 11u);
}

TEST_F(FigureTest, ARacerIsDrawnCoarseFromAfarAndTheGhostAndTheShadowAlways) {
    for (const bool ghost : {false, true}) {
        SCOPED_TRACE(ghost ? "ghost" : "player");
        SceneObject& figure = world.Permanent().Instantiate("Figure", [ghost](SceneObject& root) {
            BuildSkierFigure(root);
            root.Add<RacingLook>(ghost);
        });
        world.AdvanceBy(0.1);
        const auto drawn = [&](float metres, float lodBias) {
            // The view stands at the figure's front, 1 m up and the given distance away, and looks
            // along +Z.
            View view({0.0f, 1.0f, -metres}, Identity, View::Perspective(50.0f, 1.0f, 0.1f, 100.0f));
            view.LodBias = lodBias;
            std::set<std::string> shapes;
            for (MeshRenderer* renderer : figure.GetAllInChildren<MeshRenderer>()) {
                const PlainMesh& levels = *renderer->Object().Get<PlainMesh>();
                DrawList draws;
                renderer->Collect(view, draws);
                for (const DrawItem& draw : draws) {
                    // The vertex buffer's address tells which level a draw uses. Anything that is
                    // neither of the two is named as well, so an unexpected draw makes the sets
                    // differ.
                    shapes.insert(draw.Vertices == &levels.Coarse->Buffer()  ? "coarse"
                                  : draw.Vertices == &levels.Shape->Buffer() ? "plain"
                                                                             : "other");
                }
            }
            return shapes;
        };
        using Shapes = std::set<std::string>;
        // The set must hold one name, so all parts have to switch together; a single part at the
        // other level would add a second name.
        EXPECT_EQ(drawn(3.0f, 1.0f), ghost ? Shapes{"coarse"} : Shapes{"plain"});
        // At the same 3 m the lower bias alone is enough to bring the coarse level for the player
        // too.
        EXPECT_EQ(drawn(3.0f, 0.25f), Shapes{"coarse"});
        EXPECT_EQ(drawn(20.0f, 1.0f), Shapes{"coarse"});
        // Removes the player before the ghost is made, so that no two figures stand in the same
        // place.
        figure.DestroyNow();
    }
}

TEST_F(FigureTest, EveryClipKeepsTheFeetOnTheirSkisAndMovesWithoutJerks) {
    SceneObject& figure = MakeFigure();
    Animator& animator = *figure.GetInChildren<Animator>();
    for (const auto& [name, clip] : SkierKit::Of(world)->Clips.All()) {
        // A controller with a single state that holds this one clip, so that neither a transition
        // nor a blend hides what the clip does.
        animator.SetController(std::make_shared<AnimatorController>(AnimatorController{{{{name, {clip}}}}}));
        // Starts from the rest pose again, or the pose left by the clip before could leak into
        // this one.
        animator.Rebind();
        for (float time = 0.0f; time <= clip->Duration; time += 0.1f) {
            animator.Evaluate(0.1f);
            for (const std::string side : {".L", ".R"}) {
                // Foot is where the leg really ends and FootGoal where the ski wants it; a leg
                // that is too short or bent wrongly leaves a gap between them.
                const auto at = [&](const char* bone) { return figure.Find(bone + side)->GetTransform().Position(); };
                ASSERT_LT(glm::distance(at("Foot"), at("FootGoal")), 0.02f) << name << " at " << time;
            }
        }
        for (const BoneTrack& track : clip->Tracks) {
            for (std::size_t sample = 1; sample < track.Rotations.size(); ++sample) {
                // The dot product of two unit quaternions is the cosine of half the angle between
                // them. The limit of 50 degrees therefore becomes cos 25, about 0.906, and a
                // larger cosine means a smaller turn. The absolute value is needed because a
                // quaternion and its negative are the same rotation.
                const float cosine = std::abs(glm::dot(track.Rotations[sample - 1], track.Rotations[sample]));
                EXPECT_GT(cosine, std::cos(Radians(50.0f / 2))) << name << ' ' << track.Bone << ' ' << sample;
            }
        }
    }
}

TEST_F(FigureTest, AHighlightExchangesTheIdleAndAimsTheCameraOnlyWhileThereIsARig) {
    SceneObject& figure = MakeFigure();
    auto& camera = studio.Place({0, 1, 2}).Add<VirtualCamera>();
    const auto& highlight = camera.Object().Add<CustomizationHighlightController>(figure, CustomizationTargets::HEAD);
    // Asks the override which clip it puts in the place of idle_loop, so the exchange is seen
    // without waiting for the animation to play.
    const auto playing = [&] {
        return figure.GetInChildren<Animator>()
            ->OverrideController()
            ->Resolve(SkierKit::Of(world)->Clips["idle_loop"])
            ->Name;
    };
    highlight.SetHighlight();
    EXPECT_EQ(playing(), "show_head");
    EXPECT_EQ(camera.LookAt->Name(), "Head Socket");

    const auto& animations = *figure.Get<CustomizationAnimatorOverrideReferencer>();
    animations.ResetAnimator();
    EXPECT_EQ(playing(), "idle_loop");

    // Turning the assembler off takes the rig away. The three calls that follow must cope with
    // that, and the camera must let go of the socket it looked at.
    figure.Get<SkierAssembler>()->SetEnabled(false);
    highlight.SetHighlight();
    animations.SetOverrideAnimator(CustomizationTargets::SKIS);
    animations.ResetAnimator();
    EXPECT_FALSE(camera.LookAt);
}

// Follows the state's name and its running time, because a restart would keep the name and show up
// in the time alone.
TEST_F(FigureTest, AStartGivenAgainNeitherRestartsTheStartNorLeavesTheRace) {
    using enum SkierAnimation::StartMode;
    SceneObject& figure = MakeFigure();
    auto& animation = figure.Add<SkierAnimation>(SkierKit::Of(world)->RaceController);
    world.AdvanceBy(0.1);
    const Animator& animator = *figure.GetInChildren<Animator>();
    // The first call begins the start; 0.3 s later the animation is in the middle of it, which is
    // when the repeated call has to change nothing.
    animation.TriggerStartState(Default);
    world.AdvanceBy(0.3);
    ASSERT_EQ(animator.StateName(), "Start");
    const float started = animator.StateTime();
    animation.TriggerStartState(Default);
    world.AdvanceBy(0.2);
    EXPECT_EQ(animator.StateName(), "Start");
    // The time has to run on by the 0.2 s just advanced. A restart would put it back to about 0.2.
    EXPECT_NEAR(animator.StateTime(), started + 0.2f, 1e-3f);

    // Instant cuts the start short and goes straight to the race.
    animation.TriggerStartState(Instant);
    world.AdvanceBy(0.1);
    ASSERT_EQ(animator.StateName(), "Race");
    for (const auto mode : {Default, Instant}) {
        animation.TriggerStartState(mode);
        world.AdvanceBy(0.1);
        EXPECT_EQ(animator.StateName(), "Race");
        // Each round advances by 0.1 s on top of the time already spent in the race, so a value of
        // 0.1 or less would mean that the state had begun anew.
        EXPECT_GT(animator.StateTime(), 0.1f);
    }
}

TEST(PartLookTest, AnAccentShowsItsMatcapOnlyWhileItHasAStrength) {
    test::Studio studio;
    ColorVariant variant;
    for (ColorVariant::Accent& accent : variant.Accents) {
        accent.Tint = {1, 1, 1};
        accent.Matcap = Texture::Solid({1, 0, 0});
    }
    // Four accents are told apart by three weights on the vertex: ink 0 has all of them at zero,
    // and ink 2, for example, has (0, 1, 0).
    for (int ink = 0; ink < 4; ++ink) {
        SCOPED_TRACE(ink);
        // A card in plain colours before the camera, all in this accent.
        Model model;
        Vector3 accents(0.0f);
        if (ink > 0) {
            accents[ink - 1] = 1.0f;
        }
        // The same card goes into every level of detail, so the result doesn't depend on which one
        // is drawn.
        for (vellora::Surface* surface : {&model.Fine, &model.Plain, &model.Coarse}) {
            for (const Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
                surface->Vertices.push_back(
                    {.Position = Vector3(corner, 0), .Normal = {0, 0, -1}, .Uv = Vector2(-1), .Accents = accents});
            }
            surface->AddQuad({0, 1, 2, 3});
        }
        SceneObject& part = studio.Place({0, 0, 3}).Instantiate("Part", MakePartTemplate(model, Skeleton({}), nullptr));
        const auto shoot = [&](float strength) {
            // Strengths left over from the shot or the ink before are cleared first, so that one
            // accent at most has a matcap that shows.
            for (ColorVariant::Accent& accent : variant.Accents) {
                accent.MatcapStrength = 0.0f;
            }
            variant.Accents[ink].MatcapStrength = strength;
            part.GetInChildren<MeshRenderer>()->Properties = variant.CreateMaterialPropertyBlock();
            return studio.Shoot().At(32, 32);
        };
        // The matcap is set on the accent for both shots. A green value this high at strength 0
        // shows that the texture alone changes nothing.
        const Pixel plain = shoot(0.0f);
        const Pixel sheen = shoot(1.0f);
        EXPECT_GT(plain.G, 150);
        EXPECT_GT(sheen.R, 150);
        EXPECT_LT(sheen.G, 10) << "the red ball multiplies the white accent";
        // Destroys the placed object that holds the card too, or the next card would stand in the
        // same spot as this one.
        part.Parent()->DestroyNow();
    }
}

TEST_F(FigureTest, EverySuitLeavesItsBibBlankForTheWearersNumber) {
    for (const char* suit :
         {"suits/aurora", "suits/bolt", "suits/harlequin", "suits/meridian", "suits/tundra", "suits/vector"}) {
        SCOPED_TRACE(suit);
        const Model model = Model::Read(content / "skier", suit, SkierKit::Of(world)->BodyOf(SkierBodyType::Male));
        ASSERT_TRUE(model.Pattern);
        // The front and the back of the bib.
        ASSERT_EQ(model.NumberFields.size(), 2u);
        for (const NumberField& field : model.NumberFields) {
            EXPECT_GT(field.Aspect, 1.0f);
            int shaded = 0;
            // Steps of 0.004 test up to 250 places along each side of the pattern. The field's x
            // and z are its limits across, y and w those down, and the upper limits are left out,
            // which keeps the index inside the image up to a limit of 1.
            for (float u = field.Texture.x; u < field.Texture.z; u += 0.004f) {
                for (float v = field.Texture.y; v < field.Texture.w; v += 0.004f) {
                    const Pixel texel = model.Pattern->At(static_cast<int>(u * model.Pattern->Width()),
                                                          static_cast<int>(v * model.Pattern->Height()));
                    // Alpha carries the painted marks here: a texel below 200 counts as shaded,
                    // and a small loss from compression or filtering is let through.
                    shaded += texel.A < 200;
                }
            }
            EXPECT_EQ(shaded, 0) << "no number is painted into the pattern that every wearer shares";
        }
    }
}

// Looks at the material's options and not at pixels. The numerals are an option of the shader that
// a property turns on, so a part without a bib must not have the option at all.
TEST_F(FigureTest, OnlyAPartWithABibDrawsWithTheNumeralsAndOnlyWhileItWearsANumber) {
    const auto numbered = [&](const std::string& model) {
        const auto made = assets.LoadNow<Template>(ItemAddress::Model(model, SkierBodyType::Male)).Result();
        const Material& material =
            *world.Permanent().Instantiate("Part", *made).GetInChildren<MeshRenderer>()->GetMaterial();
        std::vector<std::string> turnedOnBy;
        for (const ShaderOption& option : material.Options) {
            if (option.Macro == "NUMBER") {
                // Names the property if it is the right one and gives a plain label otherwise, so
                // that a failure reads clearly.
                turnedOnBy.push_back(option.Property == PropertyId("_Bib") ? "_Bib" : "another value");
            }
        }
        return turnedOnBy;
    };
    EXPECT_EQ(numbered("suits/bolt"), std::vector<std::string>{"_Bib"});
    EXPECT_THAT(numbered("bindings/race"), testing::IsEmpty());
}

TEST_F(FigureTest, TheAssemblerHandsItsBibToEveryPartThatItShows) {
    SceneObject& figure = MakeFigure();
    auto& assembler = *figure.Get<SkierAssembler>();
    // Gathers the different numbers in use, with -1 for a part that has none. A set with one
    // element therefore means that every part has that number.
    const auto bibs = [&] {
        std::set<float> shown;
        for (const MeshRenderer* renderer : figure.GetAllInChildren<MeshRenderer>()) {
            shown.insert(renderer->Properties.Has("_Bib") ? renderer->Properties.GetFloat("_Bib") : -1.0f);
        }
        return shown;
    };
    assembler.Bib = 12;
    world.AdvanceBy(0.05);
    EXPECT_EQ(bibs(), std::set{12.0f});
    // A new number, and a new suit that has not been given one.
    assembler.Bib = 47;
    for (const ItemRecord& record : ItemRecord::ReadAll(content)) {
        // The cast gives null for items that are not suits. The first suit that differs from the
        // one worn is taken, so the parts really have to be exchanged.
        const auto suit =
            std::dynamic_pointer_cast<const SuitCustomizationPart>(assets.LoadNow<ItemDefinition>(record.Id).Result());
        if (suit && suit != assembler.Suit) {
            assembler.Suit = suit;
            break;
        }
    }
    // Twice the earlier wait, since the new suit has to be loaded and attached before it can get
    // the number.
    world.AdvanceBy(0.1);
    EXPECT_EQ(bibs(), std::set{47.0f});
}

/// A card before the camera whose whole pattern is a number field, printed with a bib's number in 96 by 96 pixels.
struct NumberCard : testing::Test {
    // The card is 1.3 times as wide as it is high, like the aspect of its number field, so the
    // numerals are not stretched. Corners from -1 to 1 become texture coordinates from 0 to 1:
    // (-1, 1) becomes (0, 1).
    NumberCard() {
        Model model;
        for (vellora::Surface* surface : {&model.Fine, &model.Plain, &model.Coarse}) {
            for (const Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
                surface->Vertices.push_back({.Position = Vector3(corner * Vector2(1.3f, 1.0f), 0),
                                             .Normal = {0, 0, -1},
                                             .Uv = (corner + 1.0f) / 2.0f});
            }
            surface->AddQuad({0, 1, 2, 3});
        }
        model.NumberFields = {{.Texture = {0, 0, 1, 1}, .Aspect = 1.3f, .Opacity = 1.0f}};
        // A tiny even pattern, so that nothing but the number can darken the card.
        const auto blank = Texture::GpuOnly(Image({4, 4}, {0, 0, 0, 255}), Sampling{});
        card = &studio.Place({0, 0, 2}).Instantiate("Card", MakePartTemplate(model, Skeleton({}), blank));
        studio.Camera.FieldOfView = 70.0f;
        studio.Camera.Background = {0.5f, 0.5f, 0.5f};
    }

    /// Whether each pixel is dark: under the number rather than on the white card or the grey background.
    std::vector<bool> Print(int bib) {
        ColorVariant white;
        for (ColorVariant::Accent& accent : white.Accents) {
            accent.Tint = {1, 1, 1};
        }
        auto& renderer = *card->GetInChildren<MeshRenderer>();
        // The whole block is replaced here, so the number has to be set after it; the other way
        // round it would be lost.
        renderer.Properties = white.CreateMaterialPropertyBlock();
        renderer.Properties.SetFloat("_Bib", static_cast<float>(bib));
        const Image picture = studio.Shoot();
        std::vector<bool> dark;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                // The white card and the half-grey background both lie well above 40, which leaves
                // the print. Pixels are stored row by row, and the helpers below rely on that
                // order to find a pixel's column.
                dark.push_back(picture.At(x, y).G < 40);
            }
        }
        return dark;
    }

    /// The share of a print's dark pixels in columns from `from` to `to` of 96.
    static float Ink(const std::vector<bool>& print, int from, int to) {
        int count = 0;
        for (std::size_t pixel = 0; pixel < print.size(); ++pixel) {
            const int x = static_cast<int>(pixel % 96);
            count += print[pixel] && x >= from && x < to;
        }
        // Divides by the area of the columns and not by the dark pixels of the whole print: for 48
        // columns that is 4608 pixels, so a share of 0.08 is about 369 of them.
        return static_cast<float>(count) / static_cast<float>(96 * (to - from));
    }

    /// How many pixels of columns `from` to `to` differ between two prints.
    static int Differences(const std::vector<bool>& one, const std::vector<bool>& other, int from, int to) {
        int count = 0;
        for (std::size_t pixel = 0; pixel < one.size(); ++pixel) {
            const int x = static_cast<int>(pixel % 96);
            // A pixel counts whichever of the two prints is the dark one. Both prints must have
            // the same size.
            count += one[pixel] != other[pixel] && x >= from && x < to;
        }
        return count;
    }

    test::Studio studio{{96, 96}};
    SceneObject* card = nullptr;
};

TEST_F(NumberCard, EachBibPrintsItsOwnNumeralsAndABlankOneNone) {
    // Numbers from 1 to 99 have a print; these lie just below, just above and on the negative
    // side.
    for (const int none : {0, 100, -3}) {
        EXPECT_EQ(Ink(Print(none), 0, 96), 0.0f) << none;
    }
    // Every numeral is a mark of its own, boldly inked, in either place.
    std::vector<std::vector<bool>> numerals;
    for (int digit = 0; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        // Puts the digit in the units' place: 3 is printed as 33, and 0 as 10 because a leading
        // zero would not be shown. The right half is then compared.
        const std::vector<bool> tens = Print(10 * (digit == 0 ? 1 : digit) + digit);
        // A lone 0 is a blank bib, so 10 merely fills the place here and is not looked at further
        // down.
        const std::vector<bool> alone = Print(digit == 0 ? 10 : digit);
        EXPECT_GT(Ink(tens, 48, 96), 0.08f);
        EXPECT_LT(Ink(tens, 48, 96), 0.45f);
        for (const std::vector<bool>& other : numerals) {
            // Each numeral is held against all the earlier ones, which covers every pair once.
            EXPECT_GT(Differences(tens, other, 48, 96), 60);
        }
        numerals.push_back(tens);
        if (digit > 0) {
            // A single numeral stands in the middle.
            EXPECT_LT(std::abs(Ink(alone, 0, 48) - Ink(alone, 48, 96)), 0.05f + 0.5f * Ink(alone, 0, 96));
            EXPECT_GT(Ink(alone, 0, 96), 0.03f);
        }
    }
    // The tens stand on the left and the units on the right.
    EXPECT_EQ(Differences(Print(12), Print(17), 0, 44), 0);
    EXPECT_EQ(Differences(Print(12), Print(42), 52, 96), 0);
    // The same two digits in exchanged places must give another picture.
    EXPECT_GT(Differences(Print(12), Print(21), 0, 96), 100);
}

TEST(SkierAnimationTest, ASkierWithoutARigYetTakesEveryCallButAnUnknownStart) {
    World world;
    SceneObject& skier = world.Permanent().CreateChild("Skier");
    // Empty templates give the assembler nothing to build, so no animator ever appears, which the
    // assertion below makes sure of before the calls are tried.
    skier.Add<SkierAssembler>(Template(), Template());
    auto& animation = skier.Add<SkierAnimation>(nullptr);
    world.Advance();
    ASSERT_FALSE(skier.GetInChildren<Animator>());
    EXPECT_NO_THROW({
        animation.TriggerStartState(SkierAnimation::StartMode::Default);
        animation.TriggerStartState(SkierAnimation::StartMode::Instant);
        animation.TriggerFlagHit(true, true);
        animation.ResetStateMachine();
        animation.ResetAnimation();
    });
    // 2 is neither of the two modes. The mode is checked even when there is no animator to pass it
    // on to.
    EXPECT_THROW(animation.TriggerStartState(static_cast<SkierAnimation::StartMode>(2)), std::invalid_argument);
}

TEST(SkierAnimationUpdaterTest, HeightsAndEasing) {
    const SkierAnimationUpdater updater;
    // At a stance of 0.25 the height is already three quarters of the 0.7 it has at 0.5, so the
    // lower half rises on a curve; from 0.5 to 1 it gains just another 0.15.
    for (const auto& [stance, pose] : {std::pair{0.0f, 0.0f}, {0.25f, 0.525f}, {0.5f, 0.7f}, {1.0f, 0.85f}}) {
        EXPECT_FLOAT_EQ(updater.CalculatePoseHeight(stance), pose);
    }
    using enum InterpolationEasingMode;
    // All cases go from 1 to -1. Linear moves by seconds * speed, 1 - 0.1 * 2 = 0.8. EaseOut moves
    // by that share of the distance left, 1 - 0.2 * 2 = 0.6. A long time stops at the target
    // instead of passing it, a speed of zero or less jumps there at once, and no time at all
    // leaves the value where it was.
    const std::tuple<InterpolationEasingMode, float, float, float> cases[] = {
        {Linear, 0.1f, 2, 0.8f}, {Linear, 9, 2, -1},   {Linear, 0.1f, 0, -1}, {EaseOut, 0.1f, 2, 0.6f},
        {EaseOut, 9, 2, -1},     {EaseOut, 0, 2, 1.f}, {EaseOut, 0, -1, -1}};
    for (const auto& [mode, seconds, speed, expected] : cases) {
        EXPECT_FLOAT_EQ(SkierAnimationUpdater::InterpolateTo(1, -1, seconds, speed, mode), expected);
    }
}

/// A racer's own ghost wore the racer's colours, and did not read as a ghost.
TEST(GhostLook, AGhostIsIceBlueWhateverItWears) {
    test::Studio studio{{64, 64}, true};
    RegisterSkierAssets(studio.World, studio.World.Use<Folders>().Content());
    studio.World.Permanent().Instantiate("Ghost", [](SceneObject& root) {
        BuildSkierFigure(root);
        root.Add<RacingLook>(true);
    });
    studio.World.AdvanceBy(0.1);
    // Stands 3 m before the figure at half its height or so, where the ghost fills enough of the
    // small picture to be measured.
    studio.Camera.GetTransform().SetPosition({0, 1, -3});
    studio.Renderer.Globals.SetFloat(PropertyId("_PlayerDistance"), 1);
    const Image image = studio.Shoot();
    int covered = 0;
    Vector3 sum(0);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Pixel pixel = image.At(x, y);
            // Leaves out the almost black pixels, so that the background doesn't count as part of
            // the ghost.
            if (pixel.R + pixel.G + pixel.B > 30) {
                ++covered;
                sum += Vector3(pixel.R, pixel.G, pixel.B);
            }
        }
    }
    ASSERT_GT(covered, 100) << "the ghost is drawn";
    // Sums serve as well as averages here, because both sides would be divided by the same number
    // of pixels.
    EXPECT_GT(sum.z, sum.x * 1.6f) << "blue, not the outfit's colours";
    EXPECT_GT(sum.z, sum.y);
}

} // namespace
} // namespace vellora
