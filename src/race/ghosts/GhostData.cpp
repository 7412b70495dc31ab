/*
 * Keeps the ghost library: whole ghosts in memory, and summaries of the files in one folder.
 * `BeginScan` reads the summaries on background threads, and the library sees none of them until
 * `FinishScan` takes the result over. `GetTrainingGhostForRacing` picks the best of both lists
 * and, when a file wins, moves its ghost from the one to the other. `SaveGhostData` touches only
 * memory and `SaveToFile` only the disk, so a run that is to be in both needs both calls.
 */
#include "race/ghosts/GhostData.h"

#include "base/Files.h"
#include "base/WriteFailures.h"
#include "engine/platform/Guid.h"
#include "framework/GlobalData.h"
#include "framework/config/GameConfig.h"
#include "framework/logging/Log.h"
#include "framework/util/Global.h"
#include "framework/util/StringExtensions.h"
#include "ghost/GhostStorage.h"
#include "simulation/Parameters.h"

#include <future>

namespace vellora {
namespace {

namespace fs = std::filesystem;

/// Enough for the header and the summary of any ghost but one with an outlandish nickname.
constexpr std::size_t SummaryBytes = 4096;

void ReportUnreadable(const fs::path& path, std::string_view reason) {
    Korvel::Log::Error("Failed to open ghostfile {}. Reason: {}", path.string(), reason);
}

/// Renames a damaged file of the library so that no later start reads it again, with the one line that reports it.
void SetAside(const fs::path& path, std::string_view reason) {
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    // Looks for a free name first, since a rename can replace an existing file: "a.ghost" becomes
    // "a.ghost.damaged", then "a.ghost.damaged2", then "a.ghost.damaged3". The new extension also
    // keeps the file out of `GhostFilesIn`.
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        aside = fmt::format("{}.damaged{}", path.string(), copy);
    }
    fs::rename(path, aside, error);
    // The log line puts its own full stop after the reason.
    while (reason.ends_with('.')) {
        reason.remove_suffix(1);
    }
    Korvel::Log::Error("Failed to open ghostfile {}. Reason: {}. {}", path.string(), reason,
                       error ? "It cannot be moved: " + error.message() : "It is kept as " + aside.filename().string());
}

/// A summary, or why there is none: no failure for a ghost of another version, which a newer build may still read.
struct Summary {
    std::optional<GhostDataInfo> Info;
    // Empty for a ghost of another version although `Info` is empty too, so callers must test
    // this, not `Info`, to learn of a failure.
    std::string_view Failure;
    bool IsDamaged = false;
};

Summary ReadSummary(const fs::path& path) {
    auto bytes = ReadFile(path, SummaryBytes);
    auto info = bytes ? GhostStorage::ReadInfoFromStream(*bytes) : std::nullopt;
    // Only a file that fills the first read can have more to offer, so a broken one of 300 bytes
    // is not read again. If the second read fails, `bytes` becomes empty and the file counts as
    // unreadable, not as damaged.
    if (!info && bytes && bytes->size() == SummaryBytes && (bytes = ReadFile(path))) {
        info = GhostStorage::ReadInfoFromStream(*bytes);
    }
    if (info || (bytes && GhostStorage::IsOfAnotherVersion(*bytes))) {
        return {std::move(info)};
    }
    return bytes ? Summary{{}, "it is damaged", true} : Summary{{}, "it cannot be read"};
}

std::optional<GhostDataInfo> ReadListedSummary(const fs::path& path) {
    Summary summary = ReadSummary(path);
    // Only damage leads to a rename. A file that could not be read may be whole, so it keeps its
    // name and is tried again at the next scan.
    if (summary.IsDamaged) {
        SetAside(path, summary.Failure);
    } else if (!summary.Failure.empty()) {
        ReportUnreadable(path, summary.Failure);
    }
    return std::move(summary.Info);
}

// Serves both summaries and whole ghosts. Without a weather, ghosts of every weather on the track
// match.
template <typename Record>
bool IsFor(const Record& ghost, std::string_view track, std::optional<Weather> weather) {
    return ghost.Track == track && (!weather || ghost.Weather == *weather);
}

std::vector<fs::path> GhostFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // With an error code in place of exceptions, a missing folder gives an empty list, and a
    // failure on the way ends the list at what was found so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == fmt::format(".{}", GhostData::SaveFileExtension)) {
            files.push_back(entry->path());
        }
    }
    // The file system gives entries in no fixed order. Sorting makes the listing repeatable, and
    // with it the choice between equal results in `BestListed`.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::optional<GhostDataInfo>> ReadSummariesInParallel(const std::vector<fs::path>& files) {
    // Sized in advance and never resized, so each thread can write its own slots without a lock.
    // It and `next` are declared before `readers`: if something throws, the futures are destroyed
    // first and wait for their threads, which still use both.
    std::vector<std::optional<GhostDataInfo>> infos(files.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> readers(
        std::min<std::size_t>(files.size(), std::max(std::thread::hardware_concurrency(), 1u)));
    for (std::future<void>& reader : readers) {
        reader = std::async(std::launch::async, [&] {
            // The atomic counter hands each index to a single thread, and a thread that gets a
            // short file simply takes the next one sooner.
            for (std::size_t index = next++; index < files.size(); index = next++) {
                infos[index] = ReadListedSummary(files[index]);
            }
        });
    }
    for (std::future<void>& reader : readers) {
        // Also passes on an exception that was thrown in the thread.
        reader.get();
    }
    return infos;
}

} // namespace

