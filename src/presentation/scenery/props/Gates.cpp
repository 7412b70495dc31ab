#include "presentation/scenery/props/Gates.h"

#include "engine/physics/Collider.h"
#include "engine/render/StandardMaterials.h"
#include "presentation/SceneLayers.h"
#include "presentation/scenery/paint/Field.h"
#include "presentation/scenery/paint/Poster.h"
#include "race/gates/Gate.h"

namespace vellora {
namespace {

using namespace engine;

/// In metres. A flag is two poles with a panel between their tops.
constexpr float HalfWidth = 0.62f;
constexpr float PanelBottom = 1.05f;
constexpr float PoleHeight = 2.25f;
constexpr float PillarHeight = 11;

MeshBuilder Poles(float radius, int sides) {
    MeshBuilder poles;
    for (const float x : {-HalfWidth, HalfWidth}) {
        poles.Tube({x, -0.2f, 0}, {x, PoleHeight, 0}, radius, radius, sides);
    }
    return poles;
}

MeshBuilder Panel() {
    MeshBuilder panel;
    const float top = PoleHeight - 0.04f;
    panel.Quad({-HalfWidth, PanelBottom, 0}, {-HalfWidth, top, 0}, {HalfWidth, top, 0}, {HalfWidth, PanelBottom, 0});
    return panel;
}

/// Two crossed sheets of light above the flag.
std::shared_ptr<Mesh> Pillar() {
    MeshBuilder pillar;
    const Vector3 bottom = Axis::Up * PoleHeight;
    const Vector3 top = Axis::Up * PillarHeight;
    for (const Vector3 side : {Axis::Right * HalfWidth, Axis::Forward * HalfWidth}) {
        pillar.Quad(bottom - side, top - side, top + side, bottom + side);
    }
    return pillar.Build();
}

std::shared_ptr<Texture> PillarGlow() {
    constexpr int Side = 32;
    return std::make_shared<Texture>(PaintImage({Side, Side}, [](int x, int y) {
        const Vector2 uv = Vector2(x, y) / (Side - 1.0f);
        return Vector4(1, 1, 1,
                       0.6f * SmoothStep(1.6f - std::abs(uv.x - 0.5f) * 3.2f) * (1 - uv.y) * Clamp01(uv.y * 12));
    }));
}

/// A white chevron on the gate's colour, with creases and a sleeve for each pole.
std::shared_ptr<Material> Cloth(Color color) {
    Poster poster({128, 128}, color);
    for (const float y : {10.0f, 58.0f, 104.0f}) {
        for (const float radius : {14.0f, 10.0f, 6.0f, 3.0f}) {
            poster.Stroke({0, y + 14}, {128, y - 6}, radius, Livery::Navy.WithAlpha(0.035f));
        }
    }
    for (const float x : {0.0f, 119.0f}) {
        poster.Block({x, 0}, {x + 9, 128}, Livery::Navy.WithAlpha(0.2f));
    }
    poster.Block({56, 36}, {72, 92}, Livery::White, -22);
    poster.Block({56, 36}, {72, 92}, Livery::White, 22);
    return PrintedMaterial(std::make_shared<Texture>(poster.Picture(), Sampling{TextureFilter::Mipmapped}),
                           {.Cull = CullMode::None});
}

/// What all flags of one colour share.
struct FlagModel {
    explicit FlagModel(Color color)
        : PoleMaterial(LitMaterial(color)), PanelMaterial(Cloth(color)),
          PillarMaterial(UnlitMaterial(color, RenderState::Transparent(), PillarGlow())) {}

    std::shared_ptr<const Mesh> NearPoles = Poles(0.028f, 5).Build();
    /// Thicker, so that they do not break up when they are thinner than a pixel.
    std::shared_ptr<const Mesh> FarPoles = Poles(0.05f, 3).Build();
    std::shared_ptr<const Mesh> PanelMesh = Panel().Build();
    std::shared_ptr<const Mesh> PillarMesh = Pillar();
    std::shared_ptr<const Material> PoleMaterial, PanelMaterial, PillarMaterial;
};

Quaternion Facing(const CourseSpan& gate) {
    return LookRotation(glm::cross(gate.Right - gate.Left, Axis::Up));
}

GateFlag BuildFlag(SceneObject& gate, const char* name, Vector3 foot, Quaternion facing, const FlagModel& model) {
    SceneObject& flag = gate.CreateChild(name);
    flag.GetTransform().SetPose(foot, facing);
    auto& body = flag.Add<RigidBody>();
    body.CenterOfMass = Axis::Up;
    body.Drag = 0.8f;
    body.Surroundings = ProbeLayers(gate.GetWorld(), MaskOf(SceneLayer::Ground));

    SceneObject& upper = flag.CreateChild("Upper");
    auto& sway = upper.Add<RigidBody>();
    sway.Hinge = RigidBody::SpringHinge{};
    sway.UseGravity = false;
    sway.CenterOfMass = Axis::Up;
    upper.Add<MeshRenderer>(model.NearPoles, model.PoleMaterial).AddLod(35, model.FarPoles).AddLod(220, nullptr);
    auto& panel = upper.CreateChild("Panel").Add<MeshRenderer>(model.PanelMesh, model.PanelMaterial);
    panel.AddLod(600, nullptr);

    SceneObject& pillar = gate.CreateChild("Pillar");
    pillar.GetTransform().SetPose(foot, facing);
    pillar.Add<MeshRenderer>(model.PillarMesh, model.PillarMaterial);
    return {panel, body, sway, pillar};
}

} // namespace

void BuildGates(SceneObject& root, const Course& course) {
    const FlagModel models[] = {FlagModel(Livery::Red), FlagModel(Livery::Blue)};
    SceneObject& gates = root.CreateChild("Gates");
    for (std::size_t index = 0; index < course.Gates.size(); ++index) {
        gates.Instantiate("Gate", [&](SceneObject& gate) {
            const CourseSpan& span = course.Gates[index];
            const GateFlag left = BuildFlag(gate, "LeftFlag", span.Left, Facing(span), models[index % 2]);
            gate.Add<Gate>(left, BuildFlag(gate, "RightFlag", span.Right, Facing(span), models[index % 2]));
        });
    }
}

void CastGateShadows(const PropKit& kit) {
    const MeshData poles = Poles(0.03f, 3).Data();
    const MeshData panel = Panel().Data();
    for (const CourseSpan& gate : kit.GetCourse().Gates) {
        for (const Vector3 foot : {gate.Left, gate.Right}) {
            kit.CastShadow(poles, foot, 0.6f, Compose(foot, Facing(gate)));
            kit.CastShadow(panel, foot, 0.9f, Compose(foot, Facing(gate)));
        }
    }
}

} // namespace vellora
