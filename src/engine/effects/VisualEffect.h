#pragma once

#include "engine/render/gpu/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace vellora::engine {

/// An effect that works from named inputs, so that whoever feeds it need not know what it does with them. A subclass
/// declares the inputs that it reads, and acts on them after each frame.
class VisualEffect : public Component {
public:
    bool HasFloat(PropertyId id) const { return std::get_if<float>(inputs.Find(id)) != nullptr; }
    bool HasVector3(PropertyId id) const { return std::get_if<Vector4>(inputs.Find(id)) != nullptr; }

    bool HasInt(PropertyId id) const { return std::get_if<int>(inputs.Find(id)) != nullptr; }
    bool HasGraphicsBuffer(PropertyId id) const {
        return std::get_if<std::shared_ptr<const Texture>>(inputs.Find(id)) != nullptr;
    }

    /// These do nothing unless the input is declared with that type.
    void SetFloat(PropertyId id, float value) {
        if (HasFloat(id)) {
            inputs.SetFloat(id, value);
        }
    }
    void SetVector3(PropertyId id, Vector3 value) {
        if (HasVector3(id)) {
            inputs.SetVector(id, value);
        }
    }

    void SetInt(PropertyId id, int value) {
        if (HasInt(id)) {
            inputs.SetInt(id, value);
        }
    }
    /// A buffer is a data texture.
    void SetGraphicsBuffer(PropertyId id, std::shared_ptr<const Texture> value) {
        if (HasGraphicsBuffer(id)) {
            inputs.SetTexture(id, std::move(value));
        }
    }

    /// Zero for an input that is not declared with that type.
    float GetFloat(PropertyId id) const { return inputs.GetFloat(id); }
    Vector3 GetVector3(PropertyId id) const { return inputs.GetVector(id); }
    int GetInt(PropertyId id) const { return inputs.GetInt(id); }
    std::shared_ptr<const Texture> GetGraphicsBuffer(PropertyId id) const { return inputs.GetTexture(id); }

protected:
    void Declare(PropertyId id, float initial) { inputs.SetFloat(id, initial); }
    void Declare(PropertyId id, Vector3 initial) { inputs.SetVector(id, initial); }
    void DeclareInt(PropertyId id) { inputs.SetInt(id, 0); }
    void DeclareGraphicsBuffer(PropertyId id) { inputs.SetTexture(id, nullptr); }

    /// After whatever feeds it.
    int ExecutionOrder() const override { return 100; }

private:
    PropertyBlock inputs;
};

} // namespace vellora::engine
