#include "framework/config/TomlConfig.h"

#include "base/Files.h"
#include "engine/assets/Assets.h"
#include "framework/logging/Log.h"
#include "framework/util/StringExtensions.h"

#include <toml++/toml.h>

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
std::vector<Pair> PairsInSourceOrder(const toml::table& document) {
    std::vector<Pair> pairs;
    for (const auto& [key, node] : document) {
        if (!IsSection(node)) {
            pairs.emplace_back(&key, &node);
        }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const Pair& a, const Pair& b) { return a.second->source().begin < b.second->source().begin; });
    return pairs;
}

void Apply(Korvel::Config::Root& root, std::string_view key, const toml::node& node, std::string_view source) {
    const std::string_view id = StringExtensions::Trim(key);
    switch (node.type()) {
        case toml::node_type::boolean: root.Set(id, node.as_boolean()->get() ? 1 : 0); break;
        case toml::node_type::integer: root.Set(id, static_cast<int>(node.as_integer()->get())); break;
        case toml::node_type::floating_point: root.Set(id, static_cast<float>(node.as_floating_point()->get())); break;
        case toml::node_type::string: root.Set(id, node.as_string()->get()); break;
        default:
            const std::string kind = (std::ostringstream() << node.type()).str();
            Korvel::Log::Error("Valuetype {} in parameter {} is not supported ({}:{})", kind, key, source,
                               node.source().begin.line);
    }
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
        for (const auto& [key, node] : PairsInSourceOrder(document)) {
            Apply(root, key->str(), *node, source);
        }
    } catch (const toml::parse_error& error) {
        Korvel::Log::Error("Toml had errors:");
        Korvel::Log::Error("{}:{}:{}: {}", source, error.source().begin.line, error.source().begin.column,
                           error.description());
    }
}

} // namespace vellora::TomlConfig
