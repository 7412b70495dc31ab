/*
 * Passes events to the running game's `AnalyticsManager` through `Emit`. The `Trigger` overloads
 * do not compare the value with the event's `Type`; a caller that cares has to check it first.
 */
#include "services/analytics/DesignerEvent.h"

#include "framework/Systems.h"
#include "framework/util/StringExtensions.h"
#include "services/analytics/AnalyticsManager.h"

namespace vellora::Analytics {
namespace {

void TriggerWithValue(const Event& event, auto value) {
    // An event without a parameter name is not sent at all when it is given a value, not even
    // without that value.
    if (!event.FirebaseEventName.empty() && !event.FirebaseParameterName.empty()) {
        Emit(event.FirebaseEventName, {{event.FirebaseParameterName, value}});
    }
}

} // namespace

void Emit(std::string_view name, const EventParameters& parameters) {
    if (const Systems* systems = Systems::Instance(); systems && systems->AnalyticsManager) {
        systems->AnalyticsManager->EmitFirebaseEvent(name, parameters);
    }
}

void Event::Trigger() const {
    if (!FirebaseEventName.empty()) {
        Emit(FirebaseEventName);
    }
}

void Event::Trigger(std::string_view value) const {
    // A text of spaces takes the path without a parameter, so it needs only the event's name.
    StringExtensions::IsNullOrWhiteSpace(value) ? Trigger() : TriggerWithValue(*this, value);
}

void Event::Trigger(int value) const {
    TriggerWithValue(*this, value);
}

void Event::Trigger(float value) const {
    TriggerWithValue(*this, value);
}

} // namespace vellora::Analytics
