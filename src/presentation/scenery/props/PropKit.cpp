/*
 * Turns the shapes of the course's structures into scene objects that share three materials. A
 * builder fills a Prop's solid, thin and sign shapes; Erect then gives each that is not empty its
 * own renderer and lays its shadow into the ground maps. All signs lie in one texture, a row for
 * each Sign, which the constructor has painted once; painting and SignUv must agree on that
 * layout. Without ground maps neither signs nor shadows are painted.
 */
#include "presentation/scenery/props/PropKit.h"

#include "engine/localization/Localization.h"
#include "engine/render/StandardMaterials.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetSystem.h"
#include "presentation/scenery/paint/Poster.h"
#include "presentation/scenery/terrain/GroundMaps.h"

namespace vellora {
namespace {

using namespace engine;

// Has to equal the number of values in Sign, since both the texture's height and SignUv are worked
// out from it.
constexpr int SignCount = 8;
constexpr float SignHeight = 96;
constexpr float SignWidth = 8 * SignHeight;

// The order of the enum is the order of the rows: Checkpoint is 1, so its strip covers 96 to 192
// in y.
Vector2 CornerOf(Sign sign) {
    return {0, static_cast<float>(sign) * SignHeight};
}

void PaintWords(Poster& poster, Font* font, Sign sign, std::string_view words, Color ground, Color ink, Color accent) {
    const Vector2 corner = CornerOf(sign);
    poster.Block(corner, corner + Vector2(SignWidth, SignHeight), ground);
    for (const float x : {20.0f, 50.0f, SignWidth - 86, SignWidth - 56}) {
        poster.Block(corner + Vector2(x, 14), corner + Vector2(x + 18, SignHeight - 14), accent, 18);
    }
    // Without the font the sign keeps its ground and bars and has no words.
    if (font) {
        poster.Letter(*font, words, corner + Vector2(SignWidth, SignHeight) / 2.0f, 60, SignWidth - 220, ink);
    }
}

void PaintChequers(Poster& poster) {
    constexpr float Square = SignHeight / 4;
    for (int index = 0; index < 4 * 32; ++index) {
        const Vector2 corner = CornerOf(Sign::Chequers) + Vector2(index % 32, index / 32) * Square;
        // Adding the row shifts the pattern by one square in each row. Index 0 is dark; index 32,
        // the square next to it in the following row, gives 33 % 2 = 1 and is white.
        poster.Block(corner, corner + Square, (index + index / 32) % 2 ? Livery::White : Color::Hex(0x101828));
    }
}

// The words are looked up in the current language once, when a kit is made; nothing here paints
// them again after a change of language.
std::shared_ptr<const Texture> PaintSigns(World& world, std::string_view title) {
    using namespace Livery;
    Font* font = world.Use<WidgetSystem>().Fonts().Find("Inter-BlackItalic.otf");
    const auto text = [&](const char* key) { return world.Use<Localization>().Get(LocalizedString(key)); };
    Poster poster({static_cast<int>(SignWidth), static_cast<int>(SignHeight) * SignCount}, Navy);
    PaintWords(poster, font, Sign::Start, text("Scenery: Start"), Orange, White, Navy);
    PaintWords(poster, font, Sign::Checkpoint, text("Scenery: Checkpoint"), Navy, White, Orange);
    PaintWords(poster, font, Sign::Finish, text("Scenery: Finish"), Red, White, White);
    PaintWords(poster, font, Sign::Title, title, Blue, White, White);
    PaintWords(poster, font, Sign::NavyBrand, "VELLORA", Navy, White, Orange);
    PaintWords(poster, font, Sign::OrangeBrand, "VELLORA", Orange, White, White);
    PaintWords(poster, font, Sign::WhiteBrand, "VELLORA", White, Navy, Orange);
    PaintChequers(poster);
    return Texture::GpuOnly(std::move(poster).TakePicture(), Sampling{TextureFilter::Mipmapped});
}

} // namespace

std::shared_ptr<Material> PrintedMaterial(std::shared_ptr<const Texture> print, RenderState state) {
    auto material = std::make_shared<Material>("Lit TEXTURED TWO_SIDED", state);
    material->SetTexture("_MainTex", std::move(print));
    return material;
}

// Only the row's height is squeezed, not its width: for Checkpoint, v runs from 1.04 / 8 = 0.13 to
// 1.96 / 8 = 0.245.
Vector2 Prop::SignUv(Sign sign, Vector2 point) {
    // A margin keeps the neighbouring signs from bleeding in.
    return {point.x, (static_cast<float>(sign) + Lerp(0.04f, 0.96f, point.y)) / SignCount};
}

void Prop::AddSign(Sign sign, Vector3 left, Vector3 right, float height) {

    Signs.Quad(left, left + Axis::Up * height, right + Axis::Up * height, right, SignUv(sign, {0, 0}),
               SignUv(sign, {1, 1}));
}

// All measures grow with the height. At 7.5 m the cloth hangs on the mast from 3.15 m to the top,
// and its outer edge, 1.275 m away, starts higher, at 4.05 m.
void Prop::AddFlag(Vector3 foot, Vector3 along, float height, Color color) {
    const Vector3 top = foot + Axis::Up * height;
    const Vector3 low = foot + Axis::Up * (0.42f * height);
    const Vector3 fly = along * (0.17f * height);
    const Vector3 corner = low + fly + Axis::Up * (0.12f * height);
    Thin.SetColor(Livery::White).Tube(foot, top + Axis::Up * 0.15f, 0.01f * height, 0.006f * height, 3);
    // The cloth takes the white of a sign, for its light: the sun shines through it.
    const Vector2 white = SignUv(Sign::WhiteBrand, {0.5f, 0.04f});
    // Both UV corners are the same point, in the plain ground below the words, so the cloth shows
    // `color` alone. The second quad is its other side.
    Signs.SetColor(color)
        .Quad(low, top, top + fly, corner, white, white)
        .Quad(corner, top + fly, top, low, white, white);
    // Back to the default colour, or signs added to this prop later would take the flag's.
    Signs.SetColor({});
}

// The kit keeps a reference to the course and a bare pointer to the maps, so both must outlive it.
PropKit::PropKit(World& world, const Course& course, GroundMaps* maps, std::string_view title)
    : course(course), maps(maps), solid(LitMaterial({1.12f, 1.1f, 1.06f})), thin(ThinLitMaterial({1.12f, 1.1f, 1.06f})),
      printed(PrintedMaterial(maps ? PaintSigns(world, title.empty() ? course.Description.Title : title) : nullptr)) {}

Vector3 PropKit::Grounded(Vector3 point) const {
    return {point.x, course.Ground.Height(point.x, point.z), point.z};
}

// The result lets callers add parts with a material or range of their own, as the nets and advert
// boards do.
SceneObject& PropKit::Erect(SceneObject& parent, std::string name, Prop& prop, Vector3 foot, float range) const {
    SceneObject& object = parent.CreateChild(std::move(name));
    for (const auto& [shapes, material] : {std::pair{&prop.Solid, solid}, {&prop.Thin, thin}, {&prop.Signs, printed}}) {
        if (!shapes->IsEmpty()) {
            // Reads the shapes before Build makes them into a mesh; keep this order.
            CastShadow(shapes->Data(), foot);
            object.Add<MeshRenderer>(shapes->Build(), material).AddLod(range, nullptr);
        }
    }
    return object;
}

void PropKit::CastShadow(const MeshData& mesh, Vector3 foot, float strength, const Matrix4& toWorld) const {
    if (maps) {
        maps->CastShadow(mesh, foot, toWorld, 0.85f * strength);
    }
}

} // namespace vellora
