/*
 * Stores tunable numbers and texts and finds them by id. Each variable registers itself with its
 * root while it is built, and the root keeps plain pointers, so the variables must outlive every
 * lookup. Reads and writes by id go through FindNumber and FindString, which ask the previous root
 * first. A change raises the variable's event only when it is large enough to count.
 */
#include "framework/config/Config.h"

#include "framework/util/StringExtensions.h"

#include <cmath>
#include <limits>

namespace vellora::Korvel::Config {
namespace {

// The tolerance is a millionth of the larger magnitude: 100 and 100.00005 count as equal, as it is
// 0.0001 there. The floor serves values at or near zero; without it, two zeros would compare 0 < 0
// and count as different.
bool AreAlmostEqual(float a, float b) {
    constexpr float Floor = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Floor);
}

/// The latest registration wins.
template <typename Variable>
Variable* Find(const std::vector<Variable*>& variables, std::string_view id) {
    // Searches from the back, which is what lets a later registration hide an earlier one.
    const auto found = std::find_if(variables.rbegin(), variables.rend(), [id](const Variable* variable) {
        return StringExtensions::EqualsIgnoreCase(variable->Id, id);
    });
    return found == variables.rend() ? nullptr : *found;
}

} // namespace

Number::Number(Root& root, std::string id, float defaultValue, float minValue, float maxValue, std::string description)
    : Id(std::move(id)), Description(std::move(description)), defaultValue(defaultValue), minValue(minValue),
      maxValue(maxValue), value(defaultValue) {
    // Done in the body, when Id is already set, because Register looks the id up.
    root.Register(*this);
}

void Number::SetValue(float newValue) {
    // std::clamp would let NaN through, since every comparison with it is false.
    if (std::isnan(newValue)) {
        return;
    }
    // The new value is stored even when the change is too small to notify. Listeners run
    // afterwards, so Value() already gives them the new one.
    const float previous = std::exchange(value, std::clamp(newValue, minValue, maxValue));
    if (!AreAlmostEqual(value, previous)) {
        OnChanged.Raise(value, previous);
    }
}

int Number::IntValue() const {
    using Limits = std::numeric_limits<int>;
    // In the default rounding mode, 2.5 gives 2 and 3.5 gives 4. The clamp works in double because
    // a float cannot hold the largest int exactly, and the cast of a value out of range would be
    // undefined.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

// The member defaultValue is declared before value, so it copies the parameter before value moves
// from it.
String::String(Root& root, std::string id, std::string defaultValue, std::string description)
    : Id(std::move(id)), Description(std::move(description)), defaultValue(defaultValue),
      value(std::move(defaultValue)) {
    root.Register(*this);
}

void String::SetValue(std::string newValue) {
    const std::string previous = std::exchange(value, std::move(newValue));
    if (!StringExtensions::EqualsIgnoreCase(value, previous)) {
        OnChanged.Raise(value, previous);
    }
}

Number* Root::FindNumber(std::string_view id) const {
    // Searches only the previous root's own variables, not those of a root further back.
    Number* hiding = previousRoot ? Find(previousRoot->numbers, id) : nullptr;
    return hiding ? hiding : Find(numbers, id);
}

String* Root::FindString(std::string_view id) const {
    String* hiding = previousRoot ? Find(previousRoot->strings, id) : nullptr;
    return hiding ? hiding : Find(strings, id);
}

float Root::GetFloat(std::string_view id, float fallback) const {
    const Number* number = FindNumber(id);
    return number ? number->Value() : fallback;
}

int Root::GetInt(std::string_view id, int fallback) const {
    const Number* number = FindNumber(id);
    return number ? number->IntValue() : fallback;
}

std::string Root::GetString(std::string_view id, std::string_view fallback) const {
    const String* text = FindString(id);
    return text ? text->Value() : std::string(fallback);
}

void Root::Set(std::string_view id, float value) {
    // Writes to the variable a read would find, so a hiding variable of the previous root is the
    // one that changes.
    if (Number* number = FindNumber(id)) {
        number->SetValue(value);
    }
}

void Root::Set(std::string_view id, std::string_view value) {
    if (String* text = FindString(id)) {
        text->SetValue(std::string(value));
    }
}

void Root::Reset(std::string_view id) {
    // A number takes precedence over a text with the same id, which is then left as it is.
    if (Number* number = FindNumber(id)) {
        number->Reset();
    } else if (String* text = FindString(id)) {
        text->Reset();
    }
}

void Root::Reset() {
    numbers.clear();
    strings.clear();
    variables.clear();
}

Number* Root::Register(Number& number) {
    // Must come before the push_back, or the variable would find itself. The lookup includes the
    // previous root, so an id used there gives null as well, though the variable is still added.
    const bool isDuplicate = FindNumber(number.Id) != nullptr;
    numbers.push_back(&number);
    variables.emplace_back(&number);
    return isDuplicate ? nullptr : &number;
}

String* Root::Register(String& text) {
    const bool isDuplicate = FindString(text.Id) != nullptr;
    strings.push_back(&text);
    variables.emplace_back(&text);
    return isDuplicate ? nullptr : &text;
}

} // namespace vellora::Korvel::Config
