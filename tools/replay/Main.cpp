#include "base/StandardOptions.h"
#include "replay/ReplayCommand.h"

#include <cstdio>

int main(int argc, char** argv) {
    // RunCommand answers "--help" with the usage that it also gives for a wrong command.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        return *vellora::AnswerStandardOption(argc, argv, "vellora-replay", "");
    }
    const auto [exitCode, text] = vellora::replay::RunCommand({argv + 1, argv + argc});
    std::FILE* stream = exitCode == 0 ? stdout : stderr;
    if (std::fputs(text.c_str(), stream) == EOF || std::fflush(stream) == EOF) {
        std::perror("vellora-replay: the output can't be written");
        return 1;
    }
    return exitCode;
}
