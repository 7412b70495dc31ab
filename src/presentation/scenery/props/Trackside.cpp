/*
 * Builds what stands along the piste: safety nets, the inflated arches over the checkpoints before
 * the finish, and advert boards. Each public function walks its own list in the course, gathers
 * shapes in world space and passes them to PropKit's Erect. Netting and advert pictures need
 * materials that the kit does not have, so they get their own renderers on or under the object
 * that Erect returns. The renderers of the advert pictures are handed back to the caller, so that
 * the pictures can be changed later.
 */
#include "presentation/scenery/props/Trackside.h"

#include "presentation/scenery/paint/Poster.h"

#include <cmath>

namespace vellora {
namespace {

using namespace engine;

/// One span of netting: a diamond mesh between two tapes.
std::shared_ptr<Material> NetMaterial() {
    constexpr float Width = 256, Height = 128, Mesh = 16;
    Poster poster({256, 128}, Livery::Red.WithAlpha(0.3f));
    // The strokes run at 45 degrees and shift by the full height on their way up, so they start
    // one height outside the picture on both sides: the one from x = -128 just reaches the top
    // left corner. As 256 is a multiple of 16, the mesh also meets itself at the left and right
    // edges.
    for (float x = -Height; x <= Width + Height; x += Mesh) {
        poster.Stroke({x, 0}, {x + Height, Height}, 1.3f, Livery::Red);
        poster.Stroke({x, 0}, {x - Height, Height}, 1.3f, Livery::Red);
    }
    poster.Block({0, Height - 9}, {Width, Height}, Livery::Red);
    poster.Block({0, 0}, {Width, 14}, Livery::Red);
    auto material = PrintedMaterial(std::make_shared<Texture>(poster.Picture(), Sampling{TextureFilter::Mipmapped}),
                                    RenderState::Transparent());
    material->Queue = RenderQueue::Transparent - 50;
    return material;
}

// Hangs one piece of net. The posts go through the kit as a prop, while the netting has a material
// of its own and is drawn much farther, to 900 m instead of 130. `posts` must not be empty, since
// the middle one marks where the shadow falls.
void HangNet(SceneObject& parent, const PropKit& kit, std::span<const Vector3> posts,
             const std::shared_ptr<const Material>& material) {
    const Vector3 top = Axis::Up * SafetyNet::Height;
    const Vector3 buried = Axis::Up * -0.1f;
    MeshBuilder netting;
    Prop frame;
    frame.Thin.SetColor(Color::Hex(0xFFC928));
    for (std::size_t index = 0; index < posts.size(); ++index) {
        frame.Thin.Tube(posts[index] + buried, posts[index] + top * 1.12f, 0.06f, 0.05f, 3);
        if (index > 0) {
            netting.Quad(posts[index - 1] + buried, posts[index - 1] + top, posts[index] + top, posts[index] + buried);
        }
    }
    const Vector3 foot = posts[posts.size() / 2];
    // Erect casts shadows only for the shapes in its prop, so the netting's is cast here, fainter
    // because light comes through the mesh, and before Build makes the shapes into a mesh.
    kit.CastShadow(netting.Data(), foot, 0.45f);
    kit.Erect(parent, "Net", frame, foot, 130).Add<MeshRenderer>(netting.Build(), material).AddLod(900, nullptr);
}

/// An inflated tube that rises from both feet, rounds its shoulders and bows over the piste.
void InflateArch(MeshBuilder& shapes, const CourseSpan& span, float top) {
    constexpr float Shoulder = 3;
    const Vector3 across = Normalized(ProjectOnPlane(span.Right - span.Left, Axis::Up));
    std::vector<Vector3> path;
    for (const float side : {1.0f, -1.0f}) {
        const Vector3 foot = side > 0 ? span.Left : span.Right;
        // The centre of the rounded corner, 3 m inwards from the foot and 3 m below the top. With
        // the left foot at height 0 and a top of 7.5, the path climbs through -0.5, 1.6, 4.5, 6,
        // 7.1 and 7.5. The feet must stand more than 6 m apart, or the two corners cross.
        const Vector3 hinge = Vector3(foot.x, top - Shoulder, foot.z) + across * (side * Shoulder);
        path.insert(path.end(), {foot - Axis::Up * 0.5f, foot + Axis::Up * 1.6f});
        for (const float degrees : {0.0f, 30.0f, 60.0f, 90.0f}) {
            path.push_back(hinge +
                           (Axis::Up * std::sin(Radians(degrees)) - across * (side * std::cos(Radians(degrees)))) *
                               Shoulder);
        }
    }
    // Both halves were laid from the foot up. Turning the second one round makes a single path
    // from the left foot to the right. The 6 is the number of points in a half, two at the foot
    // and four on the curve, and must follow any change to them.
    std::reverse(path.begin() + 6, path.end());
    for (std::size_t index = 1; index < path.size(); ++index) {
        // Each piece runs 0.15 m past both its ends, which fills the wedges that would open at the
        // bends.
        const Vector3 overlap = Normalized(path[index] - path[index - 1]) * 0.15f;
        const bool isPad = index == 1 || index + 1 == path.size();
        const float radius = Course::ArchPostRadius * (isPad ? 1.3f : 1.15f);
        shapes.SetColor(isPad ? Livery::Navy : Livery::Orange)
            .Tube(path[index - 1] - overlap, path[index] + overlap, radius, radius, 8);
    }
}

/// What a board shows until it is given an advert.
std::shared_ptr<Material> BlankBoard() {
    Poster poster({256, 64}, Livery::Navy);
    for (const float x : {70.0f, 110.0f, 150.0f}) {
        poster.Block({x, 12}, {x + 24, 52}, x < 150 ? Livery::White : Livery::Orange, 14);
    }
    auto material = std::make_shared<Material>("Scenery/Advert");
    material->SetTexture("_BaseMap", std::make_shared<Texture>(poster.Picture(), Sampling{TextureFilter::Mipmapped}));
    return material;
}

} // namespace

void BuildNets(SceneObject& parent, const PropKit& kit) {
    constexpr std::size_t SpansInPiece = 8;
    const auto material = NetMaterial();
    for (const SafetyNet& net : kit.GetCourse().Nets) {
        // Steps by spans but takes one post more, so that neighbouring pieces share a post and the
        // net has no gap. With 20 posts the pieces are 0 to 8, 8 to 16 and 16 to 19; with 17 the
        // loop stops after two, as a single post has no span.
        for (std::size_t first = 0; first + 1 < net.Posts.size(); first += SpansInPiece) {
            HangNet(parent, kit,
                    std::span(net.Posts).subspan(first, std::min(SpansInPiece + 1, net.Posts.size() - first)),
                    material);
        }
    }
}

void BuildCheckpointArches(SceneObject& parent, const PropKit& kit) {
    constexpr float BannerHeight = 2.2f;
    const auto& arches = kit.GetCourse().Checkpoints;
    // The last checkpoint is the finish line, which has the gantry instead. The course must have
    // at least one checkpoint for this count to hold.
    for (const CourseSpan& span : std::span(arches).first(arches.size() - 1)) {
        const float top = std::max(span.Left.y, span.Right.y) + 7.5f;
        Prop arch;
        InflateArch(arch.Solid, span, top);
        const Vector3 across = Normalized(ProjectOnPlane(span.Right - span.Left, Axis::Up));
        // The banner's box is 1.4 m deep, so its faces lie 0.7 m from the middle; at 0.75 the
        // signs stand 5 cm clear of them.
        const Vector3 forward = glm::cross(across, Axis::Up) * 0.75f;
        const Vector3 half = across * (4 * BannerHeight);
        const Vector3 bottom(span.Middle().x, top - BannerHeight / 2, span.Middle().z);
        arch.Solid.SetColor(Livery::Navy)
            .Box(bottom + Axis::Up * (BannerHeight / 2), {8 * BannerHeight, BannerHeight, 1.4f}, LookRotation(forward));
        arch.AddSign(Sign::Checkpoint, bottom - half - forward, bottom + half - forward, BannerHeight);
        // Left and right are swapped for the far face, so that it reads correctly from the other
        // side.
        arch.AddSign(Sign::NavyBrand, bottom + half + forward, bottom - half + forward, BannerHeight);
        kit.Erect(parent, "Checkpoint", arch, span.Middle());
    }
}

std::vector<Ref<MeshRenderer>> BuildAdvertBoards(SceneObject& parent, const PropKit& kit) {
    // All boards start with this one material, so altering it would show on each board that still
    // has it.
    const auto blank = BlankBoard();
    const Vector3 up = Axis::Up * AdvertBoard::Height;
    std::vector<Ref<MeshRenderer>> faces;
    for (const AdvertBoard& board : kit.GetCourse().Adverts) {
        // A padded wedge, with the picture on its upright side.
        const Vector3 back = Normalized(glm::cross(board.Right - board.Left, Axis::Up)) * 0.6f - Axis::Up * 0.4f;
        const Vector3 buried = Axis::Up * -0.4f;
        // Seen from below the pad shows its back: navy cloth under an orange band along the top, so that it reads
        // as padding in the sun and in the shade rather than as a plain block.
        const Vector3 band = back - up;
        // A point 18 % of the way down the slope from the top edge to the rear foot, where orange
        // meets navy.
        const auto bandEdge = [&](Vector3 corner) { return corner + up + band * 0.18f; };
        Prop pad;
        pad.Solid.SetColor(Livery::Orange)
            .Quad(bandEdge(board.Right), board.Right + up, board.Left + up, bandEdge(board.Left))
            .SetColor(Livery::Navy)
            .Quad(board.Right + back, bandEdge(board.Right), bandEdge(board.Left), board.Left + back)
            .Quad(board.Left + buried, board.Left, board.Right, board.Right + buried)
            .Triangle(board.Left + back, board.Left + up, board.Left + buried)
            .Triangle(board.Right + buried, board.Right + up, board.Right + back);
        // The picture sits on a child of its own and is drawn to 600 m, while the pad behind it
        // ends at 150.
        SceneObject& face = kit.Erect(parent, "AdvertBoard", pad, board.Middle(), 150).CreateChild("Advert");
        const auto picture = MeshBuilder().Quad(board.Left, board.Left + up, board.Right + up, board.Right).Build();
        faces.emplace_back(face.Add<MeshRenderer>(picture, blank).AddLod(600, nullptr));
    }
    // One face for each advert, in the order of the course's list.
    return faces;
}

} // namespace vellora
