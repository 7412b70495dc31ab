/*
 * Parses arbitrary bytes as a preferences file, writes what survived as a new file and parses that
 * again. Damage in the input may cost entries, but what was kept has to come through the second
 * pass unchanged. Seeds supplies the starting texts and Run checks one input.
 */
#include "Fuzzer.h"
#include "engine/platform/PreferencesFile.h"

namespace vellora::fuzz {
namespace {

using namespace engine;

PreferenceValues Sample() {
    // Tab and newline separate fields and lines in the format, so the last entry puts both, and a
    // backslash, into its key and value.
    return {{"DeviceIdSalt", std::string("4f1c2a9e")},
            {"MuteMusic", 1},
            {"TiltControlsSensitivity", 55.5f},
            {"awkward\t\\n\nkey", std::string("a\tvalue\\\nover lines")}};
}

} // namespace

std::vector<Bytes> Seeds() {
    const std::string text = PreferencesFile::Serialize(Sample());
    const std::string older = "preferences 1\nsDeviceIdSalt\tsalt\niMuteMusic\t1\nend\n";
    return {Bytes(text.begin(), text.end()), Bytes(older.begin(), older.end())};
}

/// What a damaged file still gives is itself a whole file, and every entry of it keeps its checksum.
void Run(ByteView input) {
    const PreferencesFile::ParsedCopy copy = PreferencesFile::Parse(AsText(input));
    const std::string text = PreferencesFile::Serialize(copy.Values);
    const PreferencesFile::ParsedCopy again = PreferencesFile::Parse(text);
    Require(again.IsWhole, "what was read is written whole");
    Require(again.Values.size() == copy.Values.size(), "every entry reads back");
    // The texts are compared, not the values, because a float that is NaN is unequal even to
    // itself.
    Require(PreferencesFile::Serialize(again.Values) == text, "the entries read back equal");
    for (const auto& [key, value] : again.Values) {
        Require(again.Checksums->at(key) == PreferencesFile::ChecksumOf(key, value), "each line has its checksum");
    }
    if (copy.IsWhole && copy.Checksums) {
        Require(copy.Checksums->size() == copy.Values.size(), "a whole file lost no entry");
    }
}

} // namespace vellora::fuzz
