/*
 * Gives widget tests a 1920 by 1080 stage with one canvas, and adds each widget to a new child
 * object of its parent.
 */
#pragma once

#include "driver/Stage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/text/TextStyle.h"

#include <gtest/gtest.h>

namespace vellora::engine {

inline constexpr TextStyle TestText{.FontFile = "Inter-Medium.otf", .Size = 40.0f, .LineHeight = 1.0f};

/// A canvas on which a unit is a pixel.
class WidgetStage : public testing::Test, protected test::Stage {
protected:
    WidgetStage() : Stage({1920, 1080}) {}

    template <typename T = Widget, typename... Args>
    static T& Make(const Component& parent, std::string name, Args&&... args) {
        return parent.Object().CreateChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
    }

    // The base class is built before members, so Root is ready here.
    Canvas& canvas = Root.CreateChild("Canvas").Add<Canvas>();
};

} // namespace vellora::engine
