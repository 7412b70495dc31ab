/*
 * Reads TOML files that can build on others and converts their lists into numbers, texts, tables
 * and vectors. A list that is absent counts as empty or yields the caller's fallback, whereas one
 * with the wrong content throws. The row and vector readers all go through `Exactly`, which
 * reports the line of a list with the wrong length.
 */
#include "presentation/skier/detail/SkierData.h"

#include "framework/util/detail/TomlFile.h"

#include <fmt/core.h>

namespace vellora::SkierData {
namespace {

// Adds `source` to `target`. Lists of tables are joined, the target's first, so two marks and one
// more make three; any other value replaces the one with the same key.
void Overlay(toml::table& target, const toml::table& source) {
    for (const auto& [key, value] : source) {
        toml::array* existing = target[key].as_array();
        if (existing && value.is_array_of_tables()) {
            existing->insert(existing->end(), value.as_array()->begin(), value.as_array()->end());
        } else {
            target.insert_or_assign(key, value);
        }
    }
}

template <typename Convert>
auto Each(Node list, Convert convert) {
    // The entry type is deduced from `convert` without running it, so a missing node isn't touched
    // here.
    std::vector<decltype(convert(*list.node()))> values;
    if (const toml::array* array = list.as_array()) {
        for (const toml::node& entry : *array) {
            values.push_back(convert(entry));
        }
    }
    return values;
}

std::vector<float> Exactly(Node list, std::size_t count) {
    std::vector<float> numbers = Numbers(list);
    if (numbers.size() != count) {
        throw std::invalid_argument(
            fmt::format("Line {} should list {} numbers.", list.node()->source().begin.line, count));
    }
    return numbers;
}

} // namespace

// The included files are laid down in the order listed and the file's own content last, so its
// values win and its tables follow theirs. Included files may include others from the same folder,
// but not in a circle.
toml::table Read(const std::filesystem::path& folder, const std::string& name) {
    const toml::table own = TomlFile::Read(folder / (name + ".toml"));
    toml::table joined;
    for (const std::string& included : Texts(own["include"])) {
        Overlay(joined, Read(folder, included));
    }
    Overlay(joined, own);
    return joined;
}

std::vector<float> Numbers(Node list) {
    // Whole numbers are accepted as well; an entry that is no number makes `value()` throw.
    return Each(list, [](const toml::node& entry) { return static_cast<float>(entry.value<double>().value()); });
}

std::vector<std::string> Texts(Node list) {
    return Each(list, [](const toml::node& entry) { return entry.value<std::string>().value(); });
}

std::vector<const toml::table*> Tables(Node list) {
    // Only a list that exists is checked, so leaving it out is fine and gives no tables.
    if (list && !list.is_array_of_tables()) {
        throw std::invalid_argument("A list of tables was expected.");
    }
    return Each(list, [](const toml::node& entry) { return entry.as_table(); });
}

std::vector<std::vector<float>> Rows(Node list, std::size_t width) {
    // One row of another width rejects the whole list.
    return Each(list, [width](const toml::node& entry) { return Exactly(Node(entry), width); });
}

std::vector<engine::Vector3> Points(Node list) {
    // The fallback is never used, as each entry exists; every point needs its three numbers.
    return Each(list, [](const toml::node& entry) { return Vector3Or(Node(entry), {}); });
}

engine::Vector2 Vector2Or(Node list, engine::Vector2 fallback) {
    // The fallback stands in for a missing list only. One that is there with the wrong length
    // throws.
    if (!list) {
        return fallback;
    }
    const std::vector<float> numbers = Exactly(list, 2);
    return {numbers[0], numbers[1]};
}

engine::Vector3 Vector3Or(Node list, engine::Vector3 fallback) {
    if (!list) {
        return fallback;
    }
    const std::vector<float> numbers = Exactly(list, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

} // namespace vellora::SkierData
