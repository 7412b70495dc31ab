/*
 * Formats F64 values as text through their double value, in shortest form or with every digit.
 */
#include "math/F64.h"

#include <fmt/core.h>

namespace vellora {

std::string F64::ToString() const {
    return fmt::format("{}", Double());
}

std::string DoubleConverter::ToExactString(F64 value) {
    // 32 binary places make exactly 32 decimal places.
    std::string text = fmt::format("{:.32f}", value.Double());
    // The point stops the erasure, so 100 keeps its zeros.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

} // namespace vellora
