#include "presentation/scenery/props/Gates.h"

#include "engine/physics/Collider.h"
#include "engine/render/StandardMaterials.h"
#include "presentation/SceneLayers.h"
#include "presentation/scenery/paint/Field.h"
#include "presentation/scenery/paint/Poster.h"
#include "presentation/scenery/terrain/Landscape.h"
#include "race/gates/Gate.h"

namespace vellora {
namespace {

using namespace engine;

/// In metres. A flag is two poles with a panel between their tops.
constexpr float HalfWidth = 0.62f;
constexpr float PanelBottom = 1.05f;
constexpr float PoleHeight = 2.25f;
constexpr float PillarHeight = 11;
constexpr float PoleRadius = 0.028f;
/// Beyond this a flag's shadow is a few pixels of the piste.
constexpr float ShadowReach = 140;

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

/// A white chevron on the gate's colour, with creases and a sleeve for each pole. The chevron points along u when
/// `pointsAlongU`, else against it: each flag points at the other, so that at speed the two read as one gate.
std::shared_ptr<Material> Cloth(Color color, bool pointsAlongU) {
    Poster poster({128, 128}, color);
    for (const float y : {10.0f, 58.0f, 104.0f}) {
        for (const float radius : {14.0f, 10.0f, 6.0f, 3.0f}) {
            poster.Stroke({0, y + 14}, {128, y - 6}, radius, Livery::Navy.WithAlpha(0.035f));
        }
    }
    for (const float x : {0.0f, 119.0f}) {
        poster.Block({x, 0}, {x + 9, 128}, Livery::Navy.WithAlpha(0.2f));
    }
    const float tip = pointsAlongU ? 88.0f : 40.0f;
    const float tail = pointsAlongU ? 44.0f : 84.0f;
    for (const float end : {28.0f, 100.0f}) {
        poster.Stroke({tail, end}, {tip, 64}, 9, Livery::White);
    }
    return PrintedMaterial(std::make_shared<Texture>(poster.Picture(), Sampling{TextureFilter::Mipmapped}),
                           {.Cull = CullMode::None});
}

/// What all flags of one colour share.
struct FlagModel {
    explicit FlagModel(Color color)
        : PoleMaterial(ThinLitMaterial(color)), LeftPanelMaterial(Cloth(color, true)),
          RightPanelMaterial(Cloth(color, false)),
          PillarMaterial(UnlitMaterial(color, RenderState::Transparent(), PillarGlow())) {}

