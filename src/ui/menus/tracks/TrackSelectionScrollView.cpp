/*
 * Runs a carousel that comes to rest on one card at a time. Enabling collects the cards together
 * with their scroll positions from 0 to 1, and the frames after that ease the view towards the
 * selected card unless a drag is under way. Drags and the step methods only choose an index and
 * raise its event; the movement is left to the frames that follow. The cards load their own
 * pictures and drop them when disabled.
 */
#include "ui/menus/tracks/TrackSelectionScrollView.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"
#include "engine/render/gpu/Texture.h"
#include "framework/tracks/TrackList.h"
#include "ui/menus/MenuParts.h"

#include <cmath>

namespace vellora {

void TrackSelectItem::SetTrackImage() {
    // Tied to the card being enabled, so that a late load does not bring back the picture that
    // OnDisable has taken away.
    WhileEnabled(ShowPostcard(TrackIdentifier ? TrackIdentifier->Thumbnail : randomBackground));
}

engine::Task<> TrackSelectItem::ShowPostcard(std::string address) {
    auto& assets = Use<engine::Assets>();
    // An address that the assets do not hold leaves the background as it is.
    if (!assets.Contains<engine::Texture>(address)) {
        co_return;
    }
    const engine::AssetHandle<engine::Texture> postcard = assets.Load<engine::Texture>(address);
    const engine::Future<bool> loaded = postcard.Completed();
    co_await loaded;
    if (background) {
        background->SetPicture(postcard.Result());
    }
}

void TrackSelectItem::OnDisable() {
    if (background) {
        background->SetPicture(nullptr);
    }
}

void TrackSelectionScrollView::OnCreate() {
    m_ScrollRect = Object().Get<engine::ScrollView>();
    m_ScrollRect->SetInertia(false).SetTakesWheel(false);
}

void TrackSelectionScrollView::OnEnable() {
    m_isDragging = false;
    CollectCards();
    // The cards take their size from the scroll view, so it is laid out before they are fitted.
    // Setting the position directly at the end shows the first card at once, without easing.
    m_ScrollRect->LayOutNow();
    FitCards();
    SetCurrentIndex(0);
    m_ScrollRect->SetNormalizedPosition(0);
}

void TrackSelectionScrollView::CollectCards() {
    m_buttons.clear();
    m_snapValues.clear();
    const auto& children = m_layoutGroup->Object().Children();
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (auto* card = children[index]->GetInChildren<TrackSelectItem>()) {
            m_buttons.emplace_back(card);
            // Children without a card are passed over but still count for the spacing: the third
            // of five lies at 2 / 4 = 0.5. The first is set to 0 outright, as a lone child would
            // otherwise divide zero by zero.
            m_snapValues.push_back(index == 0 ? 0.0f
                                              : static_cast<float>(index) / static_cast<float>(children.size() - 1));
        }
    }
}

void TrackSelectionScrollView::FitCards() const {
    for (const auto& card : m_buttons) {
        card->Object().Get<engine::Widget>()->SetSize(m_ScrollRect->Size().x, m_ScrollRect->Size().y);
    }
}

void TrackSelectionScrollView::OnFrame() {
    // The window can be resized at any time.
    FitCards();
    if (!m_isDragging && SelectedTrack()) {
        // The power is the part of the way still left after the frame, which makes the easing
        // independent of the frame rate. With a smoothing of 0.01, half a second leaves 0.1 and so
        // covers 0.9 of the way, in one frame or in several. A frame counts for at most one
        // second.
        const float share = 1 - std::pow(m_smoothing, engine::Clamp01(GetTime().Delta));
        m_ScrollRect->SetNormalizedPosition(engine::Lerp(
            m_ScrollRect->NormalizedPosition(), m_snapValues[static_cast<std::size_t>(m_currentIndex)], share));
    }
}

void TrackSelectionScrollView::SetCurrentIndex(int index) {
    // Stored before the event, because listeners ask for the selected track while it is raised. It
    // is raised for an unchanged index too.
    m_currentIndex = index;
    OnSelectionIndexChanged.Raise(index);
}

TrackSelectItem* TrackSelectionScrollView::SelectedTrack() const {
    const bool isCard = m_currentIndex >= 0 && m_currentIndex < GetTrackCount();
    return isCard ? m_buttons[static_cast<std::size_t>(m_currentIndex)].Get() : nullptr;
}

const TrackIdentifier* TrackSelectionScrollView::SelectedIdentifier() const {
    return SelectedTrack() ? SelectedTrack()->TrackIdentifier : nullptr;
}

void TrackSelectionScrollView::IncreaseIndex() {
    if (!m_buttons.empty()) {
        // Wraps round: with four cards, 3 leads to 4 % 4 = 0.
        SetCurrentIndex((m_currentIndex + 1) % GetTrackCount());
    }
}

void TrackSelectionScrollView::DecreaseIndex() {
    if (!m_buttons.empty()) {
        // The first card leads to the last; a remainder would not do here, since that of -1 is
        // negative.
        SetCurrentIndex(m_currentIndex > 0 ? m_currentIndex - 1 : GetTrackCount() - 1);
    }
}

int TrackSelectionScrollView::FindShortestDistanceIndex(float relativePos) const {
    // With cards at 0, 0.5 and 1, a position of 0.3 is nearest to 0.5 and gives 1. Of two equally
    // near the earlier wins. The result is also an index into the cards, as both lists are filled
    // together.
    const auto nearest = std::min_element(m_snapValues.begin(), m_snapValues.end(), [=](float left, float right) {
        return std::abs(left - relativePos) < std::abs(right - relativePos);
    });
    return m_snapValues.empty() ? -1 : static_cast<int>(nearest - m_snapValues.begin());
}

std::vector<const TrackIdentifier*> TrackSelectionScrollView::GetAllTrackIdentifiers() const {
    std::vector<const TrackIdentifier*> tracks;
    for (const auto& card : m_buttons) {
        if (card->TrackIdentifier) {
            tracks.push_back(card->TrackIdentifier);
        }
    }
    return tracks;
}

void TrackSelectionScrollView::OnBeginDrag(const engine::Pointer& pointer) {
    m_dragStartX = pointer.PressPosition.x;
    m_isDragging = true;
}

void TrackSelectionScrollView::OnEndDrag(const engine::Pointer& pointer) {
    m_isDragging = false;
    const auto screenWidth = static_cast<float>(Use<engine::Platform>().ScreenSize().Width);
    // A share of the screen's width, positive when the finger went left: from 800 to 500 on a
    // width of 1000 gives 0.3, which moves on to the next card if it reaches the threshold. A
    // shorter drag settles on the card nearest to the view.
    const float distance = (m_dragStartX - pointer.Position.x) / screenWidth;
    if (std::abs(distance) < dragDistanceThreshhold) {
        SetCurrentIndex(FindShortestDistanceIndex(m_ScrollRect->NormalizedPosition()));
    } else if (distance > 0) {
        IncreaseIndex();
    } else {
        DecreaseIndex();
    }
}

} // namespace vellora
