/*
 * Builds the challenges from two TOML files in the content folder, and the weekly pools that draw
 * on them. One LibraryReader serves both files, so an assetId must be unique across them and a
 * pool may also name a permanent challenge. Definitions have to come before pools, because a
 * pool's ids are looked up as it is read. An entry that breaks the rules ends the whole read with
 * an exception that names its file and line.
 */
#include "progression/challenges/ChallengeLibrary.h"

#include "framework/util/detail/TomlFile.h"
#include "progression/challenges/ChallengeKinds.h"
#include "progression/rewards/detail/RewardToml.h"

#include <fmt/core.h>

#include <map>

namespace vellora::Challenges {
namespace {

using Entry = toml::node_view<const toml::node>;

// The entry must exist, since its node supplies the file and line. For a missing value, pass the
// table that should have held it, as Required does.
[[noreturn]] void Reject(Entry entry, std::string_view problem) {
    const toml::source_region& source = entry.node()->source();
    throw std::invalid_argument(fmt::format("{}, line {}: {}", *source.path, source.begin.line, problem));
}

template <typename T>
T Required(Entry entry, std::string_view key) {
    // In toml++ this also gives none for a number that does not fit the type, so -1 for an
    // unsigned count is rejected as well.
    if (const auto value = entry[key].value<T>()) {
        return *value;
    }
    Reject(entry, fmt::format("'{}' is missing or malformed", key));
}

template <typename Read>
auto ReadEach(Entry array, Read read) {
    // decltype only takes the type that `read` returns; nothing is read here.
    std::vector<decltype(read(array))> elements;
    // Stops at the first index without an element, so an absent array gives an empty list and no
    // error.
    for (std::size_t index = 0; array[index]; ++index) {
        elements.push_back(read(array[index]));
    }
    return elements;
}

std::shared_ptr<Challenge> ReadKind(Entry entry) {
    const auto kind = Required<std::string>(entry, "kind");
    // Read for every kind, but only Airtime and JumpDistance use it. They add up over races unless
    // the file says otherwise.
    const bool isCumulative = entry["cumulative"].value_or(true);
    if (kind == "TopSpeed") {
        // Leaving out "seconds" gives 0, which makes the goal a speed to reach once instead of one
        // to hold.
        return std::make_shared<TopSpeed>(Required<float>(entry, "kmh"), entry["seconds"].value_or(0.0f));
    }
    if (kind == "Airtime") {
        return std::make_shared<Airtime>(Required<std::uint32_t>(entry, "seconds"), isCumulative);
    }
    if (kind == "DistanceRaced") {
        return std::make_shared<DistanceRaced>(Required<std::uint32_t>(entry, "metres"),
                                               entry["onlyCompletedRaces"].value_or(true));
    }
    if (kind == "JumpDistance") {
        return std::make_shared<JumpDistance>(Required<float>(entry, "metres"), isCumulative);
    }
    if (kind == "NumRaces") {
        // Crashed races count unless "crashing" is set to false.
        return std::make_shared<NumRaces>(Required<std::uint32_t>(entry, "races"), entry["crashing"].value_or(true));
    }
    if (kind == "MandatoryTutorialCompleted") {
        return std::make_shared<MandatoryTutorialCompleted>();
    }
    Reject(entry, "there is no such kind");
}

template <typename Enum>
Enum ReadChoice(Entry name, Enum fallback, const std::map<std::string, Enum>& choices) {
    // Only an absent name takes the fallback. A misspelt one is rejected, because falling back to
    // ANY would quietly widen the filter.
    if (!name) {
        return fallback;
    }
    const auto choice = choices.find(name.value_or(std::string()));
    if (choice == choices.end()) {
        Reject(name, "there is no such choice");
    }
    return choice->second;
}

RaceParameters ReadFilter(Entry filter) {
    // Without a filter table each lookup finds nothing and takes its default: any mode, no win
    // needed, tutorial INACTIVE.
    return {
        .Mode = ReadChoice(filter["mode"], GameMode::ANY,
                           {{"ANY", GameMode::ANY},
                            {"QUICKPLAY", GameMode::QUICKPLAY},
                            {"COMPETITIVE", GameMode::COMPETITIVE},
                            {"TEAM", GameMode::TEAM}}),
        .Track = filter["track"].value_or(std::string()),
        .HasPlayerWon = filter["won"].value_or(false),
        .TutorialState = ReadChoice(
            filter["tutorial"], TutorialState::INACTIVE,
            {{"INACTIVE", TutorialState::INACTIVE}, {"ACTIVE", TutorialState::ACTIVE}, {"ANY", TutorialState::ANY}})};
}

std::shared_ptr<Challenge> ReadChallenge(Entry entry) {
    // The kind comes first because its goal is const and can only be set by the constructor. The
    // fields shared by all kinds are filled in afterwards.
    auto challenge = ReadKind(entry);
    challenge->assetId = Required<std::string>(entry, "assetId");
    challenge->DontShowChallengeProgress = entry["hidden"].value_or(false);
    challenge->Name = engine::LocalizedString(Required<std::string>(entry, "name"));
    challenge->Description = engine::LocalizedString(Required<std::string>(entry, "description"));
    challenge->Icon = Required<std::string>(entry, "icon");
    challenge->ResetsEveryDay = entry["daily"].value_or(false);
    challenge->Rewards = ReadEach(entry["rewards"], [](Entry reward) { return *ReadReward(reward); });
    // Without "fillSeconds" the default of 2 s from ChallengeInfo stays. A 0 is raised to 0.1 and
    // an 8 lowered to 5.
    challenge->ProgressUIFillDurationSeconds =
        std::clamp(entry["fillSeconds"].value_or(challenge->ProgressUIFillDurationSeconds), 0.1f, 5.0f);
    challenge->ValidOnTheseRaces = ReadFilter(entry["filter"]);
    return challenge;
}

/// Remembers each challenge, so that a pool can name it.
class LibraryReader {
public:
    ChallengeList Define(Entry challenges) {
        return ReadEach(challenges, [this](Entry entry) {
            auto challenge = ReadChallenge(entry);
            // emplace leaves an existing entry alone and reports false. Two challenges with one id
            // would share a key in the players' profiles, so the second is refused.
            if (!byId.emplace(challenge->AssetId(), challenge).second) {
                Reject(entry, "another challenge has this assetId");
            }
            return challenge;
        });
    }

