/*
 * Reads a course file, which is TOML, into a CourseDescription, and refuses a bad one with a
 * CourseError that names file and line. A TableReader per table fetches values by key, checks
 * their type and range and remembers the keys it was asked for. Unknown keys can thus be refused
 * only after the last read of a table. Sections are read in order, since some values carry over
 * from one to the next. The rules for the course as a whole are checked at the end, on the
 * finished description.
 */
#include "framework/tracks/course/CourseDescription.h"

#include "framework/tracks/course/CourseRules.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <span>

namespace vellora {
namespace {

// Both ends are allowed.
struct Range {
    double Min;
    double Max;
};

template <typename T>
using Choices = std::span<const std::pair<std::string_view, T>>;

/// Reads the keys of one table, and knows afterwards which ones nobody asked for.
class TableReader {
public:
    // Keeps only a reference and a view, so the parsed document and the file name must outlive the
    // reader.
    TableReader(const toml::table& table, std::string_view file) : table(table), file(file) {}

    int Line() const { return LineOf(table); }
    /// Of a key that is there.
    int Line(std::string_view key) const { return LineOf(*table.get(key)); }

    // A fallback makes the key optional. It is returned as it is, without a check of its range.
    float Number(std::string_view key, Range range, std::optional<float> fallback = {}) {
        const toml::node* node = Find(key, !fallback);
        return node ? ToNumber(*node, key, range) : *fallback;
    }

    int Integer(std::string_view key, Range range) {
        const toml::node& node = *Find(key, true);
        Expect(node.is_integer(), node, key, "a whole number");
        // Called for its range check alone. The value is then read as an integer, not by way of
        // the float.
        ToNumber(node, key, range);
        return *node.value<int>();
    }

    bool Flag(std::string_view key) {
        const toml::node* node = Find(key, false);
        if (node) {
            Expect(node->is_boolean(), *node, key, "true or false");
        }
        return node && *node->value<bool>();
    }

    std::string Text(std::string_view key, std::optional<std::string_view> fallback = {}) {
        const toml::node* node = Find(key, !fallback);
        if (!node) {
            return std::string(*fallback);
        }
        // Anything but a string counts as empty here, so one check refuses both a wrong type and
        // \"\". Even an optional key may not be given as \"\", which leaves an empty result to
        // mean that the key is missing.
        Expect(!node->value_or(std::string_view()).empty(), *node, key, "a text");
        return *node->value<std::string>();
    }

    /// The first choice stands for a missing key.
    template <typename T>
    T Choice(std::string_view key, Choices<T> choices) {
        // A missing key takes the first name and so matches at once. The error below is therefore
        // reached only with the key present, which Line(key) needs.
        const std::string given = Text(key, choices.front().first);
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == given) {
                return value;
            }
            names += fmt::format("{}\"{}\"", names.empty() ? "" : ", ", name);
        }
        throw CourseError(file, Line(key), fmt::format("'{}' must be one of {}", key, names));
    }

    std::vector<float> Numbers(std::string_view key, Range range) {
        std::vector<float> numbers;
        if (const toml::node* node = Find(key, false)) {
            Expect(node->is_array(), *node, key, "a list of numbers");
            for (const toml::node& element : *node->as_array()) {
                // Given the element and not the list, so that an error names the line of the wrong
                // number.
                numbers.push_back(ToNumber(element, key, range));
            }
        }
        return numbers;
    }

    std::optional<TableReader> Table(std::string_view key) {
        const toml::node* node = Find(key, false);
        if (!node) {
            return std::nullopt;
        }
        Expect(node->is_table(), *node, key, "a table");
        // The new reader keeps its own record of keys and needs its own call of RefuseUnknownKeys.
        return TableReader(*node->as_table(), file);
    }

    std::vector<TableReader> Tables(std::string_view key) {
        const toml::node& node = *Find(key, true);
        // An empty list fails this check too, so the result has at least one table. The course's
        // code relies on that for its first and last section.
        Expect(node.is_array_of_tables(), node, key, "a list of tables");
        std::vector<TableReader> tables;
        for (const toml::node& element : *node.as_array()) {
            tables.emplace_back(*element.as_table(), file);
        }
        return tables;
    }

