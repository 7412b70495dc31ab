/*
 * Loads a file whole and parses it, turning both an unreadable file and a toml++ parse error into
 * std::invalid_argument, so that callers have one type to catch.
 */
#include "framework/util/detail/TomlFile.h"

#include "base/Bytes.h"
#include "base/Files.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vellora::TomlFile {

toml::table Read(const std::filesystem::path& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) {
        throw std::invalid_argument(file.string() + " cannot be read.");
    }
    // The path goes along as the source, so that syntax errors name the file.
    return Parse(AsText(*bytes), file.string());
}

toml::table Parse(std::string_view text, std::string_view source) {
    try {
        return toml::parse(text, source);
    } catch (const toml::parse_error& error) {
        throw std::invalid_argument(fmt::format("{}:{}:{}: {}", source, error.source().begin.line,
                                                error.source().begin.column, error.description()));
    }
}

} // namespace vellora::TomlFile
