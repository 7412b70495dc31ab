/*
 * Draws a thumb from the view's range and normalized position, and turns pointer positions back
 * into a share for the view, which applies it at its next layout.
 */
#include "engine/widgets/controls/Scrollbar.h"

#include "engine/widgets/draw/Painter.h"

namespace vellora::engine {
namespace {

constexpr float ShortestThumb = 64.0f;

} // namespace

float Scrollbar::Value() const {
    // Clamped, so the thumb stays in its track while the view is pulled past an end.
    const float share = Clamp01(view->NormalizedPosition());
    return view->IsHorizontal() ? share : 1.0f - share;
}

void Scrollbar::SetValue(float value) {
    view->SetNormalizedPosition(view->IsHorizontal() ? value : 1.0f - value);
}

void Scrollbar::OnPointerDown(const Pointer& pointer) {
    Selectable::OnPointerDown(pointer);
    const Rect thumb = Thumb();
    const float length = thumb.Size()[Axis()];
    const float along = ToLocal(pointer.Position)[Axis()] - thumb.Min[Axis()];
    // A press beside the thumb centres it on the pointer; one on it keeps the held point, so it
    // does not jump.
    grip = along >= 0.0f && along <= length ? along : length / 2.0f;
    OnPointerMove(pointer);
}

void Scrollbar::OnPointerMove(const Pointer& pointer) {
    const Rect track = ContentRect();
    const float last = track.Max[Axis()] - Thumb().Size()[Axis()];
    SetValue(InverseLerp(track.Min[Axis()], last, ToLocal(pointer.Position)[Axis()] - grip));
}

void Scrollbar::Paint(Painter& painter) {
    if (view && view->Range() > 0.0f) {
        painter.FillBox(Thumb(), WithFeedback(Style));
    }
}

Rect Scrollbar::Thumb() const {
    Rect thumb = ContentRect();
    const float track = thumb.Size()[Axis()];
    const float window = view->Size()[Axis()];
    // With a track and window of 400, a range of 1200 gives 100; a range of 6000 would give 25 and
    // is raised to 64.
    const float length = std::min(std::max(track * window / (window + view->Range()), ShortestThumb), track);
    thumb.Min[Axis()] += (track - length) * Value();
    thumb.Max[Axis()] = thumb.Min[Axis()] + length;
    return thumb;
}

} // namespace vellora::engine
