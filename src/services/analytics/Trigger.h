#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/DesignerEvent.h"

namespace vellora::Analytics {

/// Fires a designer event when a button or a screen calls it. A disabled trigger fires nothing.
class Trigger final : public engine::Component {
public:
    /// Names an event of `AllEvents::List`, with the value that `Fire()` sends for the event's type.
    struct EventLink {
        int EventId = 0;
        std::string StringValue;
        float FloatValue = 0;
        int IntValue = 0;
    };

    explicit Trigger(EventLink link) : link(std::move(link)) {}

    /// Null when the link names no event.
    const Event* GetEvent() const;

    void Fire() const;
    /// These fire only an event of the value's type.
    void Fire(std::string_view value) const;
    void Fire(float value) const;
    void Fire(int value) const;

private:
    bool EnsureEventType(ParameterType type) const;

    EventLink link;
};

} // namespace vellora::Analytics
