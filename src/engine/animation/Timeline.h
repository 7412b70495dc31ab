#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <typeindex>

namespace vellora::engine {

/// One named strand of a timeline, which drives a component of one type.
struct TimelineTrack {
    template <std::derived_from<Component> T>
    static TimelineTrack For(std::string name, double duration, std::function<void(T& target, double time)> apply) {
        return {std::move(name), duration, typeid(T),
                [apply = std::move(apply)](Component& target, double time) { apply(dynamic_cast<T&>(target), time); }};
    }

    std::string Name;
    /// Seconds.
    double Duration;
    std::type_index TargetType;
    std::function<void(Component&, double)> Apply;
    /// A track that is not bound does nothing.
    Ref<Component> Binding;
};

/// Plays tracks side by side in game time.
class TimelinePlayer : public Component {
public:
    explicit TimelinePlayer(std::vector<TimelineTrack> tracks) : Tracks(std::move(tracks)) {}

    /// Runs on from `Position` until the longest track has ended.
    void Play() { playing = true; }
    bool IsPlaying() const { return playing; }
    /// Applies every bound track at `Position`.
    void Evaluate() const;

    std::vector<TimelineTrack> Tracks;
    /// Seconds.
    double Position = 0;

private:
    void OnFrame() override;

    bool playing = false;
};

} // namespace vellora::engine
