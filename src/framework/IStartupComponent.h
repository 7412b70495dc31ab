#pragma once

namespace vellora {

/// Something that start-up prepares and waits for before it goes on to the next.
class IStartupComponent {
public:
    virtual ~IStartupComponent() = default;

    /// Starts the preparation, which may go on over later frames.
    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;
};

} // namespace vellora
