/*
 * Checks how a list of placements is shared among meshes and turned into draws, textures or effect
 * inputs, and how property overrides reach a renderer. The fixture holds ten placements and one
 * triangle; its helper sets the mode, restarts the distributor and gathers the draws for a camera
 * on the x axis. Counts and offsets are then read from the draws, and vertex data is read back
 * from their textures.
 */
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/World.h"
#include "presentation/scenery/instancing/AutoObjectDistributor.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vellora {
namespace {

using namespace engine;
using Mode = AutoObjectDistributor::ObjectDistributerType;

struct DistributorTest : testing::Test {
    DistributorTest() {
        distributor.Material = std::make_shared<Material>("Any");
        distributor.ProceduralDataList.assign(10, {Vector3(0), Vector3(1), 0, 0});
        // The box reaches 5 from the origin on each side, and the distance tests count from its
        // surface.
        distributor.PointsShapeBounds = Bounds::Around(Vector3(0), Vector3(5));
    }

    DrawList Collect(Mode mode, float cameraX = 0) {
        distributor.ObjectType = mode;
        // Switching it off and on makes the distributor take up what the test changed since the
        // last call.
        distributor.SetEnabled(false);
        distributor.SetEnabled(true);
        DrawList draws;
        distributor.Collect(View({cameraX, 0, 0}, Identity, Matrix4(1)), draws);
        return draws;
    }