std::string GhostIdGenerator::CreateId(std::string_view playerId) {
    return playerId.empty() ? "" : StringExtensions::ToLower(playerId) + "-" + engine::Guid::New().ToString();
}

// Defined here so that the header can do without `<future>`.
struct GhostData::Scan {
    std::future<Listing> Result;
};

GhostData::GhostData(fs::path appData, const GameConfig& gameConfig, const engine::Clock& wallClock,
                     WriteFailures& writeFailures)
    : folder(std::move(appData)), config(gameConfig), clock(wallClock), failures(writeFailures) {}

// Defaulted here, where `Scan` is complete, as its `unique_ptr` requires. With a scan still
// pending it blocks until the listing is done, because a future from `std::async` waits when it is
// destroyed.
GhostData::~GhostData() = default;

void GhostData::BeginScan(SimulationConfig rules, std::vector<TrackVersionBundle> shippedTracks) {
    if (config.ShouldLoadGhostFromFile.BoolValue()) {
        // The thread gets its own copies of the folder, the rules and the track versions, and
        // `ListFolder` is static, so the scan shares no members with the library while it runs.
        scan = std::make_unique<Scan>(
            Scan{std::async(std::launch::async, ListFolder, folder, rules, std::move(shippedTracks))});
    }
}

void GhostData::FinishScan() {
    if (scan) {
        // Empties `scan` before waiting, so a second call does nothing. The result replaces the
        // earlier listing and is not added to it.
        ghostDataInfos = std::exchange(scan, nullptr)->Result.get();
    }
}

GhostData::Listing GhostData::ListFolder(const fs::path& folder, const SimulationConfig& rules,
                                         const std::vector<TrackVersionBundle>& shippedTracks) {
    const std::vector<fs::path> files = GhostFilesIn(folder);
    std::vector<std::optional<GhostDataInfo>> infos = ReadSummariesInParallel(files);
    Listing listing;
    for (std::size_t index = 0; index < files.size(); ++index) {
        // `files` and `infos` share their indices. Files without a summary drop out here, as do
        // those raced under other rules or on other track versions.
        if (infos[index] && infos[index]->IsCompatible(&rules, &shippedTracks)) {
            listing.push_back({std::move(*infos[index]), files[index]});
        }
    }
    return listing;
}

GhostDataPair GhostData::CreateGhostdata(std::string id, RaceGameData race, const Parameters& parameters) {
    return {std::move(id),      std::move(race),         parameters.TrackName,
            parameters.Weather, parameters.TrackVersion, parameters.Config};
}

void GhostData::SaveGhostData(GhostDataPair ghost) {
    // Goes to the back, which is where `GetLatestGhost` looks.
    ghostData.push_back(std::make_shared<GhostDataPair>(std::move(ghost)));
}

bool GhostData::SaveToFile(const GhostDataPair& ghost) {
    if (!Infrastructure::Global::EnsureDirectoryExists(folder)) {
        return false;
    }
    // The name repeats every twelve hours, and sooner when the clock goes back: a later run takes a numbered one.
    const fs::path name = GenerateFileName(clock.UtcNow(), ghost.Track);
    fs::path path = folder / name;
    // The first copy of "x.ghost" is "x-2.ghost", the next one "x-3.ghost".
    for (int copy = 2; fs::exists(path); ++copy) {
        path = folder / fmt::format("{}-{}.{}", name.stem().string(), copy, SaveFileExtension);
    }
    return SaveToFile(ghost, path);
}

bool GhostData::SaveToFile(const GhostDataPair& ghost, const fs::path& path) {
    Bytes bytes;
    GhostStorage::WriteToStream(bytes, ghost);
    if (const std::error_code error = CreateNewFile(path, bytes)) {
        // `Report` decides whether this failure gets a log line; the caller gets false either way.
        if (failures.Report("ghost", error)) {
            Korvel::Log::Error("Failed to save ghost to {}. Reason: {}", path.string(), error.message());
        }
        return false;
    }
    // Raised only after the file has been written. It carries the final path, which a caller of
    // the overload without a path does not learn otherwise.
    GhostFileSavedAt.Raise(path);
    return true;
}

std::string GhostData::GenerateFileName(engine::DateTime utc, std::string_view track) {
    return fmt::format("ver{}_{}_{}.{}", SimulationConfig::CurrentPhysicsVersion,
                       engine::FormatDateTime(utc, "yyyy-MM-dd_hh-mm-ss"), track, SaveFileExtension);
}

