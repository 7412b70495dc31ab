#pragma once

#include "ui/common/kit/Parent.h"

namespace vellora {

class TutorialInputScreenSwitcher;
class TutorialTriggerEventsController;

enum class Lesson { Steer, Brake, Tuck };

/// Names the lesson's objects, its texts and its landmark on the course.
std::string NameOf(Lesson lesson);

/// A lesson's hidden pages, one for each kind of controls. They let every pointer through to the controls.
TutorialInputScreenSwitcher& BuildLessonPages(Parent parent, Lesson lesson, TutorialTriggerEventsController& stop);

} // namespace vellora
