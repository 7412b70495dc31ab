#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vellora::engine {

/// A text that has no language yet: a key of the string table and the values of its variables.
///
/// In the table `{name}` stands for a variable's value and `{name:first|second}` chooses a wording: the first for
/// true and for the number 1, else the second. A wording may hold variables of its own.
class LocalizedString {
public:
    using Value = std::variant<bool, double, std::string, std::shared_ptr<const LocalizedString>>;

    /// The empty text.
    LocalizedString() = default;
    explicit LocalizedString(std::string tableKey) : key(std::move(tableKey)) {}

    /// A text that reads the same in every language, such as a player's name.
    static LocalizedString Verbatim(std::string text);

    bool IsEmpty() const { return key.empty(); }
    bool IsVerbatim() const { return verbatim; }
    /// For a verbatim text, the text itself.
    const std::string& Key() const { return key; }

    /// Adds the variable or replaces its value.
    void Set(std::string_view name, std::string text) { Assign(name, std::move(text)); }
    void Set(std::string_view name, LocalizedString text);
    void Set(std::string_view name, std::same_as<bool> auto flag) { Assign(name, flag); }
    template <typename Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) void Set(std::string_view name,
                                                                                   Number number) {
        Assign(name, static_cast<double>(number));
    }

    /// A copy with one variable set.
    template <typename T>
    [[nodiscard]] LocalizedString With(std::string_view name, T&& value) const {
        LocalizedString copy = *this;
        copy.Set(name, std::forward<T>(value));
        return copy;
    }

    /// Null when the variable was never set.
    const Value* Find(std::string_view name) const;

private:
    void Assign(std::string_view name, Value value);

    std::string key;
    std::vector<std::pair<std::string, Value>> variables;
    bool verbatim = false;
};

} // namespace vellora::engine
