/*
 * Merges the boxes of a multishape's pieces into one, on a pooled clone whose selection can change
 * while the shared shape stays as it is.
 */
#include "collision/shapes/Multishape.h"

namespace vellora::rigid {

Multishape::WorkingClone Multishape::RequestWorkingClone() const {
    return {workingCloneStack.GetNew([this] { return CreateWorkingClone(); }).release(), CloneReturner{this}};
}

Aabb Multishape::GetBoundingBox(const DMatrix3& orientation) const {
    const WorkingClone clone = RequestWorkingClone();
    const int count = clone->Prepare(Aabb::LargeBox);
    Aabb box = Aabb::SmallBox;
    for (int index = 0; index < count; ++index) {
        clone->SetCurrentShape(index);
        // The qualified call measures only the selected piece; a virtual one would recurse into
        // this method.
        box = Aabb::CreateMerged(box, clone->Shape::GetBoundingBox(orientation));
    }
    return box;
}

void Multishape::UpdateShape() {
    // Comes first because Shape::UpdateShape takes a clone to measure the box.
    workingCloneStack.ResetResourcePool();
    Shape::UpdateShape();
}

} // namespace vellora::rigid
