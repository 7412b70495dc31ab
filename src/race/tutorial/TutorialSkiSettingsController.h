#pragma once

#include "engine/scene/Component.h"

#include <deque>

namespace vellora {

/// Steps through the explanation of the ski setup, from its beginning whenever it is enabled.
class TutorialSkiSettingsController final : public engine::Component {
public:
    /// A further step at the end. One without listeners halts the sequence.
    Event<>& AddEvent() { return m_tutorialEvents.emplace_back(); }

    void NextEvent();
    /// Lets the next key or touch go on, once.
    void SetAllowInput(bool value) { m_allowInput = value; }
    void SetSkiSettingsTutorialDone();

private:
    void OnEnable() override;
    void OnFrame() override;

    std::deque<Event<>> m_tutorialEvents;
    std::size_t m_currentEventIndex = 0;
    bool m_allowInput = false;
};

} // namespace vellora
