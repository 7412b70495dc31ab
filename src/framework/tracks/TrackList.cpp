/*
 * Turns the track list into TOML text and back, and answers lookups on it. VisitFields pairs each
 * key with its field for both directions, while Encode and Decode translate single values, so a
 * new stored field needs just one more line there. Reading is strict: one missing or mistyped
 * field rejects the whole list, and Shipped turns any such exception into a log line and an empty
 * result.
 */
#include "framework/tracks/TrackList.h"

#include "base/Bytes.h"
#include "base/Files.h"
#include "engine/localization/Localization.h"
#include "framework/logging/Log.h"
#include "framework/tracks/resources/Storage.h"
#include "framework/util/detail/TomlFile.h"

#include <toml++/toml.h>

#include <algorithm>
#include <sstream>

namespace vellora {
namespace {

/// Names each stored field of an entry once, for reading and for writing.
template <typename Entry, typename Visit>
void VisitFields(Entry& entry, Visit visit) {
    // These keys are the file format, and each is required on reading. Renaming or adding one
    // makes lists written before unreadable until they are written again.
    visit("name", entry.TrackName);
    visit("scene", entry.TrackReference);
    visit("localized_name", entry.LocalizedTrackName);
    visit("thumbnail", entry.Thumbnail);
    visit("under_construction", entry.IsUnderConstruction);
    visit("tutorial", entry.IsTutorial);
    visit("challengers", entry.Challengers);
    auto& track = entry.TrackSoReference;
    // This key is visited twice. Reading gives both names the same text. Writing keeps the later
    // one, the track's, so the two must be equal for a list to survive the round trip.
    visit("name", track.TrackName);
    visit("full_name", track.FullTrackName);
    visit("country", track.Country);
    visit("id", track.Id);
    visit("flag", track.Flag);
    visit("quadratic_radar", track.QuadraticRadar);
    visit("start_speed", track.StartSpeed);
    visit("start", track.SplineStartPos);
    visit("checkpoints", track.Checkpoints);
    visit("adverts", track.AdsCollection);
    visit("version_collision", track.PhysicTrackHash);
    visit("version_curves", track.PhysicCurveHash);
    visit("version_flags", track.PhysicFlagsHash);
    visit("version_maps", track.PhysicFeatureMapsHash);
    visit("time_bronze", track.BronzeTime);
    visit("time_silver", track.SilverTime);
    visit("time_gold", track.GoldTime);
}

// Gives the form in which a value is stored. Decode takes its stored type from this function's
// return type, so a type that gets a branch here must also be constructible from that form, or
// have its own branch there.
template <typename T>
auto Encode(const T& value) {
    if constexpr (std::is_same_v<T, F64>) {
        // The raw integer keeps the number exact, which a decimal fraction might not. A value of
        // 1.5 is stored as 6442450944, that is 1.5 times 2 to the 32nd.
        return value.Raw;
    } else if constexpr (std::is_same_v<T, Racetime>) {
        return value.TotalMilliseconds;
    } else if constexpr (std::is_same_v<T, engine::LocalizedString>) {
        return value.Key();
    } else {
        return value;
    }
}

template <typename T>
toml::array Encode(const std::vector<T>& values) {
    toml::array array;
    for (const T& value : values) {
        array.push_back(Encode(value));
    }
    return array;
}

/// False when the node is missing or of another type.
template <typename T>
bool Decode(const toml::node* node, T& value) {
    using Stored = decltype(Encode(value));
    // The result is also empty for an integer that doesn't fit the stored type.
    const std::optional<Stored> stored = node ? node->value<Stored>() : std::nullopt;
    if (!stored) {
        return false;
    }
    if constexpr (std::is_same_v<T, F64>) {
        value = F64::FromRaw(*stored);
    } else {
        value = T{*stored};
    }
    return true;
}

template <typename T>
bool Decode(const toml::node* node, std::vector<T>& values) {
    const toml::array* array = node ? node->as_array() : nullptr;
    // Elements are appended, so the vector must start out empty. An empty array is valid and gives
    // no elements. On a bad element the vector keeps what was added so far, which Parse discards
    // by throwing.
    return array && std::all_of(array->begin(), array->end(),
                                [&](const toml::node& element) { return Decode(&element, values.emplace_back()); });
}

std::vector<TrackIdentifier> Parse(std::string_view text, const std::filesystem::path& file) {
    const toml::table document = TomlFile::Parse(text, file.string());
    const toml::array* tables = document["track"].as_array();
    // toml++ answers false for an empty array too, so a list without tracks is an error. The check
    // also guarantees that as_table() below is never null.
    if (!tables || !tables->is_array_of_tables()) {
        throw FormatError("it lists no track");
    }
    std::vector<TrackIdentifier> entries;
    for (const toml::node& table : *tables) {
        VisitFields(entries.emplace_back(), [&](const char* key, auto& field) {
            if (!Decode(table.as_table()->get(key), field)) {
                throw FormatError(
                    fmt::format("the track at line {} has no valid '{}'", table.source().begin.line, key));
            }
        });
    }
    return entries;
}

} // namespace

// Looked up by key on each call, unlike the track's own FullTrackName, which is text stored in the
// list.
std::string TrackIdentifier::FullTrackName(const engine::Localization& localization) const {
    return localization.Get(LocalizedTrackName);
}

std::optional<TrackList> TrackList::Shipped(const std::filesystem::path& content) {
    const std::filesystem::path file = FileIn(content);
    try {
        const std::optional<Bytes> text = ReadFile(file);
        // Throwing here sends an unreadable file down the same path as a malformed one, so both
        // are logged once below.
        if (!text) {
            throw FormatError("it cannot be read");
        }
        return TrackList(Parse(AsText(*text), file));
    } catch (const std::exception& error) {
        Korvel::Log::Error("The track list {} is unusable: {}", file.string(), error.what());
        return std::nullopt;
    }
}

std::filesystem::path TrackList::FileIn(const std::filesystem::path& content) {
    return content / VersionedResources::Storage::FileStorageRootPath / "TrackList.toml";
}

std::string TrackList::Serialize() const {
    toml::array tables;
    for (const TrackIdentifier& entry : tracks) {
        toml::table table;
        // The entry is const here, so the visitor receives const fields. The same VisitFields
        // serves because it deduces the entry's type.
        VisitFields(entry, [&](const char* key, const auto& field) { table.insert_or_assign(key, Encode(field)); });
        tables.push_back(std::move(table));
    }
    std::ostringstream text;
    text << "# Written by vellora-bake. Times are milliseconds; distances and speeds are raw Q32.32 numbers.\n\n"
         << toml::table{{"track", std::move(tables)}} << '\n';
    return text.str();
}

std::vector<Track> TrackList::AsTracks() const {
    std::vector<Track> assets;
    for (const TrackIdentifier& entry : tracks) {
        assets.push_back(entry.TrackSoReference);
    }
    return assets;
}

// One bundle for each entry, in list order and with duplicates kept.
std::vector<TrackVersionBundle> TrackList::CreateAllTrackVersionBundles() const {
    std::vector<TrackVersionBundle> bundles;
    for (const TrackIdentifier& entry : tracks) {
        bundles.push_back(entry.TrackSoReference.GetTrackVersionBundle());
    }
    return bundles;
}

const TrackIdentifier* TrackList::FindIdentifierForTrackName(std::string_view trackName) const {
    const auto found = std::find_if(tracks.begin(), tracks.end(),
                                    [&](const TrackIdentifier& entry) { return entry.TrackName == trackName; });
    // Points into this list's own vector, so it is valid only as long as the list is. If a name
    // occurs twice, the first entry wins.
    return found == tracks.end() ? nullptr : &*found;
}

} // namespace vellora
