/*
 * Keeps a text's variables in a flat list that is scanned from the front, so each name occurs
 * once, in the order of its first setting.
 */
#include "engine/localization/LocalizedString.h"

namespace vellora::engine {

LocalizedString LocalizedString::Verbatim(std::string text) {
    LocalizedString result(std::move(text));
    result.verbatim = true;
    return result;
}

void LocalizedString::Set(std::string_view name, LocalizedString text) {
    // The nested text is shared and const, so copies of the outer text can point to the same one.
    Assign(name, std::make_shared<const LocalizedString>(std::move(text)));
}

const LocalizedString::Value* LocalizedString::Find(std::string_view name) const {
    for (const auto& [variable, value] : variables) {
        if (variable == name) {
            return &value;
        }
    }
    return nullptr;
}

void LocalizedString::Assign(std::string_view name, Value value) {
    for (auto& [variable, current] : variables) {
        if (variable == name) {
            current = std::move(value);
            return;
        }
    }
    variables.emplace_back(name, std::move(value));
}

} // namespace vellora::engine
