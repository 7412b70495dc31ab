#pragma once

#include "ghost/GhostDataPair.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vellora::load {

/// Ghost files made from the shipped challengers: for uploads that cost the server as much as one can, and for ones
/// that pass a challenger's run off as a player's own.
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

    /// The challengers that the game ships, all of which the server knows.
    int ChallengerCount() const { return static_cast<int>(challengers.size()); }
    /// Challenger `index` (of `ChallengerCount`) as the player's own, under `ghostId`: the run that its skier made,
    /// step for step.
    std::string Relabelled(int index, const std::string& ghostId, const std::string& playerId,
                           const std::string& nick) const;
    /// Whether the challenger's skier steers by the keys on some steps; otherwise by the analog steering alone.
    bool SteersByKeys(int index) const;
    /// The same with one input changed where it steers nothing: the analog steering of a step that the keys steer,
    /// where the board turns by the keys alone, set to 5 or -5 of 64. `variant` chooses the step and the sign, so that
    /// no two variants of a challenger are the same file. Throws for a challenger that never steers by the keys.
    std::string Nudged(int index, const std::string& ghostId, const std::string& playerId, const std::string& nick,
                       int variant) const;

private:
    GhostDataPair AsOwn(int index, const std::string& ghostId, const std::string& playerId,
                        const std::string& nick) const;

    /// Never empty; the first is the one that the long and large files are made of.
    std::vector<GhostDataPair> challengers;
};

} // namespace vellora::load
