/*
 * Runs the registered benchmarks from the command line. The standard options are answered first
 * and end the program; otherwise the benchmark library takes its own flags, and anything left over
 * stops the run with exit code 1.
 */
#include "base/StandardOptions.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

constexpr const char* Usage = R"(usage: vellora-bench [--benchmark_filter=REGEX] [--benchmark_list_tests] [OPTION...]
Times the skier's steps and the loading of tracks and ghosts and, in a full build, the game's frames, its terrain and
an hour of play. --help and --version show this and the version; the options of the benchmark library follow.

)";

} // namespace

int main(int argc, char** argv) {
    // Only the first argument counts. The library's option list is printed after the usage text,
    // and only if that was answered with 0.
    const bool isHelp = argc > 1 && std::string_view(argv[1]) == "--help";
    if (const std::optional<int> answered = vellora::AnswerStandardOption(argc, argv, "vellora-bench", Usage)) {
        if (isHelp && *answered == 0) {
            benchmark::PrintDefaultHelp();
        }
        return *answered;
    }
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv, so whatever remains besides the
    // program's name is a mistake, such as a misspelt filter.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
