#pragma once

#include "base/Event.h"
#include "engine/tasks/Task.h"

#include <string>

namespace vellora {

struct PushMessage {
    std::string Title;
    std::string Body;
};

/// A platform's push messaging. Its events are raised on the main thread.
class IPushService {
public:
    virtual ~IPushService() = default;

    /// The token under which this device can be reached.
    virtual engine::Task<std::string> GetToken() = 0;

    /// Raised when a token is issued.
    Event<const std::string&> TokenReceived;
    Event<const PushMessage&> MessageReceived;
};

} // namespace vellora
