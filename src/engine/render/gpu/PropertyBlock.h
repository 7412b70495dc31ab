#pragma once

#include "base/Fnv1a.h"
#include "engine/scene/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vellora::engine {

class Texture;

/// Stands for the name of a shader's uniform. A `constexpr` one costs nothing at run time.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) : hash(Fnv1a64().Add(name).Value()) {}
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    bool operator==(const PropertyId&) const = default;

private:
    std::uint64_t hash;
};

/// Named values for shaders. A uniform takes its value from the draw's own block, else from the material, else from
/// the globals; found nowhere it is zero, or a white texture.
class PropertyBlock {
public:
    /// Vectors of two to four floats and colours are all kept as `Vector4`.
    using Value = std::variant<float, int, Vector4, Matrix4, std::shared_ptr<const Texture>, std::vector<Vector4>>;

    void SetFloat(PropertyId id, float value) { Slot(id) = value; }
    void SetInt(PropertyId id, int value) { Slot(id) = value; }
    void SetVector(PropertyId id, Vector2 value) { Slot(id) = Vector4(value, 0, 0); }
    void SetVector(PropertyId id, Vector3 value) { Slot(id) = Vector4(value, 0); }
    void SetVector(PropertyId id, Vector4 value) { Slot(id) = value; }
    void SetColor(PropertyId id, Color value) { Slot(id) = Vector4(value.R, value.G, value.B, value.A); }
    void SetMatrix(PropertyId id, const Matrix4& value) { Slot(id) = value; }
    void SetTexture(PropertyId id, std::shared_ptr<const Texture> value) { Slot(id) = std::move(value); }
    /// For a `vec4` array uniform.
    void SetVectors(PropertyId id, std::span<const Vector4> values);

    /// Each getter gives zero or null for a value that is missing or of another kind.
    float GetFloat(PropertyId id) const { return Get<float>(id); }
    int GetInt(PropertyId id) const { return Get<int>(id); }
    Vector4 GetVector(PropertyId id) const { return Get<Vector4>(id); }
    Color GetColor(PropertyId id) const;
    std::shared_ptr<const Texture> GetTexture(PropertyId id) const { return Get<std::shared_ptr<const Texture>>(id); }

    /// Null when there is no such value.
    const Value* Find(PropertyId id) const;
    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    bool IsEmpty() const { return ids.empty(); }

    /// Takes over every value of `other`, keeping those that it lacks.
    void Merge(const PropertyBlock& other);
    /// Each texture that it holds.
    std::vector<std::shared_ptr<const Texture>> Textures() const;
    void Clear();

private:
    Value& Slot(PropertyId id);

    template <typename T>
    T Get(PropertyId id) const {
        const T* value = std::get_if<T>(Find(id));
        return value ? *value : T{};
    }

    std::vector<PropertyId> ids;
    std::vector<Value> values;
};

} // namespace vellora::engine
