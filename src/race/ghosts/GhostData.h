#pragma once

#include "base/Event.h"
#include "engine/platform/Clock.h"
#include "ghost/GhostDataInfo.h"
#include "ghost/GhostDataPair.h"

#include <filesystem>

namespace vellora {

class GlobalData;
class WriteFailures;
struct GameConfig;
struct Parameters;

namespace GhostIdGenerator {

/// The player's id, "-" and a new GUID, all in lower case; empty for a player without an id.
std::string CreateId(std::string_view playerId);

} // namespace GhostIdGenerator

/// The ghosts on this device: those in memory, and files of which only the summary has been read.
class GhostData {
public:
    using Ghost = std::shared_ptr<const GhostDataPair>;

    static constexpr std::string_view SaveFileExtension = "ghost";

    /// All of them must outlive the library.
    GhostData(std::filesystem::path appData, const GameConfig& gameConfig, const engine::Clock& wallClock,
              WriteFailures& writeFailures);
    ~GhostData();

    /// When the configuration asks for it, starts listing, in the background, the folder's ghosts that were raced
    /// under these rules on one of these track versions. A damaged file is logged once and renamed to
    /// "<file>.damaged"; one of a version that this build does not know is left alone.
    void BeginScan(SimulationConfig rules, std::vector<TrackVersionBundle> shippedTracks);
    /// Waits for the scan and takes in what it found.
    void FinishScan();

    static GhostDataPair CreateGhostdata(std::string id, RaceGameData race, const Parameters& parameters);
    void SaveGhostData(GhostDataPair ghost);
    /// Into the library's folder, under a name made of the time and the track. True once the file is whole and on the
    /// disk; a failure is reported.
    bool SaveToFile(const GhostDataPair& ghost);
    /// Never replaces a file. A failure leaves no file of that name.
    bool SaveToFile(const GhostDataPair& ghost, const std::filesystem::path& path);
    static std::string GenerateFileName(engine::DateTime utc, std::string_view track);
    const std::filesystem::path& GetGhostDataDirectoryPath() const { return folder; }

    /// Null for a file that is no ghost or that a filter rejects, and, with a log line, for one that cannot be read.
    /// `setsDamageAside` renames a damaged file to "<file>.damaged", so that it is read only once.
    static Ghost LoadFromFile(const std::filesystem::path& path, const SimulationConfig* rules = nullptr,
                              const std::vector<TrackVersionBundle>* trackVersions = nullptr,
                              bool setsDamageAside = false);
    /// None, without a log line, for a ghost of a version that this build does not know.
    static std::optional<GhostDataInfo> LoadInfoFromFile(const std::filesystem::path& path);
    /// The ghost whose path was posted to the global data store, if it fits the race.
    static Ghost TryLoadGlobalGhost(const GlobalData& globalData, const Parameters& parameters);

    /// A ghost is in one of these two lists, never in both.
    std::vector<GhostDataInfo> GetGhostDataInfosFor(std::string_view track, std::optional<Weather> weather = {}) const;
    std::vector<Ghost> GetGhostDataPairsFor(std::string_view track, std::optional<Weather> weather = {}) const;

    /// The best run, read from its file if need be. Null when there is none, or ghosts are switched off.
    Ghost GetTrainingGhostForRacing(std::string_view track, Weather weather);
    /// The last to come into memory; null when there is none.
    Ghost GetLatestGhost() const { return ghostData.empty() ? nullptr : ghostData.back(); }

    /// Lower is better.
    static std::uint64_t GetBestGhostPriority(const GhostDataPair& ghost) {
        return ghost.Result().GetSortKeyUnchecked();
    }
    static std::vector<Ghost> OrderGhostsByResult(std::vector<Ghost> ghosts);

    /// Leaves the files alone.
    void Clear();

    Event<const std::filesystem::path&> GhostFileSavedAt;

private:
    struct GhostDataInfoWithFilename {
        GhostDataInfo Info;
        std::filesystem::path Filepath;
    };
    using Listing = std::vector<GhostDataInfoWithFilename>;
    struct Scan;

    static Listing ListFolder(const std::filesystem::path& folder, const SimulationConfig& rules,
                              const std::vector<TrackVersionBundle>& shippedTracks);
    Listing::iterator BestListed(std::string_view track, Weather weather);

    std::filesystem::path folder;
    const GameConfig& config;
    const engine::Clock& clock;
    WriteFailures& failures;
    std::vector<Ghost> ghostData;
    Listing ghostDataInfos;
    std::unique_ptr<Scan> scan;
};

} // namespace vellora