    World world;
    AutoObjectDistributor& distributor = world.Permanent().Add<AutoObjectDistributor>();
    // Each vertex and blend shape entry has its own z, so that a column read back shows both order
    // and sign.
    std::shared_ptr<Mesh> triangle = MakeMesh({.Positions = {{0, 0, 1}, {0, 1, 2}, {1, 0, 3}},
                                               .Indices = {0, 1, 2},
                                               .BlendShapes = {{{0, 0, 7}, {0, 0, 8}, {0, 0, 9}}}});
};

std::vector<float> Column(const PropertyBlock& block, PropertyId name, int component) {
    const auto texels = block.GetTexture(name)->Texels();
    std::vector<float> column(texels.size() / sizeof(Vector4));
    for (std::size_t index = 0; index < column.size(); ++index) {
        // A texel is four floats kept as plain bytes, so the chosen component, 0 to 3, is copied
        // out and not read through a cast pointer, which the language does not promise to work.
        std::memcpy(&column[index], &texels[index * sizeof(Vector4) + component * sizeof(float)], sizeof(float));
    }
    return column;
}

TEST_F(DistributorTest, SharesInstancesOutAndSkipsAnEmptyEntry) {
    distributor.Meshes = {triangle, nullptr, triangle};
    const DrawList draws = Collect(Mode::INSTANCED_PROCEDURAL);
    ASSERT_EQ(draws.size(), 2U);
    // Ten placements over three slots are 3.333 each, so the last slot begins at 6.667 and draws 3
    // whole instances.
    EXPECT_EQ(draws[1].Options.Instances, 3);
    EXPECT_NEAR(draws[1].Options.Properties->GetFloat("_IndexOffset"), 6.667f, 0.001f);
    const DrawList procedural = Collect(Mode::PROCEDURAL);
    ASSERT_EQ(procedural.size(), 2U);
    // Three instances of three vertices make 9; in this mode the offset is a whole number, so
    // 6.667 becomes 7.
    EXPECT_EQ(procedural[1].Options.Count, 9);
    EXPECT_EQ(procedural[1].Options.Properties->GetInt("_IndexOffset"), 7) << "the empty slot still counts";

    distributor.ProceduralDataList.clear();
    EXPECT_TRUE(Collect(Mode::INSTANCED_PROCEDURAL).empty());
    EXPECT_TRUE(Collect(Mode::PROCEDURAL).empty());
}

TEST_F(DistributorTest, KeepsDrawingWhenAnotherSceneUnloads) {
    distributor.Meshes = {triangle};
    ASSERT_EQ(Collect(Mode::PROCEDURAL).size(), 1U);
    world.Scenes().Register("Elsewhere", [](SceneObject&) {});
    const auto elsewhere = world.Scenes().Load("Elsewhere");
    // The load has to finish before its result is used, and the unload gets an advance of its own
    // below.
    world.Advance();
    world.Scenes().Unload(elsewhere.Result());
    world.Advance();
    DrawList draws;
    // Collects directly, because the helper's restart could restore what the unload had dropped
    // and so hide the loss.
    distributor.Collect(View({0, 0, 0}, Identity, Matrix4(1)), draws);
    EXPECT_EQ(draws.size(), 1U);
}

TEST_F(DistributorTest, ThinsWithTheDistanceFromItsBounds) {
    distributor.Meshes = {triangle, triangle};
    // Two meshes share ten placements, so each draws five of three vertices, however far away the
    // camera is.
    EXPECT_EQ(Collect(Mode::PROCEDURAL, 1e6f)[0].Options.Count, 15) << "no maximum";
    distributor.DistanceMinCount = 10;
    distributor.DistanceMaxCount = 30;
    // 35 less the box's 5 is 30, which is the maximum, so nothing is left.
    EXPECT_TRUE(Collect(Mode::PROCEDURAL, 35).empty());
    // A distance of 20 from the box is halfway between 10 and 30, so half of each mesh's five
    // placements stay: 2.5, rounded to 2, which makes 6 vertices.
    const DrawList halfWay = Collect(Mode::PROCEDURAL, 25);
    ASSERT_EQ(halfWay.size(), 2U);
    EXPECT_EQ(halfWay[1].Options.Count, 6);
    EXPECT_EQ(halfWay[1].Options.Properties->GetInt("_IndexOffset"), 2) << "2.5 goes to the even neighbour";
}

TEST_F(DistributorTest, ReversesPositionsButNotBlendShapes) {
    distributor.Meshes = {triangle};
    distributor.ReverseTriangleWinding = distributor.ReverseZAxis = true;
    const PropertyBlock& block = *Collect(Mode::PROCEDURAL).at(0).Options.Properties;
    EXPECT_EQ(Column(block, "_Triangles", 0), (std::vector<float>{2, 1, 0}));
    // The positions change the sign of their z; the blend shape entries, which follow them in the
    // same texture, do not.
    EXPECT_EQ(Column(block, "_Verticies", 2), (std::vector<float>{-1, -2, -3, 7, 8, 9, 0, 0, 0}));
}

TEST_F(DistributorTest, SharesAMeshsTexturesOnlyWithThoseThatDrawItAlike) {
    distributor.Meshes = {triangle};
    const PropertyBlock first = *Collect(Mode::PROCEDURAL).at(0).Options.Properties;
    const auto drawnBy = [this](AutoObjectDistributor& other) {
        other.Material = distributor.Material;
        other.ObjectType = Mode::PROCEDURAL;
        other.Meshes = {triangle};
        other.ProceduralDataList.assign(4, {Vector3(2), Vector3(1), 0, 0});
        other.PointsShapeBounds = distributor.PointsShapeBounds;
        other.SetEnabled(false);
        other.SetEnabled(true);
        DrawList draws;
        other.Collect(View({0, 0, 0}, Identity, Matrix4(1)), draws);
        // Returned as a copy, since the draw list ends with this call.
        return *draws.at(0).Options.Properties;
    };
    auto& alike = world.Permanent().CreateChild("Alike").Add<AutoObjectDistributor>();
    auto& mirrored = world.Permanent().CreateChild("Mirrored").Add<AutoObjectDistributor>();
    mirrored.ReverseZAxis = true;
    const PropertyBlock same = drawnBy(alike);
    const PropertyBlock other = drawnBy(mirrored);

    // This compares the texture objects and not their content, so an equal copy would fail.
    EXPECT_EQ(same.GetTexture("_Verticies"), first.GetTexture("_Verticies"));
    EXPECT_EQ(same.GetTexture("_Triangles"), first.GetTexture("_Triangles"));
    EXPECT_NE(same.GetTexture("_Data"), first.GetTexture("_Data")) << "each has its own placements";
    EXPECT_EQ(Column(other, "_Verticies", 2), (std::vector<float>{-1, -2, -3, 7, 8, 9, 0, 0, 0}));
    // This is read after the mirrored distributor was set up, which must not have changed the
    // shared texture.
    EXPECT_EQ(Column(same, "_Verticies", 2), (std::vector<float>{1, 2, 3, 7, 8, 9, 0, 0, 0}));
}

TEST_F(DistributorTest, HandsAnEffectThePositionsAndTheNumberOfPlacements) {
    struct Sparks : VisualEffect {
        Sparks() {
            DeclareGraphicsBuffer("_GraphicsBuffer");
            DeclareInt("ParticleCount");
        }
    };
    distributor.Effect = world.Permanent().Add<Sparks>();
    distributor.Positions.assign(3, Vector4(1));
    EXPECT_TRUE(Collect(Mode::EFFECT_GRAPH).empty());
    // The buffer is as long as Positions, 3, while the count comes from the ten entries of
    // ProceduralDataList.
    EXPECT_EQ(distributor.Effect->GetGraphicsBuffer("_GraphicsBuffer")->Size().Width, 3);
    EXPECT_EQ(distributor.Effect->GetInt("ParticleCount"), 10);
}

TEST(InstancedMaterialProperties, ReplacesARenderersValuesAndFallsBackForTextures) {
    using Missing = InstancedMaterialProperty::TextureOverride;
    World world;
    auto& renderer = world.Permanent().Add<MeshRenderer>();
    renderer.Properties.SetFloat("_Old", 1);
    const auto material = std::make_shared<Material>("Any");
    material->SetTexture("_Own", Texture::Solid({}));
    // No step follows, so the overrides must have been applied, with the fields that the callback
    // fills, by the time this returns.
    world.Permanent().Instantiate("Overrides", [&](SceneObject& object) {
        auto& overrides = object.Add<InstancedMaterialProperties>();
        overrides.Material = material;
        // The empty entry has to be passed over without keeping the renderer after it from its
        // values.
        overrides.Renderers = {nullptr, renderer};
        // The later _A wins. An override without a texture takes the material's own if there is
        // one, as for _Own, and otherwise the named default, as for _Plain.
        overrides.InstancedMaterialPropertiesArray = {
            {"_A", 1.0f}, {"_A", 2.0f}, {"_Own", Missing{}}, {"_Plain", Missing{nullptr, DefaultTexture::Red}}};
    });
    EXPECT_FALSE(renderer.Properties.Has("_Old"));
    EXPECT_EQ(renderer.Properties.GetFloat("_A"), 2);
    EXPECT_EQ(renderer.Properties.GetTexture("_Own"), material->GetTexture("_Own"));
    EXPECT_EQ(renderer.Properties.GetTexture("_Plain")->Texels()[1], std::byte{0});
}

} // namespace
} // namespace vellora
