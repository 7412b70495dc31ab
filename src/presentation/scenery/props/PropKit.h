#pragma once

#include "engine/render/meshes/MeshBuilder.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/tracks/course/Course.h"

namespace vellora {

class GroundMaps;

/// The colours of the race's furniture.
namespace Livery {
constexpr engine::Color Navy = engine::Color::Hex(0x14295A);
constexpr engine::Color Orange = engine::Color::Hex(0xFF6A1A);
constexpr engine::Color Red = engine::Color::Hex(0xF0262E);
constexpr engine::Color Blue = engine::Color::Hex(0x1C62F0);
constexpr engine::Color White = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color Steel = engine::Color::Hex(0x8E98A8);
constexpr engine::Color Timber = engine::Color::Hex(0xD49A5C);
constexpr engine::Color DarkTimber = engine::Color::Hex(0x86522C);
} // namespace Livery

/// For cloth and boards, which stay bright whichever way they face.
std::shared_ptr<engine::Material> PrintedMaterial(std::shared_ptr<const engine::Texture> print,
                                                  engine::RenderState state = {});

/// The printed strips, each eight times as wide as high.
enum class Sign { Start, Checkpoint, Finish, Title, NavyBrand, OrangeBrand, WhiteBrand, Chequers };

/// The shapes of one structure, in world space.
struct Prop {
    /// A point of a sign, from 0 to 1 each way, in the texture of all signs.
    static engine::Vector2 SignUv(Sign sign, engine::Vector2 point);

    /// A sign from the bottom left to the bottom right corner, as its reader sees them.
    void AddSign(Sign sign, engine::Vector3 left, engine::Vector3 right, float height);
    /// A tall banner on a mast, which flies along the level unit vector `along`.
    void AddFlag(engine::Vector3 foot, engine::Vector3 along, float height, engine::Color color);

    engine::MeshBuilder Solid;
    /// Posts and masts, which keep about a pixel's width however far off they stand.
    engine::MeshBuilder Thin;
    engine::MeshBuilder Signs;
};

/// What the builders of a course's structures share.
class PropKit {
public:
    /// Without `maps` nothing is painted, for a scene that is never drawn. The title boards carry `title`, or the
    /// course's own where that is empty.
    PropKit(engine::World& world, const Course& course, GroundMaps* maps, std::string_view title = {});

    const Course& GetCourse() const { return course; }

    /// The ground below or above a point.
    engine::Vector3 Grounded(engine::Vector3 point) const;

    /// Makes the prop an object, drawn up to `range` metres, with its shadow on the ground around `foot`.
    engine::SceneObject& Erect(engine::SceneObject& parent, std::string name, Prop& prop, engine::Vector3 foot,
                               float range = 900) const;
    void CastShadow(const engine::MeshData& mesh, engine::Vector3 foot, float strength = 1,
                    const engine::Matrix4& toWorld = engine::Matrix4(1)) const;

private:
    const Course& course;
    GroundMaps* maps;

    std::shared_ptr<const engine::Material> solid;
    std::shared_ptr<const engine::Material> thin;
    std::shared_ptr<const engine::Material> printed;
};

} // namespace vellora
