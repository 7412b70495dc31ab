#include "base/StandardOptions.h"

#include <fmt/format.h>

#include <cstdio>

namespace vellora {

std::string VersionLine(std::string_view program) {
    return fmt::format("{} (Vellora) {}", program, VELLORA_VERSION);
}

std::optional<int> AnswerStandardOption(int count, char** arguments, std::string_view program, std::string_view usage) {
    if (count < 2) {
        return std::nullopt;
    }
    const std::string_view option = arguments[1];
    std::string answer;
    if (option == "--help") {
        answer = usage;
    } else if (option == "--version") {
        answer = VersionLine(program) + "\n";
    } else {
        return std::nullopt;
    }
    // A full disk or a closed pipe is a failure, as the GNU programs report it.
    const bool isWritten = std::fputs(answer.c_str(), stdout) != EOF && std::fflush(stdout) != EOF;
    return isWritten ? 0 : 1;
}

} // namespace vellora
