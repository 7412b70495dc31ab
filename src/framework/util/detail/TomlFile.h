#pragma once

#include <toml++/toml.h>

#include <filesystem>
#include <string_view>

/// TOML whose syntax errors name where they are: each throws std::invalid_argument with "file:line:column: what".
namespace vellora::TomlFile {

toml::table Read(const std::filesystem::path& file);
/// `source` names the file or asset that the text came from.
toml::table Parse(std::string_view text, std::string_view source);

} // namespace vellora::TomlFile
