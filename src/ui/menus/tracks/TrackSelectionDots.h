#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

class TrackSelectionScrollView;

class TrackSelectionDot final : public engine::Component {
public:
    void SetStatus(bool active) const;

    /// Either may be missing.
    engine::Ref<engine::SceneObject> activeObject;
    engine::Ref<engine::SceneObject> inactiveObject;
};

/// Keeps a dot for each card of the carousel below its object.
class TrackSelectionDots final : public engine::Component {
public:
    /// The template gives its root a `TrackSelectionDot`.
    TrackSelectionDots(TrackSelectionScrollView& carousel, engine::Template dot);

    void PopulateList();
    void OnSelectionIndexChanged(int index);

private:
    void OnEnable() override;
    void SetStatus(int index, bool active) const;

    engine::Ref<TrackSelectionScrollView> selectionScrollView;
    engine::Template trackSelectionDotTemplate;
    std::vector<engine::Ref<TrackSelectionDot>> dots;
    int currentActiveIndex = -1;
};

} // namespace vellora