    void RefuseUnknownKeys() const {
        for (const auto& [key, node] : table) {
            // Optional keys that were looked for count as known. Called before the last read, this
            // would refuse a valid key.
            if (!known.contains(key.str())) {
                throw CourseError(file, LineOf(node), fmt::format("unknown key '{}'", key.str()));
            }
        }
    }

private:
    static int LineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

    const toml::node* Find(std::string_view key, bool isRequired) {
        // Noted before the lookup, whether the key is there or not. The set holds views, so the
        // keys' text must outlive the reader, as literals do.
        known.insert(key);
        const toml::node* node = table.get(key);
        if (!node && isRequired) {
            throw CourseError(file, Line(), fmt::format("'{}' is missing", key));
        }
        return node;
    }

    void Expect(bool holds, const toml::node& node, std::string_view key, std::string_view what) const {
        if (!holds) {
            throw CourseError(file, LineOf(node), fmt::format("'{}' must be {}", key, what));
        }
    }

    float ToNumber(const toml::node& node, std::string_view key, Range range) const {
        const std::optional<double> value = node.value<double>();
        // Whole numbers pass as well as fractions. TOML also allows nan and inf: nan fails both
        // comparisons, and inf lies outside the finite ranges used here.
        Expect(node.is_number() && value && *value >= range.Min && *value <= range.Max, node, key,
               fmt::format("a number from {} to {}", range.Min, range.Max));
        return static_cast<float>(*value);
    }

    const toml::table& table;
    std::string_view file;
    std::set<std::string_view> known;
};

struct NetSides {
    bool Left;
    bool Right;
};

constexpr std::pair<std::string_view, NetSides> NetChoices[] = {
    {"none", {false, false}}, {"left", {true, false}}, {"right", {false, true}}, {"both", {true, true}}};
constexpr std::pair<std::string_view, bool> BodyChoices[] = {{"male", false}, {"female", true}};
constexpr std::string_view OutfitSlots[] = {"helmet", "goggles", "suit",  "skis", "gloves",
                                            "taunt",  "trail",   "medal", "icon"};

/// Reads the keys whose values hold on until a later section changes them.
void ReadLastingKeys(TableReader& table, const CourseSection& before, CourseSection& section) {
    // The previous section's value is the fallback, so a width given once holds until another
    // section gives a new one.
    section.Width = table.Number("width", {14, 56}, before.Width);
    section.GateWidth = table.Number("gate_width", {6, 16}, before.GateWidth);
    section.Forest = table.Number("forest", {0, 1}, before.Forest);
    section.Rocks = table.Number("rocks", {0, 1}, before.Rocks);
}

CourseSection ReadSection(TableReader& table, const CourseSection& before) {
    CourseSection section;
    section.Line = table.Line();
    section.Name = table.Text("name", "");
    section.Length = table.Number("length", {20, 600});
    section.Slope = table.Number("slope", {3, 35});
    // From here on, a missing key means 0, off or none and not the value before: a bend, a bank or
    // ice ends with its section.
    section.Turn = table.Number("turn", {-120, 120}, 0);
    section.Bank = table.Number("bank", {-10, 20}, 0);
    section.Rolls = table.Number("rolls", {0, 6}, 0);
    section.Ice = table.Number("ice", {0, 1}, 0);
    section.StartsWithJump = table.Flag("jump");
    section.EndsWithCheckpoint = table.Flag("checkpoint");
    section.Gates = table.Numbers("gates", {-28, 28});
    // The type is spelled out because it cannot be deduced from an array that has yet to become a
    // span.
    const NetSides nets = table.Choice<NetSides>("nets", NetChoices);
    section.NetLeft = nets.Left;
    section.NetRight = nets.Right;
    ReadLastingKeys(table, before, section);
    table.RefuseUnknownKeys();
    return section;
}

