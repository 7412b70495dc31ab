#pragma once

namespace vellora {

/// Which explanations the player has seen. The screens of a race look for it among the world's facilities, and
/// explain nothing without it.
class ITutorialProgress {
public:
    virtual bool TutorialRewindDone() const = 0;
    /// Stored at once.
    virtual void SetTutorialRewindDone() = 0;
    virtual bool TutorialSkiSettingsDone() const = 0;

protected:
    ~ITutorialProgress() = default;
};

} // namespace vellora
