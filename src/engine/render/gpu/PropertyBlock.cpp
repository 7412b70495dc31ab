/*
 * Keeps values in two parallel vectors, where the value at an index belongs to the id at the same
 * index. Setters and `Merge` write through `Slot`, which finds or appends an entry, so an id
 * occurs once; both it and `Find` search linearly.
 */
#include "engine/render/gpu/PropertyBlock.h"

#include <algorithm>

namespace vellora::engine {

void PropertyBlock::SetVectors(PropertyId id, std::span<const Vector4> newValues) {
    Value& slot = Slot(id);
    // An array already there is refilled and can reuse its memory; a value of another kind is
    // first replaced by an empty array.
    auto* array = std::get_if<std::vector<Vector4>>(&slot);
    (array ? *array : slot.emplace<std::vector<Vector4>>()).assign(newValues.begin(), newValues.end());
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? nullptr : &values[static_cast<std::size_t>(found - ids.begin())];
}

void PropertyBlock::Merge(const PropertyBlock& other) {
    for (std::size_t index = 0; index < other.ids.size(); ++index) {
        Slot(other.ids[index]) = other.values[index];
    }
}

std::vector<std::shared_ptr<const Texture>> PropertyBlock::Textures() const {
    std::vector<std::shared_ptr<const Texture>> textures;
    for (const Value& value : values) {
        if (const auto* texture = std::get_if<std::shared_ptr<const Texture>>(&value); texture && *texture) {
            textures.push_back(*texture);
        }
    }
    return textures;
}

void PropertyBlock::Clear() {
    ids.clear();
    values.clear();
}

// The reference holds only until another id is appended, which may move the values. A new slot
// starts as float zero.
PropertyBlock::Value& PropertyBlock::Slot(PropertyId id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found != ids.end()) {
        return values[static_cast<std::size_t>(found - ids.begin())];
    }
    ids.push_back(id);
    return values.emplace_back();
}

} // namespace vellora::engine
