#pragma once

#include "engine/tasks/Task.h"
#include "services/analytics/EventParameter.h"

namespace vellora {

class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;

    /// Ends whether or not the back end came to work.
    virtual engine::Task<> Start() = 0;
    virtual bool Working() const = 0;
    virtual void Mute() = 0;
    virtual void Unmute() = 0;
    virtual void Emit(std::string_view eventName, const EventParameters& parameters) = 0;
};

} // namespace vellora
