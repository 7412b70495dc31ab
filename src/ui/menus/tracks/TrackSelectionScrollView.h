#pragma once

#include "engine/widgets/Box.h"
#include "engine/widgets/controls/ScrollView.h"

namespace vellora {

struct TrackIdentifier;

/// One card of the carousel.
class TrackSelectItem final : public engine::Component {
public:
    TrackSelectItem(const vellora::TrackIdentifier* track, engine::Box& picture)
        : TrackIdentifier(track), background(picture) {}

    void SetTrackImage();

    /// An entry of the track list; null on the card that draws a track at random.
    const vellora::TrackIdentifier* TrackIdentifier;
    /// The address of that card's picture.
    std::string randomBackground;

    /// Null while the card is hidden.
    const std::shared_ptr<const engine::Texture>& Picture() const { return background->Picture(); }

private:
    void OnEnable() override { SetTrackImage(); }
    /// A postcard is large, and most cards stay hidden for most of the game: each is decoded again when shown, in the
    /// frame after. The carousel is shown as a race is left, and the track is let go at the start of that frame.
    void OnDisable() override;
    engine::Task<> ShowPostcard(std::string address);

    engine::Ref<engine::Box> background;
};

/// Pages the `ScrollView` on its object through the cards of a row. Each enable brings it back to the first card.
class TrackSelectionScrollView final : public engine::Component, public engine::IDragHandler {
public:
    explicit TrackSelectionScrollView(engine::Widget& cardRow) : m_layoutGroup(cardRow) {}

    int CurrentIndex() const { return m_currentIndex; }
    /// Raises the change, also for the index that it has already.
    void SetCurrentIndex(int index);
    /// Null when the index is that of no card.
    TrackSelectItem* SelectedTrack() const;
    /// The track of that card; null too for the random one.
    const TrackIdentifier* SelectedIdentifier() const;

    /// Both wrap around.
    void IncreaseIndex();
    void DecreaseIndex();
    /// The card nearest to a normalised scroll position; -1 without cards.
    int FindShortestDistanceIndex(float relativePos) const;

    bool IsFirstTrack() const { return m_currentIndex == 0; }
    bool IsLastTrack() const { return GetTrackCount() == m_currentIndex + 1; }
    int GetTrackCount() const { return static_cast<int>(m_buttons.size()); }
    std::vector<const TrackIdentifier*> GetAllTrackIdentifiers() const;
    /// Gives every card the size of the view.
    void FitCards() const;

    Event<int> OnSelectionIndexChanged;
    /// The share of the way to a card that is left after a second.
    float m_smoothing = 0.0001f;
    /// The share of the screen's width that a drag must cover to turn the page.
    float dragDistanceThreshhold = 0.2f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    /// Ahead of the dots, the details and the button, which read the cards when they are enabled.
    int ExecutionOrder() const override { return -10; }

    bool AcceptsDrag(engine::Vector2 direction) const override { return m_ScrollRect->AcceptsDrag(direction); }
    void OnBeginDrag(const engine::Pointer& pointer) override;
    void OnEndDrag(const engine::Pointer& pointer) override;
    void CollectCards();

    engine::Ref<engine::Widget> m_layoutGroup;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    std::vector<engine::Ref<TrackSelectItem>> m_buttons;
    std::vector<float> m_snapValues;
    int m_currentIndex = 0;
    bool m_isDragging = false;
    float m_dragStartX = 0;
};

} // namespace vellora
