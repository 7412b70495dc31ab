#pragma once

#include "ghost/GhostDataPair.h"

#include <filesystem>
#include <string>

namespace vellora::load {

/// Ghost files made from a shipped challenger, for uploads that cost the server as much as one can.
class GhostFiles {
public:
    /// The verifier replays no longer run: fifteen minutes of steps.
    static constexpr int LongestRun = 15 * 60 * 60;

    /// Throws when the content has no challenger.
    explicit GhostFiles(const std::filesystem::path& content);

    /// A run of `LongestRun` inputs as the player's own, which the server replays to the last: the challenger's
    /// first ten seconds, skied again and again by rewinding to the start. `variant` changes one of its inputs, so
    /// that no two are the same run. It does not end at the finish, so it fails once it has been replayed.
    std::string Longest(const std::string& ghostId, const std::string& playerId, const std::string& nick,
                        int variant) const;
    /// A file of about `size` bytes, somebody else's, so that it fails before any replay.
    std::string Large(const std::string& ghostId, std::size_t size, int variant) const;

private:
    GhostDataPair challenger;
};

} // namespace vellora::load
