#pragma once

#include "services/analytics/EventParameter.h"

namespace vellora::Analytics {

/// Hands an event to the running game's analytics manager; without one it is dropped.
void Emit(std::string_view name, const EventParameters& parameters = {});

enum class ParameterType { None, String, Float, Int };

/// An event with at most one value, which a `Trigger` in a scene can fire. `AllEvents` has them all.
struct Event {
    void Trigger() const;
    /// A blank text reports the event without its parameter.
    void Trigger(std::string_view value) const;
    void Trigger(int value) const;
    void Trigger(float value) const;

    int Id = 0;
    std::string_view Name;
    ParameterType Type = ParameterType::None;
    /// Empty for an event that is never reported.
    std::string_view FirebaseEventName;
    /// Empty for an event that is never reported with a value.
    std::string_view FirebaseParameterName;
};

} // namespace vellora::Analytics