GhostData::Ghost GhostData::LoadFromFile(const fs::path& path, const SimulationConfig* rules,
                                         const std::vector<TrackVersionBundle>* trackVersions, bool setsDamageAside) {
    const auto bytes = ReadFile(path);
    if (!bytes) {
        ReportUnreadable(path, "it cannot be read");
        return nullptr;
    }
    try {
        auto ghost = GhostStorage::ReadFromStream(*bytes, rules, trackVersions);
        // An empty result is a ghost of another version or one that a filter turned down. That is
        // no damage, so nothing is logged or renamed.
        return ghost ? std::make_shared<GhostDataPair>(std::move(*ghost)) : nullptr;
    } catch (const FormatError& error) {
        setsDamageAside ? SetAside(path, error.what()) : ReportUnreadable(path, error.what());
        return nullptr;
    }
}

std::optional<GhostDataInfo> GhostData::LoadInfoFromFile(const fs::path& path) {
    Summary summary = ReadSummary(path);
    if (!summary.Failure.empty()) {
        ReportUnreadable(path, summary.Failure);
    }
    return std::move(summary.Info);
}

GhostData::Ghost GhostData::TryLoadGlobalGhost(const GlobalData& globalData, const Parameters& parameters) {
    const auto path = globalData.Peek<std::string>(GhostDataPair::GlobalGhostPathKey);
    // The rules are checked while reading, the track and the weather afterwards. A damaged file is
    // only reported and keeps its name, since the posted path may lie outside the library's
    // folder.
    const Ghost ghost = path.empty() ? nullptr : LoadFromFile(path, &parameters.Config);
    return ghost && IsFor(*ghost, parameters.TrackName, parameters.Weather) ? ghost : nullptr;
}

std::vector<GhostDataInfo> GhostData::GetGhostDataInfosFor(std::string_view track,
                                                           std::optional<Weather> weather) const {
    std::vector<GhostDataInfo> infos;
    for (const GhostDataInfoWithFilename& entry : ghostDataInfos) {
        if (IsFor(entry.Info, track, weather)) {
            infos.push_back(entry.Info);
        }
    }
    return infos;
}

std::vector<GhostData::Ghost> GhostData::GetGhostDataPairsFor(std::string_view track,
                                                              std::optional<Weather> weather) const {
    // Copies the pointers, not the ghosts, so the caller shares them with the library.
    std::vector<Ghost> ghosts = ghostData;
    std::erase_if(ghosts, [&](const Ghost& ghost) { return !IsFor(*ghost, track, weather); });
    return ghosts;
}

GhostData::Ghost GhostData::GetTrainingGhostForRacing(std::string_view track, Weather weather) {
    if (config.ShouldUseGhosts.IntValue() == 0) {
        return nullptr;
    }
    const std::vector<Ghost> inMemory = OrderGhostsByResult(GetGhostDataPairsFor(track, weather));
    Ghost best = inMemory.empty() ? nullptr : inMemory.front();
    const auto listed = BestListed(track, weather);
    if (listed == ghostDataInfos.end() ||
        (best && GetBestGhostPriority(*best) < listed->Info.Result.GetSortKeyUnchecked())) {
        return best;
    }
    // Needs no filters, as `ListFolder` has already checked the rules and the track version. The
    // path belongs to the entry, so the entry can be erased only after this call.
    Ghost loaded = LoadFromFile(listed->Filepath, nullptr, nullptr, true);
    // Erased even if the file fails to load, so that it is not tried again for the next race. A
    // ghost that loads joins the other list, which keeps it from being in both.
    ghostDataInfos.erase(listed);
    if (loaded) {
        ghostData.push_back(loaded);
    }
    return loaded;
}

GhostData::Listing::iterator GhostData::BestListed(std::string_view track, Weather weather) {
    auto best = ghostDataInfos.end();
    for (auto entry = ghostDataInfos.begin(); entry != ghostDataInfos.end(); ++entry) {
        // Strictly lower, so the first of several equal results stays the best. `best` is only
        // ever set to an entry that fits the track and the weather.
        const bool isBetter = best == ghostDataInfos.end() ||
                              entry->Info.Result.GetSortKeyUnchecked() < best->Info.Result.GetSortKeyUnchecked();
        if (isBetter && IsFor(entry->Info, track, weather)) {
            best = entry;
        }
    }
    return best;
}

std::vector<GhostData::Ghost> GhostData::OrderGhostsByResult(std::vector<Ghost> ghosts) {
    // Stable, so that equal results stay in the order in which they came into memory.
    std::stable_sort(ghosts.begin(), ghosts.end(), [](const Ghost& a, const Ghost& b) {
        return GetBestGhostPriority(*a) < GetBestGhostPriority(*b);
    });
    return ghosts;
}

void GhostData::Clear() {
    // Collects a pending scan first; otherwise a later `FinishScan` would fill the list again with
    // files found before the clearing.
    FinishScan();
    ghostData.clear();
    ghostDataInfos.clear();
}

} // namespace vellora
