#pragma once

#include <string>
#include <string_view>

namespace vellora::replay {

/// Takes lines of the form `operation argument... [= anything]` and returns each with "=" and this build's results.
/// Throws FormatError.
std::string EvaluateMathCases(std::string_view text);

} // namespace vellora::replay
