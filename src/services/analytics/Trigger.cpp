/*
 * Fires the event that the link names. `Fire()` picks the stored value by the event's type and
 * passes it to the matching overload, which checks the type again before it sends.
 */
#include "services/analytics/Trigger.h"

#include "services/analytics/AllEvents.h"

namespace vellora::Analytics {

const Event* Trigger::GetEvent() const {
    const int index = AllEvents::FindEventIndex(link.EventId);
    return index < 0 ? nullptr : &AllEvents::List[index];
}

void Trigger::Fire() const {
    const Event* event = GetEvent();
    if (!event || !IsEnabled()) {
        return;
    }
    // For an Int event with an `IntValue` of 3, this calls `Fire(3)`, which ends in
    // `Event::Trigger(3)`.
    switch (event->Type) {
        case ParameterType::None: return event->Trigger();
        case ParameterType::String: return Fire(link.StringValue);
        case ParameterType::Float: return Fire(link.FloatValue);
        case ParameterType::Int: return Fire(link.IntValue);
    }
}

void Trigger::Fire(std::string_view value) const {
    if (EnsureEventType(ParameterType::String)) {
        GetEvent()->Trigger(value);
    }
}

void Trigger::Fire(float value) const {
    if (EnsureEventType(ParameterType::Float)) {
        GetEvent()->Trigger(value);
    }
}

void Trigger::Fire(int value) const {
    if (EnsureEventType(ParameterType::Int)) {
        GetEvent()->Trigger(value);
    }
}

bool Trigger::EnsureEventType(ParameterType type) const {
    // The null test must precede the type test, and it also lets the overloads use `GetEvent()`
    // without one of their own.
    return IsEnabled() && GetEvent() && GetEvent()->Type == type;
}

} // namespace vellora::Analytics
