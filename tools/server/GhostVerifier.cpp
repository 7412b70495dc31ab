#include "server/GhostVerifier.h"

#include "base/Files.h"
#include "framework/tracks/RaceTracks.h"
#include "framework/tracks/TrackAssets.h"
#include "framework/tracks/resources/Manager.h"
#include "ghost/GhostDataPair.h"
#include "ghost/GhostStorage.h"
#include "playback/FrameNumbers.h"
#include "playback/Run.h"
#include "track/TrackFiles.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

namespace vellora::server {
namespace {

TrackList ReadTracks(const std::filesystem::path& content) {
    std::optional<TrackList> tracks = TrackList::Shipped(content);
    if (!tracks) {
        throw std::runtime_error("There is no track list in " + content.string());
    }
    return std::move(*tracks);
}

bool IsOwnedBy(const PlayerInfo& player, const Uploader& uploader) {
    return player.Id == uploader.Id &&
           std::find(uploader.Names.begin(), uploader.Names.end(), player.Nick) != uploader.Names.end();
}

/// The SHA-256 of a run's states, each field as eight little-endian bytes, after the name of its track. The lean is
/// left out: it follows the analog steering even on a step that the digital steering turns, and no later step reads
/// it, so it would tell apart runs that the skier skis alike.
class StateDigest {
public:
    explicit StateDigest(std::string_view track) : context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
        if (!context || !EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr)) {
            throw std::runtime_error("SHA-256 is not at hand");
        }
        Add(track.data(), track.size() + 1);
    }

    void Add(SimulationState frame) {
        frame.Lean = F64::Zero;
        for (const std::int64_t number : FrameNumbers(frame)) {
            unsigned char bytes[8];
            for (int index = 0; index < 8; ++index) {
                bytes[index] = static_cast<unsigned char>(static_cast<std::uint64_t>(number) >> (8 * index));
            }
            Add(bytes, sizeof bytes);
        }
    }

    std::string Hex() {
        unsigned char hash[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        EVP_DigestFinal_ex(context.get(), hash, &size);
        std::string text;
        for (unsigned int index = 0; index < size; ++index) {
            text += fmt::format("{:02x}", hash[index]);
        }
        return text;
    }

private:
    void Add(const void* bytes, std::size_t size) { EVP_DigestUpdate(context.get(), bytes, size); }

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context;
};

struct Replayed {
    RaceGameDataSingleRound Round;
    std::string Digest;
};

/// Records the run again as the race host did, which keeps no input after the finish. None when the skier finishes
/// before the last input.
std::optional<Replayed> Replay(LoadedTrack& track, const GhostDataPair& ghost) {
    const RaceGameData& race = ghost.RaceData;
    Run run(track, race.SkiSettings);
    StateDigest digest(ghost.Track);
    for (const SimulationInput& input : race.Round.KeyEvents.GetKeyEvents()) {
        if (run.Frame().HasFinished()) {
            return std::nullopt;
        }
        run.Step(input);
        digest.Add(run.Frame());
    }
    return Replayed{run.Record(), digest.Hex()};
}

} // namespace

/// Each course's files are read once; a loaded course serves one replay at a time, since a collision world serves
/// one thread, and waits for the next while few are idle.
class GhostVerifier::Courses {
public:
    Courses(const std::filesystem::path& content, const TrackList& tracks, int idleCount)
        : resources(content, tracks), tracks(tracks), idleCount(idleCount) {}

    /// Skis a run on the course.
    template <typename Work>
    auto Use(const std::string& track, Work work) {
        std::unique_ptr<LoadedTrack> course = Take(track);
        auto result = work(*course);
        GiveBack(track, std::move(course));
        return result;
    }

    int LoadCount() {
        const std::lock_guard lock(mutex);
        return loadCount;
    }

private:
    std::unique_ptr<LoadedTrack> Take(const std::string& track) {
        std::unique_lock lock(mutex);
        const auto idle = std::find_if(idleCourses.begin(), idleCourses.end(),
                                       [&track](const auto& course) { return course.first == track; });
        if (idle != idleCourses.end()) {
            std::unique_ptr<LoadedTrack> course = std::move(idle->second);
            idleCourses.erase(idle);
            return course;
        }
        std::shared_ptr<const TrackFiles>& read = files[track];
        if (!read) {
            read = std::make_shared<const TrackFiles>(resources.GetTrackFiles(track));
        }
        const std::shared_ptr<const TrackFiles> shared = read;
        ++loadCount;
        lock.unlock();
        return std::make_unique<LoadedTrack>(*shared,
                                             StandardRace(tracks.FindIdentifierForTrackName(track)->TrackSoReference));
    }

