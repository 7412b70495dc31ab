#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellora {

/// Answers "--help" and "--version" as the first argument, as GNU programs do: `usage` or the program's name and the
/// project's version, on standard output. The exit status to end with, or none when neither was asked for. `usage`
/// ends with a line break.
std::optional<int> AnswerStandardOption(int count, char** arguments, std::string_view program, std::string_view usage);

/// "NAME (Vellora) VERSION", the first line of the answer to "--version".
std::string VersionLine(std::string_view program);

} // namespace vellora
