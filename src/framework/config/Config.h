#pragma once

#include "base/Event.h"
#include "math/F64.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vellora::Korvel::Config {

class Root;

/// A tunable number. It stays a 32-bit float because some of them reach the simulation.
class Number {
public:
    /// Registers itself with `root`, of which it must be a member.
    Number(Root& root, std::string id, float defaultValue, float minValue, float maxValue,
           std::string description = {});
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    float Value() const { return value; }
    /// Clamps to the range and notifies; ignores NaN.
    void SetValue(float newValue);
    /// Rounded half to even, and saturated.
    int IntValue() const;
    /// Neither clamps nor notifies.
    void SetIntValue(int newValue) { value = static_cast<float>(newValue); }
    /// Truncated toward zero.
    F64 FixedValue() const { return F64::FromFloat(value); }
    bool BoolValue() const { return value != 0; }
    /// Neither clamps nor notifies.
    void SetBoolValue(bool newValue) { value = newValue ? 1 : 0; }
    void Reset() { SetValue(defaultValue); }

    float DefaultValue() const { return defaultValue; }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }

    const std::string Id;
    std::string Description;
    /// The new value and the previous one.
    Event<float, float> OnChanged;

private:
    float defaultValue;
    float minValue;
    float maxValue;
    float value;
};

/// A tunable text.
class String {
public:
    /// Registers itself with `root`, of which it must be a member.
    String(Root& root, std::string id, std::string defaultValue, std::string description = {});
    String(const String&) = delete;
    String& operator=(const String&) = delete;

    const std::string& Value() const { return value; }
    /// A change of case alone is stored without notice.
    void SetValue(std::string newValue);
    void Reset() { SetValue(defaultValue); }

    const std::string& DefaultValue() const { return defaultValue; }

    const std::string Id;
    std::string Description;
    /// The new value and the previous one.
    Event<const std::string&, const std::string&> OnChanged;

private:
    std::string defaultValue;
    std::string value;
};

/// The base of a configuration class: finds its variables by id, ignoring case. An id that names no variable of the
/// needed kind is ignored.
class Root {
public:
    using Variable = std::variant<const Number*, const String*>;

    /// The variables of `previous` hide those of the same name in this root.
    explicit Root(Root* previous = nullptr) : previousRoot(previous) {}
    Root(const Root&) = delete;
    Root& operator=(const Root&) = delete;

    Number* FindNumber(std::string_view id) const;
    String* FindString(std::string_view id) const;

    float GetFloat(std::string_view id, float fallback) const;
    int GetInt(std::string_view id, int fallback) const;
    std::string GetString(std::string_view id, std::string_view fallback) const;

    void Set(std::string_view id, float value);
    void Set(std::string_view id, int value) { Set(id, static_cast<float>(value)); }
    void Set(std::string_view id, std::string_view value);
    void Reset(std::string_view id);
    /// Forgets every variable; the variables themselves are untouched.
    void Reset();

    /// Null when the id was taken already; the variable then hides the earlier one of this root.
    Number* Register(Number& number);
    String* Register(String& text);

    /// The root whose variables hide this one's; null for none.
    const Root* Previous() const { return previousRoot; }
    /// This root's own variables of both kinds, in the order of their registration.
    const std::vector<Variable>& Variables() const { return variables; }

private:
    Root* previousRoot;
    std::vector<Number*> numbers;
    std::vector<String*> strings;
    std::vector<Variable> variables;
};

} // namespace vellora::Korvel::Config