    void GiveBack(const std::string& track, std::unique_ptr<LoadedTrack> course) {
        const std::lock_guard lock(mutex);
        idleCourses.emplace_back(track, std::move(course));
        while (std::ssize(idleCourses) > idleCount) {
            idleCourses.pop_front();
        }
    }

    const VersionedResources::Manager resources;
    const TrackList& tracks;
    const int idleCount;
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const TrackFiles>, std::less<>> files;
    /// The one used last at the back.
    std::deque<std::pair<std::string, std::unique_ptr<LoadedTrack>>> idleCourses;
    int loadCount = 0;
};

/// The game's premade runs, which are read when a ghost is first judged, and each replayed when a run with its track
/// and result is first judged.
class GhostVerifier::Challengers {
public:
    Challengers(const std::filesystem::path& content, const TrackList& tracks) : content(content), tracks(tracks) {}

    /// Whether the run is one of them and the uploader is not its skier.
    bool Ships(const GhostDataPair& ghost, const std::string& replay, const Uploader& uploader, Courses& courses) {
        const std::lock_guard lock(mutex);
        std::call_once(isRead, [this] { Read(); });
        for (Known& known : runs) {
            const GhostDataPair& run = known.Run;
            if (run.Track != ghost.Track || run.Result() != ghost.Result() ||
                run.RaceData.PlayerInfo.Id == uploader.Id) {
                continue;
            }
            if (known.Replay.empty()) {
                const auto replayed =
                    courses.Use(run.Track, [&run](LoadedTrack& course) { return Replay(course, run); });
                known.Replay = replayed ? replayed->Digest : "none";
            }
            if (known.Replay == replay) {
                return true;
            }
        }
        return false;
    }

private:
    struct Known {
        GhostDataPair Run;
        /// Empty until it is needed.
        std::string Replay;
    };

    void Read() {
        for (const TrackIdentifier& track : tracks.TrackIdentifiers()) {
            for (const std::string& address : track.Challengers) {
                const std::optional<Bytes> file = ReadFile(content / ChallengerLocation(address));
                if (std::optional<GhostDataPair> run = file ? GhostStorage::ReadExactly(*file) : std::nullopt) {
                    runs.push_back({std::move(*run), {}});
                }
            }
        }
    }

    const std::filesystem::path& content;
    const TrackList& tracks;
    std::mutex mutex;
    std::once_flag isRead;
    std::vector<Known> runs;
};

GhostVerifier::GhostVerifier(std::filesystem::path contentFolder, int idleCourses)
    : content(std::move(contentFolder)), tracks(ReadTracks(content)),
      courses(std::make_unique<Courses>(content, tracks, idleCourses)),
      challengers(std::make_unique<Challengers>(content, tracks)) {}

GhostVerifier::~GhostVerifier() = default;

Judgement GhostVerifier::Judge(const GhostDataPair& ghost, const Uploader& uploader) const {
    if (!CanReplay(ghost)) {
        return {GhostVerificationStatus::Inconclusive};
    }
    const RaceGameData& race = ghost.RaceData;
    if (!IsOwnedBy(race.PlayerInfo, uploader) || !race.SkiSettings.IsValid() || !ghost.Result().IsValid()) {
        return {GhostVerificationStatus::Fail};
    }
    const std::optional<Replayed> replayed = courses->Use(ghost.Track, [&ghost](LoadedTrack& course) {
        return ghost.Weather == course.Race().Weather ? Replay(course, ghost) : std::nullopt;
    });
    // The replay records the same inputs, so the rounds are equal exactly when all their figures are.
    if (!replayed || replayed->Round != race.Round) {
        return {GhostVerificationStatus::Fail};
    }
    if (challengers->Ships(ghost, replayed->Digest, uploader, *courses)) {
        return {GhostVerificationStatus::Duplicate, replayed->Digest};
    }
    return {GhostVerificationStatus::Success, replayed->Digest};
}

int GhostVerifier::CoursesLoaded() const {
    return courses->LoadCount();
}

bool GhostVerifier::CanReplay(const GhostDataPair& ghost) const {
    const TrackIdentifier* track = tracks.FindIdentifierForTrackName(ghost.Track);
    return track && track->TrackSoReference.GetTrackVersionBundle() == ghost.TrackVersion &&
           ghost.Config == SimulationConfig::Standard() && ghost.RaceData.Round.KeyEvents.Count() <= MaxSteps;
}

} // namespace vellora::server
