#pragma once

#include "engine/platform/Folders.h"
#include "framework/config/Config.h"

namespace vellora::engine {
class Assets;
} // namespace vellora::engine

/// Overrides configuration variables with the top-level keys of TOML texts.
namespace vellora::TomlConfig {

inline constexpr std::string_view ConfigFileName = "config.toml";
inline const std::string ConfigAssetAdressableKey = "Config";

/// The folder that holds the installed data folder.
std::filesystem::path GetDefaultDirectoryPath(const engine::Folders& folders);
std::filesystem::path GetDefaultConfigPath(const engine::Folders& folders);
std::filesystem::path GetUserConfigDirectoryPath(const engine::Folders& folders);
std::filesystem::path GetUserConfigPath(const engine::Folders& folders);

/// Applies the configuration asset, the default file and the user's file, in that order. A missing one is skipped.
void OverrideConfigWithUserConfig(Korvel::Config::Root& root, engine::Assets& assets, const engine::Folders& folders);
void OverrideConfigWithTomlFile(Korvel::Config::Root& root, const std::filesystem::path& filepath);
/// A text with errors sets nothing. Each error is logged with the line and column in `source`, the file or asset
/// that the text came from.
void OverrideConfigWithToml(Korvel::Config::Root& root, std::string_view tomlString, std::string_view source);

} // namespace vellora::TomlConfig