    std::shared_ptr<const Mesh> NearPoles = Poles(PoleRadius, 5).Build();
    /// Thicker, so that they do not break up when they are thinner than a pixel.
    std::shared_ptr<const Mesh> FarPoles = Poles(0.05f, 3).Build();
    std::shared_ptr<const Mesh> PanelMesh = Panel().Build();
    std::shared_ptr<const Mesh> PillarMesh = Pillar();
    std::shared_ptr<const Material> PoleMaterial, LeftPanelMaterial, RightPanelMaterial, PillarMaterial;
};

Quaternion Facing(const CourseSpan& gate) {
    return LookRotation(glm::cross(gate.Right - gate.Left, Axis::Up));
}

/// What the flags' shadows share: they take the sun's light from the ground, by their vertices' alpha.
std::shared_ptr<Material> ShadeMaterial() {
    auto material = std::make_shared<Material>("Scenery/Shade", RenderState::Transparent(BlendMode::Multiply));
    material->Queue = RenderQueue::Decal + 40;
    material->State.DepthBias = true;
    return material;
}

/// The shadow of a standing flag on the course's ground, in world space: a strip for each pole, and the cloth.
std::shared_ptr<Mesh> FlagShadow(const Course& course, Vector3 foot, Quaternion facing, Vector3 sun) {
    const Vector3 normal = course.Ground.Normal(foot.x, foot.z);
    const float rise = std::max(glm::dot(normal, sun), 0.35f);
    const auto cast = [&](Vector3 local) {
        const Vector3 point = foot + facing * local;
        Vector3 spot = point - sun * (std::max(glm::dot(point - foot, normal), 0.0f) / rise);
        spot.y = course.Ground.Height(spot.x, spot.z) + 0.02f;
        return spot;
    };
    MeshBuilder shadow;
    shadow.SetColor(Livery::White.WithAlpha(0.6f));
    for (const float x : {-HalfWidth, HalfWidth}) {
        const Vector3 bottom = cast({x, 0, 0});
        const Vector3 top = cast({x, PoleHeight, 0});
        const Vector3 side = Normalized(glm::cross(top - bottom, normal)) * (PoleRadius * 1.4f);
        shadow.Quad(bottom - side, top - side, top + side, bottom + side);
    }
    const float top = PoleHeight - 0.04f;
    shadow.SetColor(Livery::White.WithAlpha(0.85f))
        .Quad(cast({-HalfWidth, PanelBottom, 0}), cast({-HalfWidth, top, 0}), cast({HalfWidth, top, 0}),
              cast({HalfWidth, PanelBottom, 0}));
    return shadow.Build();
}

/// Beside the flag, not on it: a flag that is knocked away leaves its shadow behind, which it hides.
SceneObject& BuildFlagShadow(SceneObject& gate, const char* name, std::shared_ptr<Mesh> mesh,
                             std::shared_ptr<const Material> material) {
    SceneObject& shadow = gate.CreateChild(std::string(name) + " Shadow");
    auto& renderer = shadow.Add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.CastsShadow = false;
    renderer.AddLod(ShadowReach, nullptr);
    return shadow;
}

GateFlag BuildFlag(SceneObject& gate, const char* name, Vector3 foot, Quaternion facing, const FlagModel& model,
                   bool isLeft) {
    SceneObject& flag = gate.CreateChild(name);
    flag.GetTransform().SetPose(foot, facing);
    auto& body = flag.Add<RigidBody>();
    body.CenterOfMass = Axis::Up;
    body.Drag = 0.8f;
    body.Surroundings = ProbeLayers(gate.GetWorld(), MaskOf(SceneLayer::Ground));

    SceneObject& upper = flag.CreateChild("Upper");
    auto& sway = upper.Add<RigidBody>();
    // Slow and well damped, so that a flag that is run into is still down when the chase camera passes over it.
    sway.Hinge = RigidBody::SpringHinge{.Frequency = 0.7f, .DampingRatio = 0.6f};
    sway.UseGravity = false;
    sway.CenterOfMass = Axis::Up;
    upper.Add<MeshRenderer>(model.NearPoles, model.PoleMaterial).AddLod(35, model.FarPoles).AddLod(220, nullptr);
    auto& panel = upper.CreateChild("Panel").Add<MeshRenderer>(model.PanelMesh, isLeft ? model.LeftPanelMaterial
                                                                                       : model.RightPanelMaterial);
    panel.AddLod(600, nullptr);

    SceneObject& pillar = gate.CreateChild("Pillar");
    pillar.GetTransform().SetPose(foot, facing);
    pillar.Add<MeshRenderer>(model.PillarMesh, model.PillarMaterial);
    return {panel, body, sway, pillar};
}

} // namespace

void BuildGates(SceneObject& root, const Course& course) {
    const FlagModel models[] = {FlagModel(Livery::Red), FlagModel(Livery::Blue)};
    const auto shade = ShadeMaterial();
    const Vector3 sun = SunFor(course.Description);
    SceneObject& gates = root.CreateChild("Gates");
    for (std::size_t index = 0; index < course.Gates.size(); ++index) {
        gates.Instantiate("Gate", [&](SceneObject& gate) {
            const CourseSpan& span = course.Gates[index];
            const auto flag = [&](const char* name, Vector3 foot) {
                GateFlag built = BuildFlag(gate, name, foot, Facing(span), models[index % 2], foot == span.Left);
                built.Shadow = BuildFlagShadow(gate, name, FlagShadow(course, foot, Facing(span), sun), shade);
                return built;
            };
            const GateFlag left = flag("LeftFlag", span.Left);
            gate.Add<Gate>(left, flag("RightFlag", span.Right));
        });
    }
}

} // namespace vellora
