#pragma once

#include "engine/animation/AnimationClip.h"

#include <filesystem>
#include <map>

namespace vellora {

/// The skier's clips, baked from the stances and keys of content/skier/animation.
class ClipLibrary {
public:
    explicit ClipLibrary(const std::filesystem::path& folder);

    /// Throws for a name that no clip has.
    const engine::SharedClip& operator[](const std::string& name) const;
    const std::map<std::string, engine::SharedClip>& All() const { return clips; }

private:
    std::map<std::string, engine::SharedClip> clips;
};

} // namespace vellora
