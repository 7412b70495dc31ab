/*
 * Connects a fuzz target to libFuzzer: the start-up hook writes the target's seeds if asked to,
 * and each input then goes to its Run.
 */
#include "Fuzzer.h"

#include "base/Console.h"
#include "base/Files.h"

#include <cstdlib>

namespace vellora::fuzz {
namespace {

// Writes seed-0, seed-1 and so on into the folder, and aborts if a write fails.
void WriteSeeds(const std::filesystem::path& folder) {
    int number = 0;
    for (const Bytes& seed : Seeds()) {
        Require(!WriteFileAtomically(folder / fmt::format("seed-{}", number++), seed), "the seeds can be written");
    }
}

} // namespace

void Require(bool condition, const char* expectation) {
    if (!condition) {
        Console::Error("Expected that {}", expectation);
        // Ends the process, which libFuzzer records as a crash together with the input.
        std::abort();
    }
}

} // namespace vellora::fuzz

/// Takes --seeds=FOLDER. libFuzzer leaves options with two dashes to us, and reads its corpus only afterwards.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    constexpr std::string_view Option = "--seeds=";
    for (const std::string_view argument : std::span(*argv, static_cast<size_t>(*argc))) {
        if (argument.starts_with(Option)) {
            vellora::fuzz::WriteSeeds(argument.substr(Option.size()));
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vellora::fuzz::Run({data, size});
    return 0;
}
