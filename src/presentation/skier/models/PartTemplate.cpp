#include "presentation/skier/models/PartTemplate.h"

#include "engine/render/gpu/Texture.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "progression/customization/parts/AttachmentPoints.h"

#include <numeric>

namespace vellora {
namespace {

using namespace engine;

/// A bib's front and back; the figure's shader has room for as many.
constexpr std::size_t MaxNumberFields = 2;

/// One side's meshes.
struct Piece {
    std::shared_ptr<const Mesh> Fine;
    std::shared_ptr<const Mesh> Plain;
    std::shared_ptr<const Mesh> Coarse;
    /// The mount of a rigid piece.
    std::string Mount;
    /// For a skinned one, each bone's name and rest pose in the rig.
    std::vector<std::pair<std::string, BonePose>> Bones;
    bool CastsShadow = true;
};

/// Keeps the four strongest bones, as indices into `used`, to which it adds.
BoneWeights Strongest(const BoneShares& shares, std::vector<int>& used) {
    std::array<int, Skeleton::BoneCount> order;
    std::iota(order.begin(), order.end(), 0);
    std::partial_sort(order.begin(), order.begin() + 4, order.end(),
                      [&](int a, int b) { return shares[a] > shares[b]; });
    BoneWeights weights{.Weights = Vector4(0.0f)};
    for (int rank = 0; rank < 4 && shares[order[rank]] > 0.0f; ++rank) {
        const auto known = std::find(used.begin(), used.end(), order[rank]);
        weights.Bones[rank] = static_cast<std::uint8_t>(known - used.begin());
        weights.Weights[rank] = shares[order[rank]];
        if (known == used.end()) {
            used.push_back(order[rank]);
        }
    }
    weights.Weights /= glm::dot(weights.Weights, Vector4(1.0f));
    return weights;
}

MeshData ToMeshData(const Surface& right, BodySide side, bool skinned, std::vector<int>& usedBones) {
    const Surface& surface = side == BodySide::Left ? right.Mirrored() : right;
    MeshData data{.Indices = surface.Indices};
    for (const SurfaceVertex& vertex : surface.Vertices) {
        data.Positions.push_back(vertex.Position);
        data.Normals.push_back(vertex.Normal);
        // The lettering on the left ski would otherwise read backwards.
        const bool flips = side == BodySide::Left && vertex.Uv.x >= 0.0f && !skinned;
        data.Uvs.emplace_back(flips ? 1.0f - vertex.Uv.x : vertex.Uv.x, vertex.Uv.y);
        data.Colors.push_back(vertex.Paint);
        data.Custom.emplace_back(vertex.Accents, vertex.Gloss);
        if (skinned) {
            data.Skin.push_back(
                Strongest(side == BodySide::Left ? MirroredShares(vertex.Bones) : vertex.Bones, usedBones));
        }
    }
    return data;
}

Piece MakePiece(const Model& model, const Skeleton& skeleton, BodySide side) {
    std::vector<int> usedBones;
    MeshData fine = ToMeshData(model.Fine, side, model.IsSkinned, usedBones);
    MeshData plain = ToMeshData(model.Plain, side, model.IsSkinned, usedBones);
    MeshData coarse = ToMeshData(model.Coarse, side, model.IsSkinned, usedBones);
    Piece piece{.CastsShadow = model.CastsShadow};
    BonePose anchor;
    if (model.Anchor) {
        piece.Mount = Skeleton::NameOf(Skeleton::Index(*model.Anchor, side));
        anchor = skeleton.RestInRig()[Skeleton::Index(*model.Anchor, side)];
    }
    for (const int bone : usedBones) {
        const BonePose bind = skeleton.RestInRig()[bone].Inverse() * anchor;
        fine.BindPoses.push_back(Compose(bind.Position, bind.Rotation));
        piece.Bones.emplace_back(Skeleton::NameOf(bone), skeleton.RestInRig()[bone]);
    }
    plain.BindPoses = fine.BindPoses;
    coarse.BindPoses = fine.BindPoses;
    piece.Fine = MakeMesh(std::move(fine));
    piece.Plain = MakeMesh(std::move(plain));
    piece.Coarse = MakeMesh(std::move(coarse));
    return piece;
}

std::shared_ptr<const Material> MakeMaterial(std::shared_ptr<const Texture> pattern,
                                             const std::vector<NumberField>& numberFields) {
    const auto material = std::make_shared<Material>("Skier");
    if (pattern) {
        material->SetTexture("_Pattern", std::move(pattern));
    }
    // Every material sets all of them, so that none keeps what the program was given for another part.
    std::vector<Vector4> fields(2 * MaxNumberFields, Vector4(0.0f));
    for (std::size_t index = 0; index < std::min(numberFields.size(), MaxNumberFields); ++index) {
        fields[2 * index] = numberFields[index].Texture;
        fields[2 * index + 1] = {numberFields[index].Aspect, numberFields[index].Opacity, 0.0f, 0.0f};
    }
    material->SetVectors("_NumberFields", fields);
    for (const char* accent : {"_Accent_Base", "_Accent_1", "_Accent_2", "_Accent_3"}) {
        material->SetColor(accent, {});
    }
    // Many outfits have no sheen, and a software renderer would read their matcaps all the same. Any accent's strength
    // turns the one option on, so each part is drawn with one of two programs, whatever the outfit.
    material->Options = {{"SHEEN", "_MatCap_Strength_Base"},
                         {"SHEEN", "_MatCap_Strength_Accent_1"},
                         {"SHEEN", "_MatCap_Strength_Accent_2"},
                         {"SHEEN", "_MatCap_Strength_Accent_3"}};
    // Only a part with room for a number, worn with one, works out the numerals' strokes: a branch would spare the
    // other pixels nothing on a software renderer.
    if (!numberFields.empty()) {
        material->Options.push_back({"NUMBER", "_Bib"});
    }
    return material;
}

void AddPiece(SceneObject& root, const Piece& piece, const std::shared_ptr<const Material>& material) {
    SceneObject& object = root.CreateChild("Mesh");
    object.Add<PlainMesh>(piece.Plain, piece.Coarse);
    if (piece.Bones.empty()) {
        object.Add<MeshRenderer>(piece.Fine, material).CastsShadow = piece.CastsShadow;
        root.GetOrAdd<AttachmentPointSourceDefinition>().Sources.push_back({{piece.Mount}, object});
        return;
    }
    auto& renderer = object.Add<SkinnedMeshRenderer>(piece.Fine, material);
    renderer.CastsShadow = piece.CastsShadow;
    for (const auto& [name, pose] : piece.Bones) {
        SceneObject& standIn = root.CreateChild(name);
        standIn.GetTransform().SetLocalPose(pose.Position, pose.Rotation);
        renderer.Bones.emplace_back(standIn);
    }
}

} // namespace

Template MakePartTemplate(const Model& model, const Skeleton& skeleton, std::shared_ptr<const Texture> pattern) {
    std::vector pieces{MakePiece(model, skeleton, BodySide::Right)};
    if (model.Anchor >= Joint::UpperArm) {
        pieces.push_back(MakePiece(model, skeleton, BodySide::Left));
    }
    return [pieces, material = MakeMaterial(std::move(pattern), model.NumberFields)](SceneObject& root) {
        for (const Piece& piece : pieces) {
            AddPiece(root, piece, material);
        }
    };
}

std::shared_ptr<const Texture> PatternTexture(Image pattern) {
    return Texture::GpuOnly(std::move(pattern), Sampling{TextureFilter::Trilinear});
}

} // namespace vellora
