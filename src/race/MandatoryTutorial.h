#pragma once

#include "engine/scene/Component.h"

namespace vellora {

/// Marks its scene as the race that a new player must run first.
class MandatoryTutorial final : public engine::Component {
public:
    /// The first marker that is enabled, or null.
    static MandatoryTutorial* Instance() { return instance; }

private:
    void OnEnable() override {
        if (!instance) {
            instance = this;
        }
    }

    void OnDisable() override {
        if (instance == this) {
            instance = nullptr;
        }
    }

    static inline MandatoryTutorial* instance = nullptr;
};

} // namespace vellora
