#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace vellora {

/// Shows an advert in the box on its object.
class AdImage final : public engine::Component {
public:
    /// An empty address leaves the box alone.
    explicit AdImage(std::string address) : ad(std::move(address)) {}

    void LoadAd();

private:
    void OnStart() override { LoadAd(); }

    std::string ad;
};

} // namespace vellora
