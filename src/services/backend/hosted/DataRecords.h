/*
 * Holds the answers about player data, title data, news, statistics and the player's entity. Some
 * types also travel the other way, as `StatisticValue` and `EntityKey` are parts of requests too,
 * so a change to their `Describe` affects both directions. Several strings carry JSON of their
 * own, which parsing the outer answer leaves as text for a second step.
 */
#pragma once

#include "engine/platform/DateTime.h"

#include <map>
#include <vector>

// What the hosted service says about a player's data and the title's.
namespace vellora {

// Player data wraps its text in an object while title data maps a key straight to it: one is read
// as `Data[key].Value`, the other as `Data[key]`. The two results can't share a type.
struct UserDataRecord {
    std::string Value;

    void Describe(auto& json) { json("Value", Value); }
};

struct UserDataResult {
    /// Only the keys that exist.
    std::map<std::string, UserDataRecord> Data;

    void Describe(auto& json) { json("Data", Data); }
};

struct TitleDataResult {
    /// Only the keys that exist.
    std::map<std::string, std::string> Data;

    void Describe(auto& json) { json("Data", Data); }
};

struct TitleNewsItem {
    std::string NewsId;
    std::string Title;
    engine::DateTime Timestamp;
    /// A `NewsBody` as JSON.
    std::string Body;

    void Describe(auto& json) {
        json("NewsId", NewsId);
        json("Title", Title);
        json("Timestamp", Timestamp);
        json("Body", Body);
    }
};

// Comes from a second parse, of `TitleNewsItem::Body`. That can fail although the list of news was
// read without error, so treat it for each item by itself.
struct NewsBody {
    std::string NewsGuid;
    std::string Description;
    /// The address of the picture.
    std::string ImageGuid;

    void Describe(auto& json) {
        json("NewsGuid", NewsGuid);
        json("Description", Description);
        json("ImageGuid", ImageGuid);
    }
};

struct TitleNewsResult {
    /// Newest first.
    std::vector<TitleNewsItem> News;

    void Describe(auto& json) { json("News", News); }
};

struct StatisticValue {
    std::string StatisticName;
    std::int32_t Value = 0;

    void Describe(auto& json) {
        json("StatisticName", StatisticName);
        json("Value", Value);
    }
};

struct StatisticsResult {
    std::vector<StatisticValue> Statistics;

    void Describe(auto& json) { json("Statistics", Statistics); }
};

// Names the owner of objects and files. `EntityTokenResult` supplies it, and the requests for
// objects and files send it back.
struct EntityKey {
    std::string Id;
    std::string Type;

    void Describe(auto& json) {
        json("Id", Id);
        json("Type", Type);
    }
};

struct EntityTokenResult {
    std::string EntityToken;
    EntityKey Entity;

    void Describe(auto& json) {
        json("EntityToken", EntityToken);
        json("Entity", Entity);
    }
};

struct EntityProfile {
    /// Two letters, or empty.
    std::string Language;

    void Describe(auto& json) { json("Language", Language); }
};

struct ObjectsResult {
    /// Each object's data as JSON text, by name.
    std::map<std::string, std::string> Objects;

    void Describe(auto& json) { json("Objects", Objects); }
};

struct FileMetadata {
    // Meant for `HostedClient::Download`, which sends no credentials with it.
    std::string DownloadUrl;

    void Describe(auto& json) { json("DownloadUrl", DownloadUrl); }
};

struct FilesResult {
    /// By file name.
    std::map<std::string, FileMetadata> Metadata;

    void Describe(auto& json) { json("Metadata", Metadata); }
};

// Pairs a file with the address its bytes go to; use `FileName` to find the right one when several
// were requested.
struct UploadDetail {
    std::string FileName;
    std::string UploadUrl;

    void Describe(auto& json) {
        json("FileName", FileName);
        json("UploadUrl", UploadUrl);
    }
};

struct FileUploadsResult {
    std::vector<UploadDetail> UploadDetails;

    void Describe(auto& json) { json("UploadDetails", UploadDetails); }
};

} // namespace vellora
