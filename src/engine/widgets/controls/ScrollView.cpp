/*
 * Keeps an offset along one axis and writes it into the content's position at each layout. Drags,
 * the wheel and callers change the offset; `OnFrame` measures the speed of a drag and, when there
 * is none, lets the content glide and spring back. The range is found in `OnLaidOut`, so that is
 * where a waiting share is applied and where the offset is limited, unless `elastic` is set.
 */
#include "engine/widgets/controls/ScrollView.h"

namespace vellora::engine {
namespace {

constexpr float UnitsPerNotch = 120.0f;
/// The share of a pull past an end that the content follows.
constexpr float PullResistance = 0.35f;
/// Rates of decay, per second.
constexpr float Friction = 3.0f;
constexpr float Spring = 14.0f;
constexpr float VelocitySmoothing = 25.0f;
constexpr float RestingSpeed = 8.0f;

} // namespace

ScrollView::ScrollView(ScrollDirection direction) : axis(direction == ScrollDirection::Horizontal ? 0 : 1) {
    // A row that squeezes would shrink content without a fixed width to fit, leaving nothing to
    // scroll.
    SetLayout({.Direction = IsHorizontal() ? Flow::Row : Flow::Column, .Squeezes = false}).SetClipsChildren(true);
}

ScrollView& ScrollView::SetContent(Widget& child) {
    content = child;
    return *this;
}

ScrollView& ScrollView::SetInertia(bool value) {
    inertia = value;
    return *this;
}

ScrollView& ScrollView::SetTakesWheel(bool value) {
    takesWheel = value;
    return *this;
}

void ScrollView::SetOffset(float units) {
    offset = units;
    velocity = 0.0f;
    elastic = false;
    pendingShare.reset();
}

float ScrollView::NormalizedPosition() const {
    return pendingShare.value_or(range > 0.0f ? offset / range : 0.0f);
}

void ScrollView::SetNormalizedPosition(float share) {
    // `SetOffset` clears `pendingShare`, so the share is stored after it. With a share of 0.5 and
    // a range of 200 the offset is 100; if the next layout finds 400, it becomes 200.
    SetOffset(share * range);
    pendingShare = share;
}

void ScrollView::Reveal(const Widget& descendant) {
    const Rect window = ContentRect();
    const Rect screen = descendant.ScreenRect();
    const float below = std::max(window.Min[axis] - ToLocal(screen.Min)[axis], 0.0f);
    const float above = std::max(ToLocal(screen.Max)[axis] - window.Max[axis], 0.0f);
    SetOffset(offset + (IsHorizontal() ? above - below : below - above));
}

bool ScrollView::AcceptsDrag(Vector2 direction) const {
    // Accepts slanted drags: a vertical view takes (10, 5) but not (10, 4).
    return range > 0.0f && IsInteractable() && std::abs(direction[axis]) * 2.0f >= std::abs(direction[1 - axis]);
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    dragPointer = pointer.Id;
    velocity = 0.0f;
    pendingShare.reset();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (dragPointer != pointer.Id) {
        return;
    }
    // The content follows the finger: the offset grows as it moves left or up.
    const float step = pointer.Delta[axis] / ScreenScale()[axis] * (IsHorizontal() ? -1.0f : 1.0f);
    const float before = Overshoot();
    offset += step;
    // Gives back 65% of what the step added to the overshoot. At the end of a range of 100, a step
    // of 10 leads to 110 and then to 103.5.
    offset -= (Overshoot() - before) * (1.0f - PullResistance);
    draggedThisFrame += step;
    elastic = true;
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (dragPointer == pointer.Id) {
        dragPointer.reset();
        velocity = inertia ? velocity : 0.0f;
    }
}

bool ScrollView::OnWheel(Vector2 notches) {
    const float turn = (IsHorizontal() ? notches.x : 0.0f) - notches.y;
    if (!takesWheel || range <= 0.0f || !IsInteractable()) {
        return false;
    }
    SetOffset(offset + turn * UnitsPerNotch);
    return true;
}

void ScrollView::OnFrame() {
    const float seconds = GetTime().RealDelta;
    const float dragged = std::exchange(draggedThisFrame, 0.0f);
    if (!IsDragging()) {
        Glide(seconds);
    } else if (seconds > 0.0f) {
        // A finger that rests before letting go adds zeros here, which wears the fling down.
        velocity = Lerp(velocity, dragged / seconds, VelocitySmoothing * seconds);
    }
}

void ScrollView::Glide(float seconds) {
    offset += velocity * seconds;
    const float overshoot = Overshoot();
    // Past an end the speed dies much faster, so that the spring wins over the fling.
    velocity *= std::exp(-(overshoot == 0.0f ? Friction : 2.0f * Spring) * seconds);
    offset -= overshoot * (1.0f - std::exp(-Spring * seconds));
    // Clearing `elastic` lets the next layout clamp away the last fraction of the overshoot.
    if (std::abs(velocity) < RestingSpeed && std::abs(overshoot) < 0.5f) {
        velocity = 0.0f;
        elastic = false;
    }
}

void ScrollView::OnDisable() {
    dragPointer.reset();
    velocity = 0.0f;
    elastic = false;
}

void ScrollView::OnLaidOut() {
    if (!content) {
        return;
    }
    range = std::max(content->Size()[axis] - ContentRect().Size()[axis], 0.0f);
    // Less than half a unit counts as fitting, so rounding does not make the view scrollable.
    range = range < 0.5f ? 0.0f : range;
    if (pendingShare) {
        offset = *std::exchange(pendingShare, std::nullopt) * range;
    }
    if (!elastic) {
        offset = std::clamp(offset, 0.0f, range);
    }
    content->SetPosition(IsHorizontal() ? Vector2(-offset, 0.0f) : Vector2(0.0f, offset));
}

} // namespace vellora::engine
