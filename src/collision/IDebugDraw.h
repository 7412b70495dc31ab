#pragma once

#include "math/DVector3.h"

#include <vector>

namespace vellora::rigid {

class IDebugDraw {
public:
    virtual ~IDebugDraw() = default;

    /// Appends the two ends of each line to `lineList`, and single points to `pointList`.
    virtual void AddToDebugDrawList(std::vector<DVector3>& lineList, std::vector<DVector3>& pointList) const = 0;
};

} // namespace vellora::rigid
