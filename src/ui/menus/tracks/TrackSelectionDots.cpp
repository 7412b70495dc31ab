/*
 * Keeps a row of dots in step with the carousel. Enabling builds the row anew with the current
 * card's dot lit, and from then on a change of selection only switches the old dot off and the new
 * one on.
 */
#include "ui/menus/tracks/TrackSelectionDots.h"

#include "ui/menus/tracks/TrackSelectionScrollView.h"

namespace vellora {

void TrackSelectionDot::SetStatus(bool active) const {
    if (activeObject) {
        activeObject->SetActive(active);
    }
    if (inactiveObject) {
        inactiveObject->SetActive(!active);
    }
}

TrackSelectionDots::TrackSelectionDots(TrackSelectionScrollView& carousel, engine::Template dot)
    : selectionScrollView(carousel), trackSelectionDotTemplate(std::move(dot)) {}

void TrackSelectionDots::OnEnable() {
    WhileEnabled(
        selectionScrollView->OnSelectionIndexChanged.Subscribe(*this, &TrackSelectionDots::OnSelectionIndexChanged));
    PopulateList();
}

void TrackSelectionDots::PopulateList() {
    // The references go before their objects, and the old dots are destroyed at once so that they
    // never stand beside the new ones.
    dots.clear();
    Object().DestroyChildrenNow();
    currentActiveIndex = selectionScrollView->CurrentIndex();
    for (int index = 0; index < selectionScrollView->GetTrackCount(); ++index) {
        dots.emplace_back(Object().Instantiate("Dot", trackSelectionDotTemplate).Get<TrackSelectionDot>());
        SetStatus(index, index == currentActiveIndex);
    }
}

void TrackSelectionDots::OnSelectionIndexChanged(int index) {
    // Stores the new index and yields the old: from 2 to 3, dot 2 goes out and dot 3 lights. An
    // unchanged index ends lit, as switching on comes last.
    SetStatus(std::exchange(currentActiveIndex, index), false);
    SetStatus(index, true);
}

void TrackSelectionDots::SetStatus(int index, bool active) const {
    // An index may have no dot, such as the -1 of a carousel without cards.
    if (index >= 0 && index < std::ssize(dots)) {
        dots[static_cast<std::size_t>(index)]->SetStatus(active);
    }
}

} // namespace vellora
