#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace vellora {

/// Which field of a line holds each coordinate, counted from 0. Surveys put the height last.
struct XyzColumns {
    std::size_t XCollunm = 1;
    std::size_t YCollunm = 3;
    std::size_t ZCollunm = 2;
};

/// Replaces the control points of the spline controller on `object` by the points of a text, one a line, with fields
/// between tabs, blanks or semicolons. A line of fewer than three fields is skipped, and any other that gives no point
/// is logged. Without a text or a controller it logs that and changes nothing.
void ModifySplineFromTextsource(engine::SceneObject& object, std::optional<std::string_view> xyzFile,
                                XyzColumns columns = {});

} // namespace vellora
