#pragma once

#include "engine/scene/Component.h"

namespace vellora {

/// On a label whose text has the variable "season-title": sets it to the active season's title whenever it is enabled.
class SeasonTitleLoader final : public engine::Component {
public:
    static constexpr std::string_view Variable = "season-title";

private:
    void OnEnable() override;
};

} // namespace vellora
