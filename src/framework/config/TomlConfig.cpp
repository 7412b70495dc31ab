#include "framework/config/TomlConfig.h"

#include "base/Files.h"
#include "engine/assets/Assets.h"
#include "framework/logging/Log.h"
#include "framework/util/StringExtensions.h"

#include <toml++/toml.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace vellora::TomlConfig {
namespace {

using Pair = std::pair<const toml::key*, const toml::node*>;

/// Tables with a header or a dotted key are not key/value pairs of the top level.
bool IsSection(const toml::node& node) {
    if (const toml::array* array = node.as_array()) {
        return array->is_array_of_tables() && IsSection(array->front());
    }
    return node.is_table() && !node.as_table()->is_inline();
}

/// The parser sorts the keys, but of two that differ only in case the later one must win.
std::vector<Pair> InSourceOrder(const toml::table& document, bool areSections) {
    std::vector<Pair> pairs;
    for (const auto& [key, node] : document) {
        if (IsSection(node) == areSections) {
            pairs.emplace_back(&key, &node);
        }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const Pair& a, const Pair& b) { return a.second->source().begin < b.second->source().begin; });
    return pairs;
}

std::string KindOf(const toml::node& node) {
    return (std::ostringstream() << node.type()).str();
}

/// Where a value stands, for the lines that say what was wrong with it.
struct Place {
    std::string_view Source;
    std::string_view Key;
    std::uint32_t Line;
};

/// Written as errors, which every build keeps, since only the log tells the person who wrote the file.
template <typename... Args>
void Warn(const Place& place, fmt::format_string<Args...> format, Args&&... args) {
    Korvel::Log::Error("{}:{}: {} {}", place.Source, place.Line, place.Key,
                       fmt::format(format, std::forward<Args>(args)...));
}

/// A value beyond the range takes the nearest bound, and one that is no number leaves the variable as it was.
void SetNumber(Korvel::Config::Number& number, double value, const Place& place) {
    if (std::isnan(value)) {
        Warn(place, "is not a number; it stays {}", number.Value());
        return;
    }
    const double nearest =
        std::clamp(value, static_cast<double>(number.MinValue()), static_cast<double>(number.MaxValue()));
    // Compared as the variable will hold it, so that a bound written in full is no stranger to its float.
    const bool isBeyond =
        std::abs(value) > std::numeric_limits<float>::max() || static_cast<float>(value) != static_cast<float>(nearest);
    number.SetValue(static_cast<float>(nearest));
    if (isBeyond) {
        Warn(place, "= {} is out of its range {} to {}; {} is used", value, number.MinValue(), number.MaxValue(),
             number.Value());
    }
}

void Apply(Korvel::Config::Root& root, std::string_view key, const toml::node& node, std::string_view source) {
    const std::string_view id = StringExtensions::Trim(key);
    const Place place{source, key, node.source().begin.line};
    Korvel::Config::Number* number = root.FindNumber(id);
    Korvel::Config::String* text = root.FindString(id);
    const bool isNumber = node.is_boolean() || node.is_integer() || node.is_floating_point();
    if ((isNumber || node.is_string()) && !number && !text) {
        Warn(place, "is no key of the configuration; it is ignored");
    } else if (isNumber && !number) {
        Warn(place, "takes a text, and this {} is ignored; it stays \"{}\"", KindOf(node), text->Value());
    } else if (node.is_string() && !text) {
        Warn(place, "takes a number, and this string is ignored; it stays {}", number->Value());
    } else if (node.is_boolean()) {
        SetNumber(*number, node.as_boolean()->get() ? 1 : 0, place);
    } else if (node.is_integer()) {
        SetNumber(*number, static_cast<double>(node.as_integer()->get()), place);
    } else if (node.is_floating_point()) {
        SetNumber(*number, node.as_floating_point()->get(), place);
    } else if (node.is_string()) {
        text->SetValue(node.as_string()->get());
    } else {
        Korvel::Log::Error("Valuetype {} in parameter {} is not supported ({}:{})", KindOf(node), key, source,
                           place.Line);
    }
}

/// Only the pairs at the top are read; a table says so once, at its header.
void WarnOfSection(std::string_view key, const toml::node& node, std::string_view source) {
    const bool isArray = node.is_array();
    Warn({source, key, node.source().begin.line}, "is a {}; only the keys above the first table are read",
         isArray ? "list of tables" : "table");
}

} // namespace

std::filesystem::path GetDefaultDirectoryPath(const engine::Folders& folders) {
    return folders.InstalledData.parent_path();
}

std::filesystem::path GetDefaultConfigPath(const engine::Folders& folders) {
    return GetDefaultDirectoryPath(folders) / ConfigFileName;
}

std::filesystem::path GetUserConfigDirectoryPath(const engine::Folders& folders) {
    return folders.Documents / "vlr";
}

std::filesystem::path GetUserConfigPath(const engine::Folders& folders) {
    return GetUserConfigDirectoryPath(folders) / ConfigFileName;
}

void OverrideConfigWithUserConfig(Korvel::Config::Root& root, engine::Assets& assets, const engine::Folders& folders) {
    if (assets.Contains<std::string>(ConfigAssetAdressableKey)) {
        if (const auto text = assets.LoadNow<std::string>(ConfigAssetAdressableKey).Result()) {
            OverrideConfigWithToml(root, *text, ConfigAssetAdressableKey);
        }
    }
    OverrideConfigWithTomlFile(root, GetDefaultConfigPath(folders));
    OverrideConfigWithTomlFile(root, GetUserConfigPath(folders));
}

void OverrideConfigWithTomlFile(Korvel::Config::Root& root, const std::filesystem::path& filepath) {
    if (std::error_code ignored; !std::filesystem::exists(filepath, ignored)) {
        return;
    }
    if (const auto bytes = ReadFile(filepath)) {
        OverrideConfigWithToml(root, std::string(bytes->begin(), bytes->end()), filepath.string());
    } else {
        Korvel::Log::Error("The configuration file {} cannot be read", filepath.string());
    }
}

void OverrideConfigWithToml(Korvel::Config::Root& root, std::string_view tomlString, std::string_view source) {
    try {
        const toml::table document = toml::parse(tomlString, source);
        for (const auto& [key, node] : InSourceOrder(document, false)) {
            Apply(root, key->str(), *node, source);
        }
        for (const auto& [key, node] : InSourceOrder(document, true)) {
            WarnOfSection(key->str(), *node, source);
        }
    } catch (const toml::parse_error& error) {
        Korvel::Log::Error("Toml had errors:");
        Korvel::Log::Error("{}:{}:{}: {}", source, error.source().begin.line, error.source().begin.column,
                           error.description());
    }
}

} // namespace vellora::TomlConfig
