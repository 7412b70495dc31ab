#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vellora {

namespace engine {
class Assets;
} // namespace engine

std::string FlagAddress(std::string_view country);

/// Makes the flag of each country in the content folder's countries.toml loadable as an `engine::Image`.
void RegisterCountryFlags(engine::Assets& assets, const std::filesystem::path& content);

} // namespace vellora
