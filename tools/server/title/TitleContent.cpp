#include "server/title/TitleContent.h"

#include "base/Files.h"
#include "engine/localization/Localization.h"
#include "framework/util/Serialization.h"
#include "progression/customization/ItemRecord.h"
#include "services/backend/hosted/HostedKeys.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <set>

namespace vellora::server {
namespace {

using std::filesystem::path;

constexpr const char* OutfitLabel = "Customizable";

std::set<path> TomlFilesIn(const path& folder) {
    std::set<path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".toml") {
            files.insert(entry.path());
        }
    }
    return files;
}

[[noreturn]] void Reject(const toml::node& node, std::string_view key) {
    throw std::runtime_error(fmt::format("{}:{}: '{}' is missing or wrong",
                                         node.source().path ? *node.source().path : "", node.source().begin.line, key));
}

template <typename T>
T Required(const toml::node& table, std::string_view key) {
    const std::optional<T> value = table.at_path(key).value<T>();
    if (!value) {
        Reject(table, key);
    }
    return *value;
}

engine::DateTime RequiredTime(const toml::node& table, std::string_view key) {
    const std::optional<engine::DateTime> time = engine::ParseIso8601(Required<std::string>(table, key));
    if (!time) {
        Reject(table, key);
    }
    return *time;
}

std::string ToJson(const auto& record) {
    return Serialization::Serialize(record, Serialization::Layout::OneLine);
}

CatalogItem ToCatalogItem(const ItemRecord& item) {
    const bool isReward = item.VariantOf.empty() && !item.FreeForAll;
    CatalogItem entry{.ItemId = item.Id,
                      .ItemClass = std::string(ToString(item.Type)),
                      .CustomData = ToJson(ItemCustomData{isReward ? "Season" : "", item.VariantOf, item.FreeForAll})};
    if (item.Price > 0) {
        entry.VirtualCurrencyPrices[HostedKeys::ShardCurrency] = item.Price;
    }
    return entry;
}

void ReadItems(const path& content, TitleContent& title) {
    for (const ItemRecord& item : ItemRecord::ReadAll(content)) {
        title.Catalog.push_back(ToCatalogItem(item));
    }
    for (const path& file : TomlFilesIn(content / "items")) {
        const std::vector<std::uint8_t> bytes = ReadFile(file).value();
        title.Bundles.push_back({file.lexically_relative(content), OutfitLabel, {bytes.begin(), bytes.end()}});
    }
}

void ReadSeasons(const path& content, TitleContent& title) {
    for (const path& file : TomlFilesIn(content / "seasons")) {
        const toml::table season = toml::parse_file(file.string());
        const auto id = Required<std::string>(season, "id");
        const std::chrono::days length(Required<std::uint16_t>(season, "lengthDays"));
        if (length.count() == 0) {
            Reject(season, "lengthDays");
        }
        title.Seasons.push_back({id, RequiredTime(season, "begins"), length});
        title.Catalog.push_back(
            {.ItemId = id,
             .ItemClass = HostedKeys::SkiPassClass,
             .CustomData = ToJson(SkiPassCustomData{id}),
             .VirtualCurrencyPrices = {{HostedKeys::ShardCurrency, Required<std::uint32_t>(season, "priceShards")}},
             .RealCurrencyPrices = {{HostedKeys::RealCurrency, Required<std::uint32_t>(season, "priceRealMoney")}}});
    }
    std::sort(title.Seasons.begin(), title.Seasons.end(),
              [](const auto& a, const auto& b) { return a.Begins < b.Begins; });
}

void ReadNews(const path& content, TitleContent& title) {
    for (const path& file : TomlFilesIn(content / "news")) {
        const toml::table item = toml::parse_file(file.string());
        title.News.push_back({.Id = Required<std::string>(item, "id"),
                              .ShouldPublish = item["shouldPublish"].value_or(true),
                              .Title = Required<std::string>(item, "title"),
                              .Description = Required<std::string>(item, "description"),
                              .Image = item["image"].value_or(""),
                              .Timestamp = RequiredTime(item, "timestamp")});
    }
    std::erase_if(title.News, [](const News& news) { return !news.ShouldPublish; });
    std::stable_sort(title.News.begin(), title.News.end(),
                     [](const News& a, const News& b) { return a.Timestamp > b.Timestamp; });
}

void ReadData(const path& content, TitleContent& title) {
    const toml::table data = toml::parse_file((content / "title-data.toml").string());
    for (const auto& [key, value] : data) {
        title.Data.emplace(key.str(), Required<std::string>(data, key.str()));
    }
}

engine::DateTime EndOfRun(const SeasonSchedule& season, engine::DateTime now) {
    const auto finishedRuns = now < season.Begins ? 0 : (now - season.Begins) / season.Length;
    return season.Begins + (finishedRuns + 1) * season.Length;
}

} // namespace

TitleContent TitleContent::Read(const path& content) {
    TitleContent title{.Strings = engine::StringTable::LoadFolder(content / "strings" / "UI")};
    ReadData(content, title);
    ReadItems(content, title);
    ReadSeasons(content, title);
    ReadNews(content, title);
    return title;
}

std::map<std::string, std::string> TitleContent::TitleDataAt(engine::DateTime now) const {
    std::map<std::string, std::string> data = Data;
    if (Seasons.empty()) {
        return data;
    }
    const auto next =
        std::find_if(Seasons.begin() + 1, Seasons.end(), [now](const auto& season) { return season.Begins > now; });
    const SeasonSchedule& current = next[-1];
    const engine::DateTime end =
        std::min(EndOfRun(current, now), next == Seasons.end() ? engine::MaxDateTime : next->Begins);
    data.emplace(HostedKeys::CurrentSeason, current.Id);
    data.emplace(HostedKeys::CurrentSeasonExpiration, engine::FormatDateTime(end, "yyyy-MM-ddTHH:mm:ss+00:00"));
    return data;
}

const CatalogItem* TitleContent::FindItem(std::string_view id) const {
    const auto item =
        std::find_if(Catalog.begin(), Catalog.end(), [id](const auto& entry) { return entry.ItemId == id; });
    return item == Catalog.end() ? nullptr : &*item;
}

std::string TitleContent::Text(const std::string& key, const std::string& language) const {
    const std::string* text = Strings.Find(key, language);
    text = text ? text : Strings.Find(key, engine::Localization::FallbackCode);
    return text ? *text : key;
}

} // namespace vellora::server
