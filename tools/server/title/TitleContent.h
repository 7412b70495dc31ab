#pragma once

#include "engine/localization/StringTable.h"
#include "engine/platform/DateTime.h"
#include "services/backend/hosted/ShopRecords.h"

#include <filesystem>

namespace vellora::server {

/// One item of content/news.
struct News {
    std::string Id;
    /// False keeps a draft off the server.
    bool ShouldPublish = true;
    /// Keys of the string table.
    std::string Title;
    std::string Description;
    /// The address of a picture.
    std::string Image;
    engine::DateTime Timestamp;
};

/// When a season of content/seasons runs. The newest season that has begun runs again and again until the next begins.
struct SeasonSchedule {
    std::string Id;
    engine::DateTime Begins;
    std::chrono::days Length{};
};

/// A file that the game may download.
struct Bundle {
    /// Relative to the content folder.
    std::string Name;
    std::string Label;
    std::string Bytes;
};

/// What the server tells every player alike, read from the same files as the game's own content.
struct TitleContent {
    /// Throws when a file is malformed.
    static TitleContent Read(const std::filesystem::path& content);

    /// `Data`, and for each of the two season keys that it lacks, what the schedule says.
    std::map<std::string, std::string> TitleDataAt(engine::DateTime now) const;
    /// Null for an id that is not in the catalogue.
    const CatalogItem* FindItem(std::string_view id) const;
    /// In the language with these two letters, or else in the fallback.
    std::string Text(const std::string& key, const std::string& language) const;

    std::map<std::string, std::string> Data;
    std::vector<CatalogItem> Catalog;
    /// Oldest first.
    std::vector<SeasonSchedule> Seasons;
    /// Only what is published, newest first.
    std::vector<server::News> News;
    std::vector<Bundle> Bundles;
    engine::StringTable Strings;
};

} // namespace vellora::server