    ChallengePool ReadPool(Entry pool) const {
        return {ReadEach(pool["categories"], [this](Entry category) {
            return ChallengeCategory{category["info"].value_or(std::string()),
                                     ReadEach(category["from"], [this](Entry id) { return Find(id); }),
                                     Required<std::uint32_t>(category, "pick")};
        })};
    }

private:
    std::shared_ptr<Challenge> Find(Entry id) const {
        // Returns the shared object itself, not a copy, so a challenge named by several categories
        // has one progress in all of them.
        const auto found = byId.find(id.value_or(std::string()));
        if (found == byId.end()) {
            Reject(id, "no challenge has this assetId");
        }
        return found->second;
    }

    std::map<std::string, std::shared_ptr<Challenge>> byId;
};

} // namespace

ChallengeLibrary ChallengeLibrary::Read(const std::filesystem::path& contentFolder) {
    // The entries passed around below are views into these two tables, which therefore stay alive
    // until everything is read.
    const toml::table permanent = TomlFile::Read(contentFolder / "challenges/permanent.toml");
    const toml::table weekly = TomlFile::Read(contentFolder / "challenges/weekly.toml");
    LibraryReader reader;
    ChallengeSet set{reader.Define(permanent["challenges"])};
    // The returned list is dropped on purpose: weekly challenges are reached only through the
    // pools, and the reader remembers them for that.
    reader.Define(weekly["challenges"]);
    return {std::move(set), ReadEach(weekly["pools"], [&reader](Entry pool) { return reader.ReadPool(pool); })};
}

} // namespace vellora::Challenges