std::vector<CourseSection> ReadSections(TableReader& root) {
    // What the first section falls back to.
    CourseSection before{.Width = 30, .Forest = 0.5f, .Rocks = 0.2f, .GateWidth = 9};
    std::vector<CourseSection> sections;
    for (TableReader& table : root.Tables("sections")) {
        // The new section is copied, so `before` stays valid when the vector grows.
        before = sections.emplace_back(ReadSection(table, before));
    }
    return sections;
}

std::map<std::string, std::string> ReadOutfit(TableReader& table) {
    std::map<std::string, std::string> outfit;
    for (const std::string_view slot : OutfitSlots) {
        // Asking for every slot also makes its key known. Slots that are not given stay out of the
        // map.
        if (std::string item = table.Text(slot, ""); !item.empty()) {
            outfit.emplace(slot, std::move(item));
        }
    }
    table.RefuseUnknownKeys();
    return outfit;
}

ChallengerDescription ReadChallenger(TableReader& table) {
    ChallengerDescription challenger;
    challenger.Line = table.Line();
    challenger.Name = table.Text("name");
    challenger.IsFemale = table.Choice<bool>("body", BodyChoices);
    if (std::optional<TableReader> setup = table.Table("setup")) {
        challenger.Carve = setup->Integer("carve", {0, 100});
        // The three share 100 points: a carve of 40 and a grip of 30 leave 0 to 30 for speed. They
        // must be read in this order, and a setup has to give all three. The 100.0 makes the limit
        // a double, as the braces do not accept a computed int for one.
        challenger.Grip = setup->Integer("grip", {0, 100.0 - challenger.Carve});
        challenger.Speed = setup->Integer("speed", {0, 100.0 - challenger.Carve - challenger.Grip});
        setup->RefuseUnknownKeys();
    }
    if (std::optional<TableReader> outfit = table.Table("outfit")) {
        challenger.Outfit = ReadOutfit(*outfit);
    }
    table.RefuseUnknownKeys();
    return challenger;
}

toml::table Parse(std::string_view text, std::string_view file) {
    try {
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        // Turned into the error that the other checks throw, so a caller handles one type, with
        // the line where parsing failed.
        throw CourseError(file, static_cast<int>(error.source().begin.line), error.description());
    }
}

} // namespace

const CourseSection& CourseDescription::SectionAt(float distance) const {
    // Uses up the parameter, a copy, section by section. With lengths of 100 and 50, a distance of
    // 100 leaves 0 and goes on to the second, so a border belongs to the section after it.
    const auto holdsIt = [&](const CourseSection& section) { return (distance -= section.Length) < 0; };
    // The last section is left out of the search and is the answer when no other holds the
    // distance, however large that is. A negative distance gives the first. There must be at least
    // one section.
    return *std::find_if(Sections.begin(), Sections.end() - 1, holdsIt);
}

CourseError::CourseError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, reason)) {}

CourseDescription ReadCourseDescription(std::string_view text, std::string_view file) {
    const toml::table document = Parse(text, file);
    TableReader root(document, file);
    CourseDescription course;
    course.File = file;
    // The file's name without folder and extension: \"maps/ridge.toml\" gives \"ridge\".
    course.TrackName = std::filesystem::path(file).stem().string();
    course.Title = root.Text("title");
    course.Country = root.Text("country");
    course.Adverts = root.Text("adverts", "");
    course.Id = root.Integer("id", {0, 9999});
    // Must follow the read of \"id\", which throws if the key is missing; Line(key) needs it to be
    // there.
    course.IdLine = root.Line("id");
    course.IsTutorial = root.Flag("tutorial");
    course.StartSpeed = root.Number("start_speed", {5, 10}, 7.5f);
    course.Seed = static_cast<uint32_t>(root.Integer("seed", {0, 999999}));
    course.Relief = root.Number("relief", {50, 600}, 250);
    course.Sections = ReadSections(root);
    // The list is required, like that of the sections.
    for (TableReader& table : root.Tables("challengers")) {
        course.Challengers.push_back(ReadChallenger(table));
    }
    root.RefuseUnknownKeys();
    // Last, because it is given the whole course, with sections and challengers filled in.
    CheckCourseRules(course);
    return course;
}

} // namespace vellora
