/*
 * Builds a table of texts by key and locale from the TOML files of a folder. The loader gathers
 * the paths first, then feeds each file to the parser, which merges its entries into the one map
 * that lookups read. Because the first definition of a key wins, the order of the files decides
 * which text prevails.
 */
#include "engine/localization/StringTable.h"

#include "base/Console.h"

#include <toml++/toml.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace vellora::engine {
namespace {

// An entry that is no table, or has no strings in it, gives an empty map, which the parser
// reports.
StringTable::Translations ReadTranslations(const toml::node& entry) {
    StringTable::Translations translations;
    if (const auto* table = entry.as_table()) {
        for (const auto& [code, text] : *table) {
            if (const auto* value = text.as_string()) {
                translations.emplace(code.str(), value->get());
            }
        }
    }
    return translations;
}

} // namespace

StringTable StringTable::LoadFolder(const std::string& folder) {
    std::error_code error;
    // The set sorts the paths. A directory is iterated in no specified order, and a duplicate key
    // should resolve alike on every run.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".toml") {
            files.insert(entry.path());
        }
    }
    if (error) {
        Console::Error("Cannot read the texts in {}: {}", folder, error.message());
    }

    StringTable table;
    for (const auto& file : files) {
        std::ifstream stream(file, std::ios::binary);
        table.Parse(std::string(std::istreambuf_iterator<char>(stream), {}), file.filename().string());
    }
    return table;
}

void StringTable::Parse(std::string_view document, std::string_view source) {
    try {
        // The whole document is parsed before the first entry is added, so a syntax error adds
        // nothing from it.
        for (const auto& [key, entry] : toml::parse(document)) {
            auto translations = ReadTranslations(entry);
            if (translations.empty()) {
                Console::Error("{}: \"{}\" has no text in any language", source, key.str());
            } else if (!entries.emplace(key.str(), std::move(translations)).second) {
                Console::Error("{}: \"{}\" is already defined", source, key.str());
            }
        }
    } catch (const toml::parse_error& error) {
        Console::Error("{}:{}: {}", source, error.source().begin.line, error.description());
    }
}

const std::string* StringTable::Find(std::string_view key, std::string_view localeCode) const {
    // The maps' transparent comparators let a string_view be looked up without building a string.
    const auto entry = entries.find(key);
    if (entry == entries.end()) {
        return nullptr;
    }
    const auto text = entry->second.find(localeCode);
    return text == entry->second.end() ? nullptr : &text->second;
}

} // namespace vellora::engine
