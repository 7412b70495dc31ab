/*
 * Steps through a list of tutorial events: enabling raises the first, and a press raises the next
 * while m_allowInput is set. An accepted press uses up that permission.
 */
#include "race/tutorial/TutorialSkiSettingsController.h"

#include "engine/input/Input.h"
#include "race/tutorial/TutorialProgress.h"

namespace vellora {

void TutorialSkiSettingsController::NextEvent() {
    // Past the last event, or at one without listeners, the index stays where it is.
    if (m_currentEventIndex < m_tutorialEvents.size() && m_tutorialEvents[m_currentEventIndex].HasListeners()) {
        // The index moves on before the listeners run, so one that calls NextEvent gets the
        // following event.
        m_tutorialEvents[m_currentEventIndex++].Raise();
    }
}

void TutorialSkiSettingsController::SetSkiSettingsTutorialDone() {
    MarkTutorialDone(&PlayerProfile::TutorialSkiSettingsDone);
}

void TutorialSkiSettingsController::OnEnable() {
    m_currentEventIndex = 0;
    m_allowInput = false;
    NextEvent();
}

void TutorialSkiSettingsController::OnFrame() {
    if (m_allowInput && Use<engine::Input>().WasAnythingPressed()) {
        // Cleared before the event, so a listener may set it again.
        m_allowInput = false;
        NextEvent();
    }
}

} // namespace vellora
