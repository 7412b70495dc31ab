#pragma once

#include "framework/tracks/TrackList.h"
#include "ghost/GhostMetaData.h"

#include <memory>

namespace vellora {
struct GhostDataPair;
} // namespace vellora

namespace vellora::server {

/// Who sends a ghost, as the game names its own player.
struct Uploader {
    std::string Id;
    /// Any of these: the name that the player chose, and the ones that the game makes up in each language before.
    std::vector<std::string> Names;
};

/// What the replay of a ghost showed.
struct Judgement {
    GhostVerificationStatus Verdict = GhostVerificationStatus::Fail;
    /// For a success, the SHA-256 of the states that the replay stepped through, but for the lean, which only the
    /// presentation reads: equal for two runs that are the same whatever bytes their inputs have, such as a steering
    /// input where the skier takes none, or the analog one on a step that the digital one turns. Empty otherwise.
    std::string Replay;
};

/// Judges a ghost by skiing its inputs again. It reads each course once and keeps a few of them loaded.
class GhostVerifier {
public:
    /// Fifteen minutes, rewinds included. A longer run is not replayed.
    static constexpr int MaxSteps = 15 * 60 * 60;

    /// Throws when the content has no track list. Beside those being replayed, it keeps `idleCourses` loaded.
    explicit GhostVerifier(std::filesystem::path content, int idleCourses = 2);
    ~GhostVerifier();

    /// `Success` when the ghost is the uploader's, and its replay ends at the finish with its last input and gives
    /// every figure that it holds: the checkpoint times, the result, the crashes, the distance, the longest jump and
    /// the top speed. `Duplicate` for such a run that one of the game's premade challengers skis, unless the
    /// uploader is that challenger. `Fail` otherwise. `Inconclusive` for a run under other rules than the default
    /// ones, or on a track that is not shipped in that version. Any thread may call it.
    Judgement Judge(const GhostDataPair& ghost, const Uploader& uploader) const;
    GhostVerificationStatus Verify(const GhostDataPair& ghost, const Uploader& uploader) const {
        return Judge(ghost, uploader).Verdict;
    }

    /// How many times a course has been loaded into a collision world.
    int CoursesLoaded() const;

private:
    class Courses;
    class Challengers;

    bool CanReplay(const GhostDataPair& ghost) const;

    std::filesystem::path content;
    TrackList tracks;
    std::unique_ptr<Courses> courses;
    std::unique_ptr<Challengers> challengers;
};

} // namespace vellora::server
